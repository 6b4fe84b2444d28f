#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <optional>
#include <string>

#include "calc/calc_failure.h"
#include "calc/number_text.h"
#include "calc/utf8.h"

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
  std::string_view unsignedNumber;  // as typed, without sign and spaces
};

bool IsDecimalDigit(char c) { return c >= '0' && c <= '9'; }
std::uint64_t DigitValue(char digit) { return static_cast<std::uint64_t>(digit - '0'); }

// Walks the text once, front to back.
class Scanner {
 public:
  explicit Scanner(std::string_view text) : next_(text.data()), end_(text.data() + text.size()) {}

  void SkipSpaces() {
    while (next_ != end_ && *next_ == ' ') ++next_;
  }
  bool Take(char c) {
    if (next_ == end_ || *next_ != c) return false;
    ++next_;
    return true;
  }
  bool Take(std::string_view token) {
    if (token.size() == 1) return Take(token.front());
    if (static_cast<std::size_t>(end_ - next_) < token.size() ||
        !std::equal(token.begin(), token.end(), next_)) {
      return false;
    }
    next_ += token.size();
    return true;
  }
  std::string_view TakeDigits() {
    const char* const start = next_;
    while (next_ != end_ && IsDecimalDigit(*next_)) ++next_;
    return {start, static_cast<std::size_t>(next_ - start)};
  }
  long TakeExponentDigits() {
    long exponent = 0;
    while (exponent < kExponentReadLimit && next_ != end_ && IsDecimalDigit(*next_)) {
      exponent = exponent * 10 + (*next_++ - '0');
    }
    return exponent;
  }
  bool AtEnd() const { return next_ == end_; }
  const char* Position() const { return next_; }

 private:
  const char* next_;
  const char* end_;
};

// Fills `decimal` and says whether the whole text is a number. An out
// parameter rather than an optional: the parts then stay in registers, where
// copying them out of an optional through memory cost as much as the scan.
bool ScanDecimalText(std::string_view text, std::string_view separator, DecimalText& decimal) {
  Scanner scanner(text);
  scanner.SkipSpaces();
  decimal.negative = scanner.Take('-');
  if (!decimal.negative) scanner.Take('+');
  const char* const numberStart = scanner.Position();
  decimal.integerDigits = scanner.TakeDigits();
  const bool hasSeparator = scanner.Take(separator);
  if (hasSeparator) decimal.fractionDigits = scanner.TakeDigits();
  if (decimal.integerDigits.empty() && !hasSeparator) return false;
  if (scanner.Take('E') || scanner.Take('e')) {
    const bool negativeExponent = scanner.Take('-');
    if (!negativeExponent) scanner.Take('+');
    const long exponent = scanner.TakeExponentDigits();
    decimal.exponent = negativeExponent ? -exponent : exponent;
  }
  decimal.unsignedNumber = std::string_view(numberStart, scanner.Position());
  scanner.SkipSpaces();
  return scanner.AtEnd();
}

// The digits from the first non-zero one on, still split by the separator,
// and the decimal exponent k with value = 0.d1d2... * 10^k. No digits means
// the value is 0.
struct Significand {
  std::string_view integerPart;
  std::string_view fractionPart;
  long decade = 0;

  bool IsZero() const { return integerPart.empty() && fractionPart.empty(); }
  long DigitCount() const { return static_cast<long>(integerPart.size() + fractionPart.size()); }
};

Significand FindSignificand(const DecimalText& decimal) {
  const std::size_t inInteger = decimal.integerDigits.find_first_not_of('0');
  if (inInteger != std::string_view::npos) {
    const std::string_view integerPart = decimal.integerDigits.substr(inInteger);
    return {integerPart, decimal.fractionDigits,
            static_cast<long>(integerPart.size()) + decimal.exponent};
  }
  const std::size_t inFraction = decimal.fractionDigits.find_first_not_of('0');
  if (inFraction == std::string_view::npos) return {};
  return {{},
          decimal.fractionDigits.substr(inFraction),
          decimal.exponent - static_cast<long>(inFraction)};
}

// "d1d2...dn" followed by the exponent that makes it 0.d1d2...dn * 10^k,
// the one form from_chars reads without a decimal point. Ordinary texts fit
// the inline buffer; only texts of many digits allocate.
class ScientificText {
 public:
  explicit ScientificText(const Significand& significand) {
    const std::size_t capacity =
        significand.integerPart.size() + significand.fractionPart.size() + kExponentRoom;
    char* const start = capacity <= inline_.size() ? inline_.data() : Allocate(capacity);
    char* out = std::copy(significand.integerPart.begin(), significand.integerPart.end(), start);
    out = std::copy(significand.fractionPart.begin(), significand.fractionPart.end(), out);
    *out++ = 'e';
    const long exponent = significand.decade - significand.DigitCount();
    end_ = std::to_chars(out, start + capacity, exponent).ptr;
    begin_ = start;
  }
  ScientificText(const ScientificText&) = delete;
  ScientificText& operator=(const ScientificText&) = delete;

  std::from_chars_result Read(double& value) const { return std::from_chars(begin_, end_, value); }

  std::string Text() const { return std::string(begin_, end_); }

 private:
  static constexpr std::size_t kExponentRoom = 24;  // "e" and a long's digits

  char* Allocate(std::size_t capacity) {
    heap_.resize(capacity);
    return heap_.data();
  }

  std::array<char, 96> inline_;
  std::string heap_;
  const char* begin_ = nullptr;
  const char* end_ = nullptr;
};

// MinGW-w64's from_chars reads a long double only as far as a double goes,
// so the last decade is decided by strtold, which rounds exactly with glibc
// and MinGW-w64 alike. The text holds digits and an exponent only, which no
// C locale reads differently.
bool ExceedsExtendedRange(const Significand& significand) {
  if (significand.decade != kLargestExtendedDecade) {
    return significand.decade > kLargestExtendedDecade;
  }
  return std::isinf(std::strtold(ScientificText(significand).Text().c_str(), nullptr));
}

[[noreturn]] void FailConversion(std::string_view text) {
  throw CalcFailure(FailureKind::EConvertError,
                    "'" + std::string(text) + "' is 不是一个有效的浮点值");
}

// from_chars reads the typed number as it stands when the separator is its
// own "."; any other separator needs the digits rewritten first. Both give
// the exact value rounded once.
std::from_chars_result ReadDouble(const DecimalText& decimal, const Significand& significand,
                                  bool separatorIsPoint, double& value) {
  if (separatorIsPoint) {
    const std::string_view number = decimal.unsignedNumber;
    return std::from_chars(number.data(), number.data() + number.size(), value);
  }
  return ScientificText(significand).Read(value);
}

// Every power of ten a double holds exactly: 10^22 = 2^22 * 5^22, and 5^22
// still fits in the 53 bits of a double's significand; 5^23 does not.
constexpr std::array<double, 23> kExactPowersOfTen = {
    1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
    1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
constexpr std::uint64_t kLargestExactInteger = std::uint64_t{1} << 53;
// Up to 19 digits accumulate in 64 bits without overflow (10^19 < 2^64).
constexpr long kMostAccumulatedDigits = 19;

// Whether arithmetic rounds to nearest now, told apart from the three other
// modes by one addition and one subtraction, which costs far less than
// asking fegetround: 1 + m and 1 - m (m the least normal float) both round
// to 1 only when rounding to nearest. The volatile read keeps the compiler
// from working it out once, in its own rounding mode.
bool RoundsToNearest() {
  static volatile float leastNormal = std::numeric_limits<float>::min();
  const float m = leastNormal;
  return 1.0f + m == 1.0f - m;
}

// Clinger's fast path, taken by nearly every typed value: when the digits
// form an integer w <= 2^53 and the value is w * 10^e with |e| <= 22, both w
// and 10^|e| are exact doubles, so the one IEEE multiplication or division
// rounds the exact value once, to nearest. That holds only in the default
// rounding mode; in any other, and for every other text, from_chars reads it.
bool ReadExactSmallDecimal(const Significand& significand, double& value) {
  if (significand.DigitCount() > kMostAccumulatedDigits) return false;
  std::uint64_t digits = 0;
  for (const char digit : significand.integerPart) digits = digits * 10 + DigitValue(digit);
  for (const char digit : significand.fractionPart) digits = digits * 10 + DigitValue(digit);
  const long exponent = significand.decade - significand.DigitCount();
  const long lastExact = static_cast<long>(kExactPowersOfTen.size()) - 1;
  if (digits > kLargestExactInteger || exponent < -lastExact || exponent > lastExact) return false;
  if (!RoundsToNearest()) return false;
  const double exactDigits = static_cast<double>(digits);
  const double power =
      kExactPowersOfTen[static_cast<std::size_t>(exponent < 0 ? -exponent : exponent)];
  value = exponent < 0 ? exactDigits / power : exactDigits * power;
  return true;
}

// The magnitude, rounded once to the nearest double.
double RoundToDouble(const DecimalText& decimal, const Significand& significand,
                     bool separatorIsPoint) {
  if (significand.IsZero() || significand.decade < kSmallestDoubleDecade) return 0;
  if (significand.decade > kLargestDoubleDecade) throw CalcFailure(FailureKind::EOverflow);
  double value = 0;
  if (ReadExactSmallDecimal(significand, value)) return value;
  const std::from_chars_result read = ReadDouble(decimal, significand, separatorIsPoint, value);
  if (read.ec != std::errc::result_out_of_range) return value;
  if (significand.decade > 0) throw CalcFailure(FailureKind::EOverflow);
  return 0;
}

}  // namespace

double ParseRealText(std::string_view text, char32_t decimalSeparator) {
  const Utf8Character separator(decimalSeparator);
  DecimalText decimal;
  if (!ScanDecimalText(text, separator.View(), decimal)) FailConversion(text);
  const Significand significand = FindSignificand(decimal);
  if (ExceedsExtendedRange(significand)) FailConversion(text);
  const double magnitude = RoundToDouble(decimal, significand, separator.View() == ".");
  return decimal.negative ? -magnitude : magnitude;
}

}  // namespace overpin
