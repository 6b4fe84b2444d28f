#include "calc/result_precision.h"

#include <cmath>

#include "calc/number_text.h"

namespace overpin {
namespace {

// Whether the four-decimal text, read back, is the value itself.
bool FourDecimalsHoldIt(double value) {
  return std::isfinite(value) && ParseRealText(FormatFixedText(value, 4)) == value;
}

}  // namespace

std::string FormatWithPrecision(double value, ResultPrecision precision,
                                char32_t decimalSeparator) {
  if (!std::isfinite(value)) return FormatResultText(value, decimalSeparator);
  switch (precision) {
    case ResultPrecision::FourDecimals:
      return FormatFixedText(value, 4, decimalSeparator);
    case ResultPrecision::Integer:
      return FormatFixedText(value, 0, decimalSeparator);
    case ResultPrecision::AtLeastFourDecimals:
      if (FourDecimalsHoldIt(value)) return FormatFixedText(value, 4, decimalSeparator);
      return FormatResultText(value, decimalSeparator);
    case ResultPrecision::SignificantDigits:
      break;
  }
  return FormatResultText(value, decimalSeparator);
}

}  // namespace overpin
