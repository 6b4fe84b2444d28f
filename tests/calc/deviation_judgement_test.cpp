#include "calc/deviation_judgement.h"

#include <gtest/gtest.h>

#include <optional>

namespace overpin {
namespace {

using T = GearTolerance;

// d 96, m_n 3, b 30 mm at grade 7 of GB/T 10095.1-2008 (ISO 1328-1:1995):
// f_pt ±12, F_r 30 µm as its tables give them (50 < d <= 125,
// 2 < m_n <= 3.5).
ToleranceGear Gear() { return ToleranceGearOfGear(32, 3, 0, 30.0); }

std::optional<ReadAccuracyCode> Code(const char* text) { return ReadAccuracyCodeText(text); }

TEST(DeviationJudgementTest, AcceptsUpToTheToleranceIncluded) {
  const auto code = Code("7 GB/T 10095.1-2008");
  struct Case {
    double value;
    T tolerance;
    double millimetresPerUnit;
    DeviationVerdict verdict;
  };
  for (const Case& c : {Case{0.030, T::Runout, 1, DeviationVerdict::Accept},
                        Case{0.0301, T::Runout, 1, DeviationVerdict::Reject},
                        Case{0.030 / 25.4, T::Runout, 25.4, DeviationVerdict::Accept},
                        Case{-0.012, T::SinglePitch, 1, DeviationVerdict::Accept},
                        Case{-0.0121, T::SinglePitch, 1, DeviationVerdict::Reject},
                        Case{0.0119, T::SinglePitch, 1, DeviationVerdict::Accept}}) {
    const JudgedDeviation judged =
        JudgeDeviation(c.value, c.tolerance, code, Gear(), c.millimetresPerUnit);
    EXPECT_EQ(judged.verdict, c.verdict) << c.value;
    EXPECT_EQ(judged.tolerance, c.tolerance == T::Runout ? 30 : 12) << c.value;
    EXPECT_FALSE(judged.noTolerance.has_value());
  }
}

TEST(DeviationJudgementTest, LeavesADeviationWithoutToleranceUnjudgedAndSaysWhy) {
  struct Case {
    std::optional<ReadAccuracyCode> code;
    ToleranceGear gear;
    NoToleranceBecause because;
  };
  ToleranceGear huge = Gear();
  huge.referenceDiameter = 12000;
  for (const Case& c :
       {Case{std::nullopt, Gear(), NoToleranceBecause::NoAccuracyCode},
        Case{Code("8-7-7 FL GB 10095-88"), Gear(), NoToleranceBecause::OldCode},
        Case{Code("7(Fp) GB/T 10095.1-2008"), Gear(), NoToleranceBecause::NotGraded},
        Case{Code("ISO 1328-1:2013 class 6"), Gear(), NoToleranceBecause::NotDefined},
        Case{Code("7 GB/T 10095.1-2008"), huge, NoToleranceBecause::OutsideScope}}) {
    const JudgedDeviation judged = JudgeDeviation(0.01, T::Runout, c.code, c.gear);
    EXPECT_EQ(judged.verdict, DeviationVerdict::Unjudged);
    EXPECT_EQ(judged.noTolerance, c.because);
    EXPECT_EQ(judged.outsideScope.has_value(), c.because == NoToleranceBecause::OutsideScope);
  }
}

}  // namespace
}  // namespace overpin
