#include <charconv>
#include <cmath>
#include <optional>
#include <string>

#include "calc/calc_failure.h"
#include "calc/calculation_request.h"
#include "utf8.h"

namespace overpin {

namespace {

// Exponent digits are read only while the exponent so far is below this; a
// digit left over after that makes the text fail.
constexpr int kExponentReadLimit = 500;

// With value = 0.d1d2... * 10^k, these bound k for the ranges that matter.
constexpr long kLargestDoubleDecade = 309;     // DBL_MAX is about 1.8e308
constexpr long kSmallestDoubleDecade = -330;   // half the least subnormal is 2.5e-324
constexpr long kLargestExtendedDecade = 4933;  // the 80-bit maximum is about 1.19e4932

struct DecimalText {
  bool negative = false;
  std::string_view integerDigits;
  std::string_view fractionDigits;
  long exponent = 0;
};

bool IsDecimalDigit(char c) { return c >= '0' && c <= '9'; }

class Scanner {
 public:
  explicit Scanner(std::string_view text) : rest_(text) {}

  void SkipSpaces() {
    while (rest_.starts_with(' ')) rest_.remove_prefix(1);
  }
  bool Take(std::string_view token) {
    if (!rest_.starts_with(token)) return false;
    rest_.remove_prefix(token.size());
    return true;
  }
  bool TakeEither(char a, char b) {
    return Take(std::string_view(&a, 1)) || Take(std::string_view(&b, 1));
  }
  std::string_view TakeDigits() {
    std::size_t count = 0;
    while (count < rest_.size() && IsDecimalDigit(rest_[count])) ++count;
    const std::string_view digits = rest_.substr(0, count);
    rest_.remove_prefix(count);
    return digits;
  }
  long TakeExponentDigits() {
    long exponent = 0;
    while (exponent < kExponentReadLimit && !rest_.empty() && IsDecimalDigit(rest_.front())) {
      exponent = exponent * 10 + (rest_.front() - '0');
      rest_.remove_prefix(1);
    }
    return exponent;
  }
  bool AtEnd() const { return rest_.empty(); }

 private:
  std::string_view rest_;
};

std::optional<DecimalText> ScanDecimalText(std::string_view text, std::string_view separator) {
  DecimalText decimal;
  Scanner scanner(text);
  scanner.SkipSpaces();
  decimal.negative = scanner.Take("-");
  if (!decimal.negative) scanner.Take("+");
  decimal.integerDigits = scanner.TakeDigits();
  const bool hasSeparator = scanner.Take(separator);
  if (hasSeparator) decimal.fractionDigits = scanner.TakeDigits();
  if (decimal.integerDigits.empty() && !hasSeparator) return std::nullopt;
  if (scanner.TakeEither('E', 'e')) {
    const bool negativeExponent = scanner.Take("-");
    if (!negativeExponent) scanner.Take("+");
    const long exponent = scanner.TakeExponentDigits();
    decimal.exponent = negativeExponent ? -exponent : exponent;
  }
  scanner.SkipSpaces();
  if (!scanner.AtEnd()) return std::nullopt;
  return decimal;
}

// The significant digits, from the first non-zero one, and the decimal
// exponent k with value = 0.d1d2... * 10^k. No digits means the value is 0.
struct Significand {
  std::string digits;
  long decade = 0;
};

Significand ExtractSignificand(const DecimalText& decimal) {
  std::string all;
  all.reserve(decimal.integerDigits.size() + decimal.fractionDigits.size());
  all.append(decimal.integerDigits).append(decimal.fractionDigits);
  const std::size_t first = all.find_first_not_of('0');
  if (first == std::string::npos) return {};
  const long integerCount = static_cast<long>(decimal.integerDigits.size());
  Significand significand;
  significand.decade = integerCount - static_cast<long>(first) + decimal.exponent;
  all.erase(0, first);
  significand.digits = std::move(all);
  return significand;
}

// "d1d2...dn" followed by the exponent that makes it 0.d1d2...dn * 10^k.
std::string ScientificText(const Significand& significand) {
  const long exponent = significand.decade - static_cast<long>(significand.digits.size());
  return significand.digits + 'e' + std::to_string(exponent);
}

bool ExceedsExtendedRange(const Significand& significand) {
  if (significand.decade != kLargestExtendedDecade) {
    return significand.decade > kLargestExtendedDecade;
  }
  const std::string text = ScientificText(significand);
  long double value = 0;
  return std::from_chars(text.data(), text.data() + text.size(), value).ec ==
         std::errc::result_out_of_range;
}

[[noreturn]] void FailConversion(std::string_view text) {
  throw CalcFailure(FailureKind::EConvertError,
                    "'" + std::string(text) + "' is 不是一个有效的浮点值");
}

// The magnitude, rounded once to the nearest double.
double RoundToDouble(const Significand& significand) {
  if (significand.digits.empty() || significand.decade < kSmallestDoubleDecade) return 0;
  if (significand.decade > kLargestDoubleDecade) throw CalcFailure(FailureKind::EOverflow);
  const std::string text = ScientificText(significand);
  double value = 0;
  const std::from_chars_result result =
      std::from_chars(text.data(), text.data() + text.size(), value);
  if (result.ec != std::errc::result_out_of_range) return value;
  if (significand.decade > 0) throw CalcFailure(FailureKind::EOverflow);
  return 0;
}

}  // namespace

double ParseRealText(std::string_view text, char32_t decimalSeparator) {
  const std::optional<DecimalText> decimal = ScanDecimalText(text, EncodeUtf8(decimalSeparator));
  if (!decimal) FailConversion(text);
  const Significand significand = ExtractSignificand(*decimal);
  if (ExceedsExtendedRange(significand)) FailConversion(text);
  const double magnitude = RoundToDouble(significand);
  return decimal->negative ? -magnitude : magnitude;
}

}  // namespace overpin
