#pragma once

namespace overpin {

// Rounds to four decimals the way the measurement always has: the whole part
// by truncation, then the fraction (which keeps the value's sign) times
// 10000 rounded to the nearest integer with exact halves to even. So
// 2.03125 -> 2.0312, 2.09375 -> 2.0938, -1.23456 -> -1.2346.
// EInvalidOp when the value lies outside the int64 range.
double RoundToFourDecimals(double value);

}  // namespace overpin
