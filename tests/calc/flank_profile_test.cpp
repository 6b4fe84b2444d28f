// The drawn tooth against the textbook involute: every point of the profile
// lies on the flank the construction builds from the tooth thickness rule
// (s/d + inv alpha_t - inv alpha_r), a pointed tooth ends where its two
// flanks meet, and the fillet is a radial line at the base circle's width.

#include "calc/flank_profile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "calc/inspection.h"
#include "involute_construction.h"

namespace overpin {
namespace {

using construction::Gear;

struct ProfileCase {
  const char* name;
  Gear gear;
  double tipDiameter;  // 0: the default d + 2 m_n (1 + x)
};

// Spur, helical and shifted external gears, an internal gear, and z 8 with
// x 0.6 on a tip circle of 24, whose teeth come to a point inside it.
const ProfileCase kCases[] = {
    {"spur_z20_m2", {20, 2.0, 0.0, 20.0, 0.0}, 0},
    {"helical_z31_m3_beta15_x02", {31, 3.0, 15.0, 20.0, 0.2}, 0},
    {"negative_shift_z40_m1", {40, 1.0, 0.0, 25.0, -0.3}, 0},
    {"internal_z_minus40_m2", {-40, 2.0, 0.0, 20.0, 0.0}, 0},
    {"pointed_z8_m2_x06", {8, 2.0, 0.0, 20.0, 0.6}, 24.0},
};

class FlankProfileTest : public ::testing::TestWithParam<ProfileCase> {};

InspectionGeometry GeometryOf(const ProfileCase& row) {
  InspectionInput input;
  input.teeth = row.gear.teeth;
  input.module = row.gear.module;
  input.helixAngle = row.gear.helixAngle;
  input.pressureAngle = row.gear.pressureAngle;
  input.shift = row.gear.shift;
  input.pinDiameter = row.gear.module * 1.5;
  if (row.tipDiameter != 0) input.tipDiameter = row.tipDiameter;
  return Inspect(input).geometry;
}

TEST_P(FlankProfileTest, LiesOnTheTextbookInvolute) {
  const ProfileCase& row = GetParam();
  const InspectionGeometry geometry = GeometryOf(row);
  const double pitchHalf = std::numbers::pi / std::abs(row.gear.teeth);
  const auto profile = ToothFlankProfile(geometry, 12);
  ASSERT_GE(profile.size(), 13U);
  // Root to tip, one way through the radii.
  EXPECT_DOUBLE_EQ(profile.front().radius, geometry.rootRadius);
  for (std::size_t index = 1; index < profile.size(); ++index) {
    const bool outwards = profile[index].radius > profile[index - 1].radius;
    EXPECT_EQ(outwards, !geometry.internalGear) << index;
  }
  for (const ToothFlankPoint& point : profile) {
    if (point.radius <= construction::BaseRadius(row.gear)) {
      EXPECT_NEAR(point.toothHalfAngle, geometry.toothHalfAngleAtBase, 1e-12) << point.radius;
      continue;
    }
    const double textbook = pitchHalf - construction::FlankAngle(row.gear, point.radius);
    EXPECT_NEAR(point.toothHalfAngle, std::clamp(textbook, 0.0, pitchHalf), 1e-9) << point.radius;
  }
}

INSTANTIATE_TEST_SUITE_P(Gears, FlankProfileTest, ::testing::ValuesIn(kCases),
                         [](const auto& row) { return std::string(row.param.name); });

// z 8, x 0.6: the textbook flank reaches the tooth's centre line (half a
// pitch from the space centre) inside the tip circle of 24; the profile
// ends there, at that radius, with no width left.
TEST(FlankProfilePointedTooth, EndsWhereTheFlanksMeet) {
  const ProfileCase& row = kCases[4];
  const InspectionGeometry geometry = GeometryOf(row);
  const auto profile = ToothFlankProfile(geometry, 4);
  const ToothFlankPoint& end = profile.back();
  EXPECT_LT(end.radius, 12.0);
  EXPECT_NEAR(end.toothHalfAngle, 0, 1e-12);
  EXPECT_NEAR(construction::FlankAngle(row.gear, end.radius), std::numbers::pi / 8, 1e-12);
}

}  // namespace
}  // namespace overpin
