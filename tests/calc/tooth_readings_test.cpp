#include "calc/tooth_readings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>
#include <numeric>
#include <random>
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
        Case{"1, 2,", 3, Problem::NotNumber, 3}, Case{"1", 1001, Problem::TooManyTeeth, 0}}) {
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
// 7.8787, 6.5, 7.8787, 10.5, so F_r = 12.5 - 6.5 = 6 and e = 3, towards
// space 2 at 2 pi 2 / 8 = pi / 2.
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
  EXPECT_NEAR(evaluation.eccentricityAngle, std::numbers::pi / 2, 1e-12);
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

// Random readings against a second way of working them out: the running
// sums from the total of the readings taken so far, the sectors from
// differences of those sums over the list written twice, the eccentricity
// from one complex sum.
TEST(ToothReadingsTest, AgreesWithAnotherWayOfWorkingThemOut) {
  std::mt19937 random(20261218);
  std::uniform_real_distribution<double> reading(-0.02, 0.02);
  std::uniform_int_distribution<int> teethOf(3, 150);
  for (int gear = 0; gear < 200; ++gear) {
    const std::size_t teeth = static_cast<std::size_t>(teethOf(random));
    std::vector<double> readings(teeth);
    for (double& value : readings) value = reading(random);
    const double mean =
        std::accumulate(readings.begin(), readings.end(), 0.0) / static_cast<double>(teeth);
    std::vector<double> sums = {0};  // of the deviations, over the list written twice
    for (std::size_t at = 0; at < 2 * teeth; ++at) {
      sums.push_back(sums.back() + readings[at % teeth] - mean);
    }
    const auto first = sums.begin() + 1;
    const auto last = sums.begin() + static_cast<std::ptrdiff_t>(teeth) + 1;
    const double cumulative =
        *std::max_element(first, last) - std::min(0.0, *std::min_element(first, last));
    const std::size_t k = DefaultSectorPitches(teeth);
    double sector = 0;
    for (std::size_t at = 0; at < teeth; ++at)
      sector = std::max(sector, std::fabs(sums[at + k] - sums[at]));
    std::complex<double> harmonic = 0;
    for (std::size_t at = 0; at < teeth; ++at) {
      harmonic +=
          readings[at] * std::polar(1.0, 2 * std::numbers::pi * static_cast<double>(at + 1) /
                                             static_cast<double>(teeth));
    }
    const PitchEvaluation pitch = EvaluatePitch(readings, teeth);
    EXPECT_NEAR(pitch.cumulativePitchDeviation, cumulative, 1e-12) << teeth;
    EXPECT_NEAR(pitch.sectorPitchDeviation, sector, 1e-12) << teeth;
    EXPECT_NEAR(EvaluateRunout(readings, teeth).eccentricity,
                2 * std::abs(harmonic) / static_cast<double>(teeth), 1e-12)
        << teeth;
  }
}

TEST(PitchEvaluationTest, TakesAnEighthOfTheGearForTheSector) {
  EXPECT_EQ(DefaultSectorPitches(12), 2u);
  EXPECT_EQ(DefaultSectorPitches(24), 3u);
  EXPECT_EQ(DefaultSectorPitches(100), 12u);
}

}  // namespace
}  // namespace overpin
