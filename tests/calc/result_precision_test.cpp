#include "calc/result_precision.h"

#include <gtest/gtest.h>

#include <string>

namespace overpin {
namespace {

struct PrecisionCase {
  const char* name;
  double value;
  ResultPrecision precision;
  char32_t separator;
  const char* text;
};

// Written out by hand: the trailing zeros a table cell keeps, the digits a
// pin keeps beyond four decimals, a limit too small for four decimals.
constexpr PrecisionCase kCases[] = {
    {"length_keeps_trailing_zero", 3.285, ResultPrecision::FourDecimals, U'.', "3.2850"},
    {"length_whole", 72, ResultPrecision::FourDecimals, U',', "72,0000"},
    {"length_negative_internal", -112.7631, ResultPrecision::FourDecimals, U'.', "-112.7631"},
    {"count", 4, ResultPrecision::Integer, U'.', "4"},
    {"pin_short", 3.5, ResultPrecision::AtLeastFourDecimals, U'.', "3.5000"},
    {"pin_four_decimals", 4.1701, ResultPrecision::AtLeastFourDecimals, U',', "4,1701"},
    {"pin_more_decimals", 3.25125, ResultPrecision::AtLeastFourDecimals, U'.', "3.25125"},
    {"pin_tiny", 1e-5, ResultPrecision::AtLeastFourDecimals, U'.', "1E-5"},
    {"limit_round", 90, ResultPrecision::SignificantDigits, U'.', "90"},
    {"limit_below_four_decimals", -1.57e-5, ResultPrecision::SignificantDigits, U'.', "-1.57E-5"},
    // pi / (4 tan 20 deg) = 2.157884615... (hand: 0.785398163 / 0.363970234).
    {"limit_shift", 2.1578846153846, ResultPrecision::SignificantDigits, U',', "2,1578846153846"},
};

TEST(FormatWithPrecisionTest, WritesEachValueByItsRule) {
  for (const PrecisionCase& c : kCases) {
    EXPECT_EQ(FormatWithPrecision(c.value, c.precision, c.separator), c.text) << c.name;
  }
}

}  // namespace
}  // namespace overpin
