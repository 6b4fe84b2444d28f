#include "calc/gear_tolerance.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace overpin {
namespace {

using Edition = AccuracyEdition;
using T = GearTolerance;

struct TableCell {
  const char* name;
  T tolerance;
  double diameter;
  double module;
  std::optional<double> faceWidth;
  std::vector<std::pair<int, double>> gradeValues;  // grade, µm as tabulated
};

ToleranceGear GearOf(const TableCell& cell) {
  ToleranceGear gear;
  gear.referenceDiameter = cell.diameter;
  gear.normalModule = cell.module;
  gear.faceWidth = cell.faceWidth;
  return gear;
}

class Iso1328TableTest : public ::testing::TestWithParam<TableCell> {};

// Cells of the published tables of ISO 1328-1:1995 (±f_pt, F_p, F_α, F_β;
// the same tables in GB/T 10095.1-2008) and ISO 1328-2:1997 (F_r and the
// radial composite F_i'', f_i''; GB/T 10095.2-2008), as Chinese gear
// handbooks reprint them: each row is one range of d (and of m_n or b),
// one value per grade. Together they cover each rounding band: below 5 µm
// (to 0.1), from 5 to 10 µm (to 0.5) and above 10 µm (to whole µm).
TEST_P(Iso1328TableTest, ReproducesThePublishedCell) {
  const TableCell& cell = GetParam();
  for (const auto& [grade, expected] : cell.gradeValues) {
    EXPECT_EQ(GearToleranceValue(Edition::Iso1328_1995, cell.tolerance, grade, GearOf(cell)),
              expected)
        << "grade " << grade;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cells, Iso1328TableTest,
    ::testing::Values(
        // f_pt, 5 <= d <= 20, 0.5 <= m_n <= 2: all thirteen grades.
        TableCell{"SinglePitchSmall",
                  T::SinglePitch,
                  12,
                  1,
                  std::nullopt,
                  {{0, 0.8},
                   {1, 1.2},
                   {2, 1.7},
                   {3, 2.3},
                   {4, 3.3},
                   {5, 4.7},
                   {6, 6.5},
                   {7, 9.5},
                   {8, 13},
                   {9, 19},
                   {10, 26},
                   {11, 37},
                   {12, 53}}},
        // f_pt, 20 < d <= 50, 2 < m_n <= 3.5.
        TableCell{"SinglePitch",
                  T::SinglePitch,
                  40,
                  3,
                  std::nullopt,
                  {{5, 5.5}, {6, 7.5}, {7, 11}, {8, 15}}},
        // f_pt, 50 < d <= 125, 2 < m_n <= 3.5.
        TableCell{"SinglePitchMid",
                  T::SinglePitch,
                  100,
                  3,
                  std::nullopt,
                  {{5, 6.0}, {6, 8.5}, {7, 12}, {8, 17}}},
        // F_p, 50 < d <= 125, 2 < m_n <= 3.5: all thirteen grades.
        TableCell{"CumulativePitch",
                  T::CumulativePitch,
                  100,
                  3,
                  std::nullopt,
                  {{0, 3.3},
                   {1, 4.7},
                   {2, 6.5},
                   {3, 9.5},
                   {4, 13},
                   {5, 19},
                   {6, 27},
                   {7, 38},
                   {8, 53},
                   {9, 76},
                   {10, 107},
                   {11, 151},
                   {12, 214}}},
        // F_α, 50 < d <= 125, 2 < m_n <= 3.5.
        TableCell{"TotalProfile",
                  T::TotalProfile,
                  100,
                  3,
                  std::nullopt,
                  {{5, 8.0}, {6, 11}, {7, 16}, {8, 22}}},
        // F_β, 50 < d <= 125, 20 < b <= 40.
        TableCell{"TotalHelix", T::TotalHelix, 100, 3, 30.0, {{5, 8.5}, {6, 12}, {7, 17}, {8, 24}}},
        // F_r, 50 < d <= 125, 2 < m_n <= 3.5.
        TableCell{"Runout", T::Runout, 100, 3, std::nullopt, {{6, 21}, {7, 30}, {8, 43}}},
        // F_i'' and f_i'', 50 < d <= 125, 1.5 < m_n <= 2.5.
        TableCell{"RadialCompositeTotal",
                  T::RadialCompositeTotal,
                  100,
                  2,
                  std::nullopt,
                  {{6, 31}, {7, 43}, {8, 61}}},
        TableCell{"RadialCompositeTooth",
                  T::RadialCompositeTooth,
                  100,
                  2,
                  std::nullopt,
                  {{6, 9.5}, {7, 13}, {8, 19}}}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(ToleranceRoundingTest, RoundsByBand) {
  struct Case {
    double computed;
    double rounded;
  };
  for (const Case& c : {Case{4.94, 4.9}, Case{4.96, 5.0}, Case{5.2, 5.0}, Case{5.3, 5.5},
                        Case{9.74, 9.5}, Case{9.76, 10.0}, Case{10.4, 10.0}, Case{10.6, 11.0}}) {
    EXPECT_EQ(RoundedTolerance(c.computed), c.rounded) << c.computed;
  }
}

// A value on a range's limit belongs to the lower range: d = 50 is read as
// 20 < d <= 50 (f_pt 11 at grade 7), just above it as 50 < d <= 125 (12);
// m_n = 2 as 0.5 <= m_n <= 2.
TEST(Iso1328RangeTest, ALimitBelongsToTheLowerRange) {
  ToleranceGear gear;
  gear.normalModule = 3;
  gear.referenceDiameter = 50;
  EXPECT_EQ(GearToleranceValue(Edition::Iso1328_1995, T::SinglePitch, 7, gear), 11);
  gear.referenceDiameter = 50.001;
  EXPECT_EQ(GearToleranceValue(Edition::Iso1328_1995, T::SinglePitch, 7, gear), 12);
  gear.referenceDiameter = 12;
  gear.normalModule = 2;
  EXPECT_EQ(GearToleranceValue(Edition::Iso1328_1995, T::SinglePitch, 5, gear), 4.7);
}

struct OutOfScope {
  const char* name;
  Edition edition;
  T tolerance;
  int grade;
  ToleranceGear gear;
  ToleranceProblem problem;
  double low;
  double high;
};

class ToleranceScopeTest : public ::testing::TestWithParam<OutOfScope> {};

TEST_P(ToleranceScopeTest, RefusesNamingTheValueAndItsRange) {
  const OutOfScope& c = GetParam();
  try {
    GearToleranceValue(c.edition, c.tolerance, c.grade, c.gear);
    FAIL() << "no refusal";
  } catch (const ToleranceFailure& failure) {
    EXPECT_EQ(failure.Problem(), c.problem);
    EXPECT_EQ(failure.Tolerance(), c.tolerance);
    EXPECT_EQ(failure.Low(), c.low);
    EXPECT_EQ(failure.High(), c.high);
  }
}

ToleranceGear Gear(double d, double m, std::optional<double> b = std::nullopt) {
  ToleranceGear gear;
  gear.referenceDiameter = d;
  gear.normalModule = m;
  gear.faceWidth = b;
  return gear;
}

ToleranceGear WithTeeth(ToleranceGear gear, int teeth, double helix) {
  gear.teeth = teeth;
  gear.helixAngle = helix;
  return gear;
}

const double kInfinity = std::numeric_limits<double>::infinity();

INSTANTIATE_TEST_SUITE_P(
    Values, ToleranceScopeTest,
    ::testing::Values(
        OutOfScope{"DiameterBelow", Edition::Iso1328_1995, T::SinglePitch, 7, Gear(4.9, 2),
                   ToleranceProblem::Diameter, 5, 10000},
        OutOfScope{"DiameterAbove", Edition::Iso1328_1995, T::CumulativePitch, 7, Gear(10000.5, 2),
                   ToleranceProblem::Diameter, 5, 10000},
        OutOfScope{"ModuleBelow", Edition::Iso1328_1995, T::TotalProfile, 7, Gear(100, 0.49),
                   ToleranceProblem::Module, 0.5, 70},
        OutOfScope{"GradeAbove", Edition::Iso1328_1995, T::SinglePitch, 13, Gear(100, 3),
                   ToleranceProblem::Grade, 0, 12},
        OutOfScope{"FaceWidthMissing", Edition::Iso1328_1995, T::TotalHelix, 7, Gear(100, 3),
                   ToleranceProblem::FaceWidth, 4, 1000},
        OutOfScope{"FaceWidthAbove", Edition::Iso1328_1995, T::HelixForm, 7, Gear(100, 3, 1001),
                   ToleranceProblem::FaceWidth, 4, 1000},
        OutOfScope{"SectorPitchesMissing", Edition::Iso1328_1995, T::SectorPitch, 7, Gear(100, 3),
                   ToleranceProblem::SectorPitches, 2, kInfinity},
        OutOfScope{"ContactRatioMissing", Edition::Iso1328_1995, T::TangentialCompositeTooth, 7,
                   Gear(100, 3), ToleranceProblem::ContactRatio, 0, kInfinity},
        // The radial composite tolerances: grades 4 to 12, m_n 0.2 to 10,
        // d up to 1000.
        OutOfScope{"RadialGradeBelow", Edition::Iso1328_1995, T::RadialCompositeTotal, 3,
                   Gear(100, 2), ToleranceProblem::Grade, 4, 12},
        OutOfScope{"RadialModuleAbove", Edition::Iso1328_1995, T::RadialCompositeTooth, 7,
                   Gear(100, 12), ToleranceProblem::Module, 0.2, 10},
        OutOfScope{"RadialDiameterAbove", Edition::Iso1328_1995, T::RadialCompositeTotal, 7,
                   Gear(1200, 2), ToleranceProblem::Diameter, 5, 1000},
        OutOfScope{"ClassAbove", Edition::Iso1328_2013, T::SinglePitch, 12, Gear(100, 3),
                   ToleranceProblem::Grade, 1, 11},
        OutOfScope{"ClassDiameterAbove", Edition::Iso1328_2013, T::CumulativePitch, 6,
                   Gear(15001, 3), ToleranceProblem::Diameter, 5, 15000},
        OutOfScope{"ClassTeethBelow", Edition::Iso1328_2013, T::SinglePitch, 6,
                   WithTeeth(Gear(20, 5), 4, 0), ToleranceProblem::Teeth, 5, 1000},
        OutOfScope{"ClassHelixAbove", Edition::Iso1328_2013, T::SinglePitch, 6,
                   WithTeeth(Gear(100, 3), 30, -46), ToleranceProblem::HelixAngle, 0, 45},
        OutOfScope{"ClassFaceWidthAbove", Edition::Iso1328_2013, T::TotalHelix, 6,
                   Gear(100, 3, 1201), ToleranceProblem::FaceWidth, 4, 1200}),
    [](const auto& param) { return std::string(param.param.name); });

// ISO 1328-1:2013 gives formulas, not tables: class 6 (S = √2) of a gear
// of d = 100, m_n = 3, b = 20, worked by hand:
//   f_pT  = (0.1 + 1.2 + 5) √2 = 8.910             -> 9.0
//   F_pT  = (0.2 + 5.5 + 2.1 + 12) √2 = 28.001     -> 28
//   f_HαT = (1.2 + 0.1 + 4) √2 = 7.495             -> 7.5
//   f_fαT = (1.65 + 5) √2 = 9.405                  -> 9.5
//   F_αT  = √(5.3² + 6.65²) √2 = 8.5037 √2 = 12.03 -> 12
//   f_HβT = (0.5 + 0.35 √20 + 4) √2 = 8.578        -> 8.5
//   f_fβT = (0.7 + 0.45 √20 + 4) √2 = 9.493        -> 9.5
//   F_βT  = √(6.0652² + 6.7125²) √2 = 12.79        -> 13
// The total is made of the unrounded parts: for d = 20, m_n = 2, class 7
// (S = 2), f_HαT = (0.8 + 0.02 + 4) 2 = 9.64 and f_fαT = (1.1 + 5) 2 = 12.2
// give F_αT = √(9.64² + 12.2²) = 15.549 -> 16, where the rounded parts,
// 9.5 and 12, would give 15.305 -> 15.
TEST(Iso1328ClassTest, EvaluatesTheFormulasAtTheActualSizes) {
  const ToleranceGear gear = WithTeeth(Gear(100, 3, 20), 33, 10);
  const std::vector<std::pair<T, double>> classSix = {
      {T::SinglePitch, 9.0}, {T::CumulativePitch, 28}, {T::ProfileSlope, 7.5},
      {T::ProfileForm, 9.5}, {T::TotalProfile, 12},    {T::HelixSlope, 8.5},
      {T::HelixForm, 9.5},   {T::TotalHelix, 13}};
  for (const auto& [tolerance, expected] : classSix) {
    EXPECT_EQ(GearToleranceValue(Edition::Iso1328_2013, tolerance, 6, gear), expected)
        << GearToleranceKey(tolerance);
  }
  EXPECT_EQ(
      GearToleranceValue(Edition::Iso1328_2013, T::TotalProfile, 7, WithTeeth(Gear(20, 2), 10, 0)),
      16);
  EXPECT_EQ(GearToleranceValue(Edition::Iso1328_2013, T::Runout, 6, gear), std::nullopt);
}

// The tables take sizes in millimetres: an internal gear's teeth and a
// left hand's helix by their size, a gear in inches (z -40, m_n 0.1 in,
// beta -15°, b 1.25 in) at 25.4 mm each: d = 40 x 2.54 / cos 15° =
// 105.1841 mm, m_n 2.54 mm, b 31.75 mm.
TEST(ToleranceGearTest, ReadsSizesInMillimetres) {
  const ToleranceGear gear = ToleranceGearOfGear(-40, 0.1, -15, 1.25, 25.4);
  EXPECT_NEAR(gear.referenceDiameter, 105.1841, 5e-5);
  EXPECT_DOUBLE_EQ(gear.normalModule, 2.54);
  EXPECT_DOUBLE_EQ(gear.faceWidth.value_or(0), 31.75);
  EXPECT_EQ(gear.teeth, 40);
  EXPECT_EQ(gear.helixAngle, 15);
}

}  // namespace
}  // namespace overpin
