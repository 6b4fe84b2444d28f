#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <string>

#include "calc/calculation_request.h"
#include "failure_expectations.h"

namespace overpin {
namespace {

constexpr char32_t kArabicSeparator = U'\u066B';

struct AcceptedReal {
  const char* name;
  std::string text;
  double expected;
  char32_t separator = U'.';
};

const std::string kManyZeros(4000, '0');

const AcceptedReal kAccepted[] = {
    {"Plain", "3.5", 3.5},
    {"SpacesBothSides", "  2  ", 2},
    {"Signs", "-2.5", -2.5},
    {"Plus", "+2.5", 2.5},
    {"LoneSeparator", ".", 0},
    {"TrailingSeparator", "5.", 5},
    {"LeadingSeparator", ".5", 0.5},
    {"EmptyExponent", "5e", 5},
    {"SignedEmptyExponent", "5e+", 5},
    {"UpperExponent", "1.5E3", 1500},
    {"NegativeExponent", "25e-1", 2.5},
    {"ExponentWithLeadingZeros", "1e0000000000002", 100},
    {"ExponentReadWholeAt500", "1e-500", 0},
    {"ExponentPastTheCapStillRead", "1e-4999", 0},
    {"CommaSeparator", "2,5", 2.5, U','},
    {"ArabicSeparator", "2\u066B5", 2.5, kArabicSeparator},
    {"LargestDouble", "1.7976931348623157e308", DBL_MAX},
    {"JustBelowTheOverflowBoundary", "1.7976931348623158079e308", DBL_MAX},
    {"LeastSubnormal", "4.9406564584124654e-324", 0x1p-1074},
    {"RoundsUpToLeastSubnormal", "3e-324", 0x1p-1074},
    {"RoundsDownToZero", "2e-324", 0},
    {"FarBelowSubnormal", "1e-400", 0},
    {"LongLeadingZeros", "0." + kManyZeros + "1e4001", 1},
    {"LongTrailingZeros", "1" + kManyZeros + "e-4000", 1},
    {"HalfwayRoundsToEven", "9007199254740993", 9007199254740992.0},
    {"HalfwayBrokenByAFarDigit", "9007199254740993." + kManyZeros + "1", 9007199254740994.0},
    // Around the bounds of exact arithmetic (digits up to 2^53, powers of ten
    // up to 10^22); the compiler's reading of each literal is the reference.
    {"LargestExactInteger", "9007199254740992", 0x1p53},
    {"LargestExactIntegerWithZerosTo20Digits", "9007199254740992.0000", 0x1p53},
    {"NineteenDigitsPastExactIntegers", "1234567890123456789", 1234567890123456789.0},
    {"LargestExactPowerOfTen", "1e22", 1e22},
    {"FirstInexactPowerOfTen", "1e23", 1e23},
    {"SmallestExactNegativePowerOfTen", "1e-22", 1e-22},
    {"FirstInexactNegativePowerOfTen", "1e-23", 1e-23},
    {"FewDigitsTimesLargestExactPower", "4.5e22", 4.5e22},
    {"ManyDigitsOverExactPower", "9007199254740991e-22", 9007199254740991e-22},
    {"DigitsPastTheExactIntegersOverAPower", "9007199254740993e-5", 9007199254740993e-5},
};

class RealTextAccepted : public ::testing::TestWithParam<AcceptedReal> {};

TEST_P(RealTextAccepted, GivesTheNearestDouble) {
  const AcceptedReal& c = GetParam();
  EXPECT_EQ(testing::BitsOf(ParseRealText(c.text, c.separator)), testing::BitsOf(c.expected));
}

INSTANTIATE_TEST_SUITE_P(Forms, RealTextAccepted, ::testing::ValuesIn(kAccepted),
                         [](const auto& row) { return std::string(row.param.name); });

TEST(RealText, KeepsTheSignOfZero) {
  EXPECT_TRUE(std::signbit(ParseRealText("-0")));
  EXPECT_TRUE(std::signbit(ParseRealText("-1e-400")));
  EXPECT_FALSE(std::signbit(ParseRealText("0")));
}

struct RejectedReal {
  const char* name;
  std::string text;
  char32_t separator = U'.';
};

const RejectedReal kRejected[] = {
    {"Empty", ""},
    {"SpacesOnly", "  "},
    {"LoneSign", "-"},
    {"ExponentOnly", "e5"},
    {"Letters", "abc"},
    {"TabBefore", "\t2"},
    {"DoubleSeparator", "1.2.3"},
    {"CommaWhereSeparatorIsDot", "2,5"},
    {"DotWhereSeparatorIsComma", "2.5", U','},
    {"Grouping", "1,000.5"},
    {"SignAfterSpaceAfterSign", "- 2"},
    {"ExponentCapLeavesADigit", "1e5000"},
    {"ExponentSignTwice", "1e+-5"},
    {"HexLooking", "0x10"},
    {"Infinity", "INF"},
    {"NaN", "NAN"},
    {"PartOfArabicSeparator",
     "2\xD9"
     "5",
     kArabicSeparator},
    {"BeyondExtendedRange", "1.1897314953572317651e4932"},
    // Halfway between the largest 80-bit value and 2^16384 lies
    // (2^65 - 1) * 2^16319 = 1.189731495357231765053511589829488...e4932;
    // from there on a text rounds beyond the range.
    {"JustAboveExtendedHalfway", "1.18973149535723176505351158983e4932"},
    {"FarBeyondExtendedRange", "1e4999"},
    {"LongDigitsBeyondExtendedRange", "1" + std::string(5000, '0')},
    {"MarkupIsJustText", "<b>2</b>"},
};

class RealTextRejected : public ::testing::TestWithParam<RejectedReal> {};

TEST_P(RealTextRejected, FailsQuotingTheWholeText) {
  const RejectedReal& c = GetParam();
  EXPECT_TRUE(testing::FailsWith([&] { ParseRealText(c.text, c.separator); },
                                 FailureKind::EConvertError, testing::RealMessage(c.text)));
}

INSTANTIATE_TEST_SUITE_P(Forms, RealTextRejected, ::testing::ValuesIn(kRejected),
                         [](const auto& row) { return std::string(row.param.name); });

TEST(RealText, BeyondTheDoubleRangeButInsideExtendedOverflows) {
  for (const char* text : {"1.797693134862315808e308", "1e309", "-1e500", "1e4931",
                           "1.189731495357231765e4932", "1.18973149535723176505351158982e4932"}) {
    EXPECT_TRUE(testing::FailsWith([&] { ParseRealText(text); }, FailureKind::EOverflow,
                                   testing::ArithmeticMessage(FailureKind::EOverflow)))
        << text;
  }
}

TEST(RealText, QuotesFormatDirectivesLiterally) {
  const std::string text = "%s%n%d{}";
  EXPECT_TRUE(testing::FailsWith([&] { ParseRealText(text); }, FailureKind::EConvertError,
                                 "'%s%n%d{}' is 不是一个有效的浮点值"));
}

}  // namespace
}  // namespace overpin
