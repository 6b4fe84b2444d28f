#pragma once

// How many decimals each printed value carries: the one rule the command
// line, its sheets and the window follow, so a value reads the same
// wherever it is shown.

#include <string>

namespace overpin {

enum class ResultPrecision {
  // Lengths and thicknesses, computed to four decimals: exactly four,
  // trailing zeros kept. 3.285 -> "3.2850", 82.56951 -> "82.5695".
  FourDecimals,
  // A count: 3 -> "3".
  Integer,
  // A pin the user gave, which is measured over exactly as given: four
  // decimals when they hold it exactly, else every digit of the general
  // format (FormatResultText), so the text never claims another pin.
  //   3.5 -> "3.5000", 3.25125 -> "3.25125"
  AtLeastFourDecimals,
  // The general format's fifteen significant digits, trailing zeros
  // dropped (FormatResultText): true to the value at any size.
  //   90 -> "90", -1.57e-5 -> "-1.57E-5", 2.1578846153846... -> "2.15788461538462"
  SignificantDigits,
};

// A limit an InspectionFailure quotes. Four decimals would say "greater than
// 0.0000" for -1.57e-5, which is not the limit.
inline constexpr ResultPrecision kLimitPrecision = ResultPrecision::SignificantDigits;

std::string FormatWithPrecision(double value, ResultPrecision precision,
                                char32_t decimalSeparator = U'.');

}  // namespace overpin
