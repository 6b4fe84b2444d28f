#include <charconv>
#include <cmath>
#include <string>

#include "calc/calculation_request.h"
#include "utf8.h"

namespace overpin {

namespace {

constexpr int kSignificantDigits = 15;
// Fixed notation while value = 0.d1d2... * 10^e has e in this range.
constexpr int kSmallestFixedDecade = -3;
constexpr int kLargestFixedDecade = 15;

// The value's digits rounded to 15 significant places, trailing zeros
// dropped, and e with |value| = 0.d1d2...dn * 10^e.
struct RoundedDecimal {
  std::string digits;
  int decade = 0;
};

RoundedDecimal RoundToSignificantDigits(double magnitude) {
  // to_chars rounds the exact binary value correctly: "d.ddd...e+XX".
  char buffer[32];
  const std::to_chars_result written =
      std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::scientific,
                    kSignificantDigits - 1);
  const std::string_view text(buffer, written.ptr - buffer);
  const std::size_t exponentAt = text.find('e');
  RoundedDecimal rounded;
  rounded.digits.assign(1, text[0]);
  if (exponentAt > 1) rounded.digits.append(text.substr(2, exponentAt - 2));
  rounded.digits.erase(rounded.digits.find_last_not_of('0') + 1);
  std::string_view exponentText = text.substr(exponentAt + 1);
  if (exponentText.starts_with('+')) exponentText.remove_prefix(1);
  int exponent = 0;
  std::from_chars(exponentText.data(), exponentText.data() + exponentText.size(), exponent);
  rounded.decade = exponent + 1;
  return rounded;
}

std::string FixedNotation(const RoundedDecimal& r, const std::string& separator) {
  if (r.decade <= 0) {
    return "0" + separator + std::string(-r.decade, '0') + r.digits;
  }
  const std::size_t integerCount = static_cast<std::size_t>(r.decade);
  if (r.digits.size() <= integerCount) {
    return r.digits + std::string(integerCount - r.digits.size(), '0');
  }
  return r.digits.substr(0, integerCount) + separator + r.digits.substr(integerCount);
}

std::string ScientificNotation(const RoundedDecimal& r, const std::string& separator) {
  std::string text(1, r.digits[0]);
  if (r.digits.size() > 1) text += separator + r.digits.substr(1);
  return text + 'E' + std::to_string(r.decade - 1);
}

std::string NonFiniteText(double value) {
  if (std::isnan(value)) return "NAN";
  return value < 0 ? "-INF" : "INF";
}

}  // namespace

std::string FormatResultText(double value, char32_t decimalSeparator) {
  if (!std::isfinite(value)) return NonFiniteText(value);
  if (value == 0) return "0";
  const RoundedDecimal rounded = RoundToSignificantDigits(std::fabs(value));
  const std::string separator = EncodeUtf8(decimalSeparator);
  const bool fixed =
      rounded.decade >= kSmallestFixedDecade && rounded.decade <= kLargestFixedDecade;
  const std::string unsignedText =
      fixed ? FixedNotation(rounded, separator) : ScientificNotation(rounded, separator);
  return value < 0 ? "-" + unsignedText : unsignedText;
}

}  // namespace overpin
