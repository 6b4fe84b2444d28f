#include "cli/fixed_text.h"

#include <gtest/gtest.h>

#include <string>

namespace overpin::cli {
namespace {

struct FixedCase {
  const char* name;
  double value;
  int decimals;
  char32_t separator;
  std::string text;
};

class FixedTextTest : public ::testing::TestWithParam<FixedCase> {};

TEST_P(FixedTextTest, WritesFixedDecimals) {
  EXPECT_EQ(FixedText(GetParam().value, GetParam().decimals, GetParam().separator),
            GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Values, FixedTextTest,
    ::testing::Values(FixedCase{"Shift", 0.0063741, 6, U'.', "0.006374"},
                      FixedCase{"NegativeShift", -0.10000049, 6, U'.', "-0.100000"},
                      FixedCase{"CommaSeparator", 3.14159, 4, U',', "3,1416"},
                      FixedCase{"MultiByteSeparator", 3.14159, 4, U'\u066B',
                                "3\xD9\xAB"
                                "1416"},
                      FixedCase{"RoundsToZeroWithoutSign", -0.00001, 4, U'.', "0.0000"},
                      FixedCase{"NegativeZero", -0.0, 6, U'.', "0.000000"},
                      FixedCase{"NoDecimals", 2.5, 0, U'.', "2"},
                      FixedCase{"HugeValue", 1e20, 4, U'.', "100000000000000000000.0000"}),
    [](const ::testing::TestParamInfo<FixedCase>& info) { return info.param.name; });

}  // namespace
}  // namespace overpin::cli
