#include "checked_arithmetic.h"

namespace overpin::checked {

namespace {

constexpr double kInt64Limit = 0x1p63;

bool FitsInt64(double value) {
  // -2^63 itself fits; the next double below it does not.
  return value >= -kInt64Limit && value < kInt64Limit;
}

}  // namespace

void Fail(FailureKind kind) { throw CalcFailure(kind); }

std::int64_t Truncate(double value) {
  if (!FitsInt64(value)) Fail(FailureKind::EInvalidOp);
  return static_cast<std::int64_t>(value);
}

std::int64_t RoundHalfEven(double value) {
  // Within the range the fraction is exact and whole +- 1 cannot leave it:
  // doubles near 2^63 have no fraction.
  std::int64_t whole = Truncate(value);
  const double rest = std::fabs(value - static_cast<double>(whole));
  const bool wholeIsOdd = (whole & 1) != 0;
  if (rest > 0.5 || (rest == 0.5 && wholeIsOdd)) whole += value < 0 ? -1 : 1;
  return whole;
}

}  // namespace overpin::checked
