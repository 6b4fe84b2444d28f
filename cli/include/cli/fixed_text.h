#pragma once

#include <string>

namespace overpin::cli {

// `value` rounded to `decimals` places (to nearest, ties to even on the
// double's exact value) in fixed notation, with `decimalSeparator` for the
// point. A value that rounds to zero is written without a sign.
//   (0.0137564, 6, '.') -> "0.013756"   (3.14159, 4, ',') -> "3,1416"
//   (-0.00001, 4, '.') -> "0.0000"      (2.5, 0, '.') -> "2"
std::string FixedText(double value, int decimals, char32_t decimalSeparator);

}  // namespace overpin::cli
