#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "calc/inspection.h"

namespace overpin {
namespace {

using F = InspectionField;
using P = InspectionProblem;

// z 24, m_n 3, alpha_n 20, beta 0, x 0: the gear of the worked backlash
// pair with z_2 60, a 126, b 30, L 100, grade 7 (E_sns -0.110294, E_sni
// -0.168420 mm, j_bn,min = (2/3)(0.06 + 0.063 + 0.09) = 0.142 mm, worked
// in backlash_allowances_test.cpp).
InspectionTexts Gear() {
  InspectionTexts texts;
  texts.teeth = "24";
  texts.module = "3";
  texts.helixAngle = "0";
  texts.pressureAngle = "20";
  texts.shift = "0";
  return texts;
}

InspectionTexts ByBacklash() {
  InspectionTexts texts = Gear();
  texts.faceWidth = "30";
  texts.accuracyCode = "7 GB/T 10095.1-2008";
  texts.centreDistance = "126";
  texts.matingTeeth = "60";
  texts.bearingSpan = "100";
  return texts;
}

InspectionTexts ByLetters() {
  InspectionTexts texts = Gear();
  texts.thicknessCode = "fl";
  texts.singlePitchTolerance = "16";
  return texts;
}

InspectionTexts Typed(std::string upper, std::string lower) {
  InspectionTexts texts = Gear();
  texts.upperAllowance = std::move(upper);
  texts.lowerAllowance = std::move(lower);
  return texts;
}

// The limits are those of the same allowances typed.
void ExpectLimitsAsTyped(const InspectionResult& drawn, const InspectionResult& typed) {
  EXPECT_EQ(drawn.toothThicknessMax, typed.toothThicknessMax);
  EXPECT_EQ(drawn.toothThicknessMin, typed.toothThicknessMin);
  EXPECT_EQ(drawn.measurementMax, typed.measurementMax);
  EXPECT_EQ(drawn.measurementMin, typed.measurementMin);
  EXPECT_EQ(drawn.spanMax, typed.spanMax);
  EXPECT_EQ(drawn.spanMin, typed.spanMin);
}

// FL with f_pt 16 µm: -4 x 16 and -16 x 16 µm, whether the letters are
// typed or come with an old accuracy code.
TEST(DrawnAllowancesTest, LettersAreMultiplesOfTheSinglePitchTolerance) {
  const InspectionResult typed = InspectFromTexts(Typed("-0.064", "-0.256"));
  InspectionTexts oldCode = Gear();
  oldCode.accuracyCode = "8-7-7 FL GB 10095-88";
  oldCode.singlePitchTolerance = "16";
  for (const InspectionTexts& texts : {ByLetters(), oldCode}) {
    const InspectionResult drawn = InspectFromTexts(texts);
    ASSERT_TRUE(drawn.drawnAllowances.has_value());
    EXPECT_EQ(drawn.drawnAllowances->source, AllowanceSource::Letters);
    EXPECT_EQ(drawn.drawnAllowances->upper, -0.064);
    EXPECT_EQ(drawn.drawnAllowances->lower, -0.256);
    EXPECT_FALSE(drawn.drawnAllowances->minimumBacklash.has_value());
    ExpectLimitsAsTyped(drawn, typed);
  }
}

// With F_r 30 µm the span's band narrows by 0.72 F_r sin alpha_n each
// side: E_ws = -0.064 cos 20° - 0.0216 sin 20° = -0.067528 and E_wi =
// -0.256 cos 20° + 0.0216 sin 20° = -0.233174 mm on W_3 = 23.149385 mm
// (m_n cos alpha_n ((k - 0.5) pi + z inv alpha_n)): 23.0819 and 22.9162.
// The thickness limits stay those of FL. A runout that leaves no band,
// 2 x 0.72 F_r sin alpha_n >= (E_ss - E_si) cos alpha_n, i.e. F_r from
// 366.33 µm, is refused.
TEST(DrawnAllowancesTest, RunoutNarrowsTheSpansBand) {
  InspectionTexts texts = ByLetters();
  const InspectionResult withoutRunout = InspectFromTexts(texts);
  texts.runoutTolerance = "30";
  const InspectionResult withRunout = InspectFromTexts(texts);
  EXPECT_EQ(withRunout.spanMax, 23.0819);
  EXPECT_EQ(withRunout.spanMin, 22.9162);
  EXPECT_EQ(withRunout.toothThicknessMax, withoutRunout.toothThicknessMax);
  EXPECT_EQ(withRunout.measurementMin, withoutRunout.measurementMin);

  texts.runoutTolerance = "367";
  try {
    InspectFromTexts(texts);
    FAIL() << "no failure";
  } catch (const InspectionFailure& failure) {
    EXPECT_EQ(failure.Field(), InspectionField::RunoutTolerance);
    EXPECT_EQ(failure.Problem(), InspectionProblem::MustBeLess);
    EXPECT_NEAR(failure.Limit().value_or(0), 366.33, 0.01);
  }
}

// In inches, as if typed there: -0.064 mm is -0.00252 in, -0.256 mm is
// -0.010079 in, to four decimals -0.0025 and -0.0101.
TEST(DrawnAllowancesTest, AreInTheGearsUnit) {
  InspectionTexts texts = ByLetters();
  texts.module.clear();
  texts.diametralPitch = "8";
  const InspectionResult drawn = InspectFromTexts(texts);
  ASSERT_TRUE(drawn.drawnAllowances.has_value());
  EXPECT_EQ(drawn.drawnAllowances->upper, -0.0025);
  EXPECT_EQ(drawn.drawnAllowances->lower, -0.0101);
}

TEST(DrawnAllowancesTest, BacklashGivesWholeMicrometres) {
  const InspectionResult drawn = InspectFromTexts(ByBacklash());
  ASSERT_TRUE(drawn.drawnAllowances.has_value());
  EXPECT_EQ(drawn.drawnAllowances->source, AllowanceSource::Backlash);
  EXPECT_EQ(drawn.drawnAllowances->upper, -0.110);
  EXPECT_EQ(drawn.drawnAllowances->lower, -0.168);
  ASSERT_TRUE(drawn.drawnAllowances->minimumBacklash.has_value());
  EXPECT_NEAR(*drawn.drawnAllowances->minimumBacklash, 0.142, 1e-12);
  InspectionTexts typed = Typed("-0.11", "-0.168");
  typed.faceWidth = "30";
  ExpectLimitsAsTyped(drawn, InspectFromTexts(typed));
}

struct RefusedCase {
  const char* name;
  InspectionTexts texts;
  F field;
  P problem;
  std::optional<double> limit;
};

InspectionTexts With(InspectionTexts texts, std::string InspectionTexts::*field,
                     std::string value) {
  texts.*field = std::move(value);
  return texts;
}

class DrawnAllowancesRefusedTest : public ::testing::TestWithParam<RefusedCase> {};

TEST_P(DrawnAllowancesRefusedTest, NamesTheFieldToChange) {
  const RefusedCase& row = GetParam();
  try {
    InspectFromTexts(row.texts);
    FAIL() << "no failure";
  } catch (const InspectionFailure& failure) {
    EXPECT_EQ(failure.Field(), row.field);
    EXPECT_EQ(failure.Problem(), row.problem);
    EXPECT_EQ(failure.Limit(), row.limit);
  }
}

using T = InspectionTexts;

INSTANTIATE_TEST_SUITE_P(
    Inputs, DrawnAllowancesRefusedTest,
    ::testing::Values(
        RefusedCase{"LettersWithoutTheirTolerance",
                    With(ByLetters(), &T::singlePitchTolerance, ""),
                    F::SinglePitchTolerance,
                    P::Missing,
                    {}},
        RefusedCase{"ToleranceWithoutLetters",
                    With(ByLetters(), &T::thicknessCode, ""),
                    F::ThicknessCode,
                    P::Missing,
                    {}},
        RefusedCase{
            "ANewCodeHasNoLetters",
            With(With(ByLetters(), &T::thicknessCode, ""), &T::accuracyCode, "7 GB/T 10095.1-2008"),
            F::ThicknessCode,
            P::Missing,
            {}},
        RefusedCase{"ToleranceNotPositive", With(ByLetters(), &T::singlePitchTolerance, "0"),
                    F::SinglePitchTolerance, P::MustBeGreater, 0.0},
        RefusedCase{
            "LettersAndTypedAllowances",
            With(With(ByLetters(), &T::upperAllowance, "-0.05"), &T::lowerAllowance, "-0.1"),
            F::UpperAllowance,
            P::TwoAllowanceSources,
            {}},
        RefusedCase{"LettersAndBacklash",
                    With(ByLetters(), &T::centreDistance, "126"),
                    F::CentreDistance,
                    P::TwoAllowanceSources,
                    {}},
        RefusedCase{"BacklashWithoutMatingTeeth",
                    With(ByBacklash(), &T::matingTeeth, ""),
                    F::MatingTeeth,
                    P::Missing,
                    {}},
        RefusedCase{"BacklashWithoutCentreDistance",
                    With(ByBacklash(), &T::centreDistance, ""),
                    F::CentreDistance,
                    P::Missing,
                    {}},
        RefusedCase{"BacklashWithoutFaceWidth",
                    With(ByBacklash(), &T::faceWidth, ""),
                    F::FaceWidth,
                    P::Missing,
                    {}},
        RefusedCase{"BacklashWithoutCode",
                    With(ByBacklash(), &T::accuracyCode, ""),
                    F::AccuracyCode,
                    P::Missing,
                    {}},
        RefusedCase{"BacklashOfA2013Class",
                    With(ByBacklash(), &T::accuracyCode, "ISO 1328-1:2013 class 6"),
                    F::AccuracyCode,
                    P::BacklashGrades,
                    {}},
        RefusedCase{"BacklashBeyondGrade10",
                    With(ByBacklash(), &T::accuracyCode, "11 GB/T 10095.1-2008"),
                    F::AccuracyCode,
                    P::BacklashGrades,
                    {}},
        RefusedCase{"CentreDistanceBeyondIso286", With(ByBacklash(), &T::centreDistance, "3200"),
                    F::CentreDistance, P::BeyondTables, 3150.0},
        RefusedCase{"NoMatingTeeth", With(ByBacklash(), &T::matingTeeth, "0"), F::MatingTeeth,
                    P::MustBeAtLeast, 1.0},
        RefusedCase{"UnknownLetter",
                    With(ByLetters(), &T::thicknessCode, "FX"),
                    F::ThicknessCode,
                    P::NotAccuracyCode,
                    {}},
        RefusedCase{"RunoutWithoutLetters",
                    With(With(Gear(), &T::runoutTolerance, "30"), &T::thicknessCode, "FL"),
                    F::SinglePitchTolerance,
                    P::Missing,
                    {}},
        RefusedCase{"RunoutWithTheBacklash",
                    With(ByBacklash(), &T::runoutTolerance, "30"),
                    F::CentreDistance,
                    P::TwoAllowanceSources,
                    {}},
        RefusedCase{"OneLetter",
                    With(ByLetters(), &T::thicknessCode, "F"),
                    F::ThicknessCode,
                    P::NotAccuracyCode,
                    {}}),
    [](const ::testing::TestParamInfo<RefusedCase>& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace overpin
