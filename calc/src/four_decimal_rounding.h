#pragma once

namespace overpin {

// Rounds to four decimals the way the measurement always has: the whole part
// by truncation, then the fraction (which keeps the value's sign) times
// 10000 rounded to the nearest integer with exact halves to even. So
// 2.03125 -> 2.0312, 2.09375 -> 2.0938, -1.23456 -> -1.2346.
// EInvalidOp when the value lies outside the int64 range.
double RoundToFourDecimals(double value);

// The same steps with 1000000 in place of 10000, for a profile shift
// coefficient, whose sixth decimal still moves the tooth by about a
// micrometre per millimetre of module: 0.0063745 -> 0.006374,
// 0.0063755 -> 0.006376, -0.1234565 -> -0.123456 (the scaled fraction is
// stored as a double before it is rounded, so these count as exact halves).
double RoundToSixDecimals(double value);

}  // namespace overpin
