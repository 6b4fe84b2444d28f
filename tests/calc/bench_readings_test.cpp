#include "calc/bench_readings.h"

#include <gtest/gtest.h>

#include <vector>

#include "calc/tooth_readings.h"

namespace overpin {
namespace {

// z 12, m_n 8, d 96 mm at grade 7: every tolerance above 10 µm. The
// readings in mm are those of the pitch test (f_pt 4, F_p 5, F_pk 5, F_r 8
// µm), within, and ten times them, beyond f_pt (40 µm).
InspectionInput Gear(const char* code) {
  InspectionInput gear;
  gear.teeth = 12;
  gear.module = 8;
  gear.pressureAngle = 20;
  if (code) gear.accuracyCode = ReadAccuracyCodeText(code);
  return gear;
}

std::vector<double> Scaled(double factor) {
  std::vector<double> readings;
  for (const double micrometres : {2, 4, -1, 3, 0, -2, 1, 5, -3, 0, 2, 1}) {
    readings.push_back(micrometres * factor / 1000);
  }
  return readings;
}

TEST(BenchReadingsTest, JudgesThePartOverEverythingRead) {
  BenchReadings readings;
  readings.pitch = Scaled(1);
  readings.runout = Scaled(1);
  const BenchJudgement within = JudgeBenchReadings(Gear("7 GB/T 10095.1-2008"), readings);
  ASSERT_TRUE(within.pitch.has_value());
  EXPECT_EQ(within.pitch->single.verdict, DeviationVerdict::Accept);
  EXPECT_EQ(within.pitch->sector.verdict, DeviationVerdict::Accept);
  EXPECT_TRUE(within.pitch->sector.tolerance.has_value());
  EXPECT_EQ(within.Verdict(), DeviationVerdict::Accept);

  readings.pitch = Scaled(10);
  const BenchJudgement beyond = JudgeBenchReadings(Gear("7 GB/T 10095.1-2008"), readings);
  EXPECT_EQ(beyond.pitch->single.verdict, DeviationVerdict::Reject);
  EXPECT_EQ(beyond.runout->runout.verdict, DeviationVerdict::Accept);
  EXPECT_EQ(beyond.Verdict(), DeviationVerdict::Reject);

  // Without a code nothing is judged, and the part's verdict says so.
  EXPECT_EQ(JudgeBenchReadings(Gear(nullptr), readings).Verdict(), DeviationVerdict::Unjudged);
}

TEST(BenchReadingsTest, RefusesReadingsOfAnotherToothCount) {
  BenchReadings readings;
  readings.runout = {0.01, 0.02, 0.03};
  EXPECT_THROW(JudgeBenchReadings(Gear("7 GB/T 10095.1-2008"), readings), ToothReadingsFailure);
}

}  // namespace
}  // namespace overpin
