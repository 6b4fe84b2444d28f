#include "number_strings.h"

#include "calc/number_text.h"

namespace overpin {

QString ResultString(double value, ResultPrecision precision, char32_t decimalSeparator) {
  return QString::fromStdString(FormatWithPrecision(value, precision, decimalSeparator));
}

QString LengthString(double value, char32_t decimalSeparator) {
  return ResultString(value, ResultPrecision::FourDecimals, decimalSeparator);
}

QString LimitString(double value, char32_t decimalSeparator) {
  return ResultString(value, kLimitPrecision, decimalSeparator);
}

QString FixedString(double value, int decimals, char32_t decimalSeparator) {
  return QString::fromStdString(FormatFixedText(value, decimals, decimalSeparator));
}

QString CharacterString(char32_t character) { return QString::fromUcs4(&character, 1); }

}  // namespace overpin
