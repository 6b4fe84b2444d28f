#include "four_decimal_rounding.h"

#include <cstdint>

#include "checked_arithmetic.h"

namespace overpin {

using namespace checked;

namespace {

double RoundFractionHalfEven(double value, std::int64_t scale) {
  const std::int64_t whole = Truncate(value);
  const double scaledFraction = Store((Extended{value} - whole) * scale);
  const std::int64_t units = RoundHalfEven(scaledFraction);
  // Both parts are stored before they are added, as they always have been.
  const double wholePart = Store(whole);
  const double fractionPart = Store(Extended(units) / scale);
  return Store(Extended{wholePart} + fractionPart);
}

}  // namespace

double RoundToFourDecimals(double value) { return RoundFractionHalfEven(value, 10000); }

double RoundToSixDecimals(double value) { return RoundFractionHalfEven(value, 1000000); }

}  // namespace overpin
