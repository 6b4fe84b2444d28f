#include "four_decimal_rounding.h"

#include <gtest/gtest.h>

#include "failure_expectations.h"

namespace overpin {
namespace {

struct RoundingCase {
  const char* name;
  double value;
  double expected;
};

const RoundingCase kRoundings[] = {
    {"ExactHalfDownToEven", 2.03125, 2.0312},
    {"ExactHalfUpToEven", 2.09375, 2.0938},
    {"NegativeKeepsItsSign", -1.23456, -1.2346},
    {"NegativeHalfToEven", -2.03125, -2.0312},
    {"Unrounded", 44.929291, 44.9293},
    {"CarriesIntoTheWholePart", 0.99996, 1.0},
    {"Zero", 0.0, 0.0},
    {"NegativeZeroBecomesPositive", -0.0, 0.0},
    {"TinyNegativeRoundsToPositiveZero", -0.00001, 0.0},
    {"LowestInt64", -0x1p63, -0x1p63},
};

class FourDecimalRounding : public ::testing::TestWithParam<RoundingCase> {};

TEST_P(FourDecimalRounding, RoundsTheFractionHalfToEven) {
  EXPECT_EQ(testing::BitsOf(RoundToFourDecimals(GetParam().value)),
            testing::BitsOf(GetParam().expected));
}

INSTANTIATE_TEST_SUITE_P(Values, FourDecimalRounding, ::testing::ValuesIn(kRoundings),
                         [](const auto& row) { return std::string(row.param.name); });

// Decimal texts whose scaled fraction stores as an exact half (worked out
// from their binary values with Python's decimal module).
const RoundingCase kSixDecimalRoundings[] = {
    {"HalfDownToEven", 0.0063745, 0.006374},       {"HalfUpToEven", 0.0063755, 0.006376},
    {"NegativeHalfToEven", -0.1234565, -0.123456}, {"Unrounded", 0.40000049, 0.4},
    {"CarriesIntoTheWholePart", -0.9999996, -1.0}, {"NegativeZeroBecomesPositive", -0.0, 0.0},
};

class SixDecimalRounding : public ::testing::TestWithParam<RoundingCase> {};

TEST_P(SixDecimalRounding, RoundsTheFractionHalfToEven) {
  EXPECT_EQ(testing::BitsOf(RoundToSixDecimals(GetParam().value)),
            testing::BitsOf(GetParam().expected));
}

INSTANTIATE_TEST_SUITE_P(Values, SixDecimalRounding, ::testing::ValuesIn(kSixDecimalRoundings),
                         [](const auto& row) { return std::string(row.param.name); });

TEST(FourDecimalRounding, FailsOutsideTheInt64Range) {
  for (double outside : {0x1p63, -0x1p63 - 2048, 1e300}) {
    EXPECT_TRUE(testing::FailsWith([&] { RoundToFourDecimals(outside); }, FailureKind::EInvalidOp,
                                   testing::ArithmeticMessage(FailureKind::EInvalidOp)))
        << outside;
  }
}

}  // namespace
}  // namespace overpin
