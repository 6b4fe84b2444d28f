#include "number_strings.h"

#include "calc/number_text.h"

namespace overpin {
namespace {

constexpr int kReadingDecimals = 4;

}  // namespace

QString ResultString(std::string_view key, double value, char32_t decimalSeparator) {
  const int decimals = key == "span_teeth" ? 0 : kReadingDecimals;
  return QString::fromStdString(FormatFixedText(value, decimals, decimalSeparator));
}

QString LengthString(double value, char32_t decimalSeparator) {
  return QString::fromStdString(FormatFixedText(value, kReadingDecimals, decimalSeparator));
}

QString LimitString(double value, char32_t decimalSeparator) {
  return QString::fromStdString(FormatResultText(value, decimalSeparator));
}

QString CharacterString(char32_t character) { return QString::fromUcs4(&character, 1); }

}  // namespace overpin
