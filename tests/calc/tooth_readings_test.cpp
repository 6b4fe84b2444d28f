#include "calc/tooth_readings.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "calc/pitch_evaluation.h"
#include "calc/runout_evaluation.h"

namespace overpin {
namespace {

using Problem = ToothReadingsProblem;

TEST(ToothReadingsTest, ReadsOnePerToothInTheRegionsForm) {
  EXPECT_EQ(ReadToothReadings("2, -1.5 ,0", U'.', 3), (std::vector<double>{2, -1.5, 0}));
  EXPECT_EQ(ReadToothReadings("2; -1,5 ;0", U',', 3), (std::vector<double>{2, -1.5, 0}));
}

TEST(ToothReadingsTest, RefusesAListNamingTheTooth) {
  struct Case {
    const char* text;
    std::size_t teeth;
    Problem problem;
    std::size_t tooth;
  };
  for (const Case& c :
       {Case{"", 3, Problem::Empty, 0}, Case{"  ", 3, Problem::Empty, 0},
        Case{"1, 2", 3, Problem::TooFew, 3}, Case{"1, 2, 3, 4", 3, Problem::TooMany, 4},
        Case{"1, x, 3", 3, Problem::NotNumber, 2}, Case{"1,,3", 3, Problem::NotNumber, 2},
        Case{"1, 2,", 3, Problem::NotNumber, 3}}) {
    try {
      ReadToothReadings(c.text, U'.', c.teeth);
      ADD_FAILURE() << c.text << ": no failure";
    } catch (const ToothReadingsFailure& failure) {
      EXPECT_EQ(failure.Problem(), c.problem) << c.text;
      EXPECT_EQ(failure.Tooth(), c.tooth) << c.text;
    }
  }
  // A list far longer than the gear is refused at the first extra reading,
  // unread beyond it.
  std::string endless = "1";
  for (int reading = 0; reading < 100000; ++reading) endless += ", 1";
  try {
    ReadToothReadings(endless, U'.', 24);
    ADD_FAILURE() << "no failure";
  } catch (const ToothReadingsFailure& failure) {
    EXPECT_EQ(failure.Problem(), Problem::TooMany);
    EXPECT_EQ(failure.Tooth(), 25u);
  }
  const std::vector<double> infinite = {1, INFINITY, 3};
  EXPECT_THROW(EvaluateRunout(infinite, 3), ToothReadingsFailure);
}

// Eight spaces read 10 + 3 cos(2 pi (k - 2) / 8) + 0.5 cos(2 pi 2k / 8):
// an eccentricity of 3 with its high point at space 2, and an oval that
// the first harmonic does not see. Readings: 12.1213, 12.5, 12.1213, 10.5,
// 7.8787, 6.5, 7.8787, 10.5, so F_r = 12.5 - 6.5 = 6 and e = 3.
TEST(RunoutEvaluationTest, SeparatesTheEccentricityFromTheRunout) {
  std::vector<double> readings;
  for (int k = 1; k <= 8; ++k) {
    const double turn = 2 * std::numbers::pi * k / 8;
    readings.push_back(10 + 3 * std::cos(turn - 2 * std::numbers::pi * 2 / 8) +
                       0.5 * std::cos(2 * turn));
  }
  const RunoutEvaluation evaluation = EvaluateRunout(readings, 8);
  EXPECT_NEAR(evaluation.runout, 6, 1e-12);
  EXPECT_NEAR(evaluation.eccentricity, 3, 1e-12);
  EXPECT_EQ(evaluation.highestSpace, 2u);
}

// Twelve pitches read against the first (any unit):
//   p       2  4 -1  3  0 -2  1  5 -3  0  2  1    mean 1
//   f_pt,i  1  3 -2  2 -1 -3  0  4 -4 -1  1  0    f_pt = 4
//   F_p,i   1  4  2  4  3  0  0  4  0 -1  0  0    F_p = 4 - (-1) = 5
// Two consecutive (k = 2, as 12 / 8 rounds down to 1): 4 1 0 1 -4 -3 4 0
// -5 0 1 1, F_pk = 5; three: 2 3 -1 -2 -4 1 0 -1 -4 0 2 4, F_pk = 4.
// Adjacent differences round the gear (p_1 - p_12 first): 1 2 5 4 3 2 3 4
// 8 3 2 1, f_u = 8.
TEST(PitchEvaluationTest, EvaluatesTheComparativeReadings) {
  const std::vector<double> readings = {2, 4, -1, 3, 0, -2, 1, 5, -3, 0, 2, 1};
  const PitchEvaluation evaluation = EvaluatePitch(readings, 12);
  EXPECT_EQ(evaluation.singleDeviations,
            (std::vector<double>{1, 3, -2, 2, -1, -3, 0, 4, -4, -1, 1, 0}));
  EXPECT_EQ(evaluation.cumulativeDeviations,
            (std::vector<double>{1, 4, 2, 4, 3, 0, 0, 4, 0, -1, 0, 0}));
  EXPECT_EQ(evaluation.singlePitchDeviation, 4);
  EXPECT_EQ(evaluation.cumulativePitchDeviation, 5);
  EXPECT_EQ(evaluation.sectorPitches, 2u);
  EXPECT_EQ(evaluation.sectorPitchDeviation, 5);
  EXPECT_EQ(evaluation.adjacentPitchDifference, 8);
  EXPECT_EQ(EvaluatePitch(readings, 12, 3).sectorPitchDeviation, 4);
}

TEST(PitchEvaluationTest, TakesAnEighthOfTheGearForTheSector) {
  EXPECT_EQ(DefaultSectorPitches(12), 2u);
  EXPECT_EQ(DefaultSectorPitches(24), 3u);
  EXPECT_EQ(DefaultSectorPitches(100), 12u);
}

}  // namespace
}  // namespace overpin
