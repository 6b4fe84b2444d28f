#include "four_decimal_rounding.h"

#include <cstdint>

#include "checked_arithmetic.h"

namespace overpin {

using namespace checked;

double RoundToFourDecimals(double value) {
  const std::int64_t whole = Truncate(value);
  const double scaledFraction = Store((Extended{value} - whole) * 10000);
  const std::int64_t tenThousandths = RoundHalfEven(scaledFraction);
  // Both parts are stored before they are added, as they always have been.
  const double wholePart = Store(whole);
  const double fractionPart = Store(Extended(tenThousandths) / 10000);
  return Store(Extended{wholePart} + fractionPart);
}

}  // namespace overpin
