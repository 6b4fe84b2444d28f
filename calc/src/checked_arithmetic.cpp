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
  const double whole = std::trunc(value);
  const double rest = std::fabs(value - whole);  // exact for any double
  const bool wholeIsOdd = std::fmod(whole, 2.0) != 0;
  double rounded = whole;
  if (rest > 0.5 || (rest == 0.5 && wholeIsOdd)) {
    rounded += std::copysign(1.0, value);
  }
  return Truncate(rounded);
}

}  // namespace overpin::checked
