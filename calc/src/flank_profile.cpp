#include "calc/flank_profile.h"

#include <algorithm>
#include <cstddef>
#include <numbers>

namespace overpin {
namespace {

double PitchHalfAngle(const InspectionGeometry& geometry) {
  return std::numbers::pi / geometry.teethCount;
}

// The radius between `from` and `to` at which the flank's angle reaches
// `target`; the involute's angle changes monotonically with the radius, so
// halving the interval 64 times leaves it below a double's resolution.
double RadiusWhereFlankAngleIs(const InspectionGeometry& geometry, double from, double to,
                               double target) {
  const bool belowAtFrom = FlankAngleAt(geometry, from) < target;
  for (int step = 0; step < 64; ++step) {
    const double middle = (from + to) / 2;
    ((FlankAngleAt(geometry, middle) < target) == belowAtFrom ? from : to) = middle;
  }
  return (from + to) / 2;
}

double ToothHalfAngleAt(const InspectionGeometry& geometry, double radius) {
  const double pitchHalf = PitchHalfAngle(geometry);
  const double half = radius < geometry.baseRadius ? geometry.toothHalfAngleAtBase
                                                   : pitchHalf - FlankAngleAt(geometry, radius);
  return std::clamp(half, 0.0, pitchHalf);
}

}  // namespace

std::vector<ToothFlankPoint> ToothFlankProfile(const InspectionGeometry& geometry, int samples) {
  const double base = geometry.baseRadius;
  const double pitchHalf = PitchHalfAngle(geometry);
  double root = geometry.rootRadius;
  double tip = geometry.tipRadius;
  // An external tooth's flank meets its mirror where the flank's angle from
  // the space centre reaches half a pitch; an internal space closes where
  // it reaches zero.
  if (!geometry.internalGear && tip > base && FlankAngleAt(geometry, tip) > pitchHalf) {
    tip = RadiusWhereFlankAngleIs(geometry, std::max(root, base), tip, pitchHalf);
  }
  if (geometry.internalGear && root > base && FlankAngleAt(geometry, root) < 0) {
    root = RadiusWhereFlankAngleIs(geometry, std::max(tip, base), root, 0);
  }
  const int steps = std::max(samples, 1);
  std::vector<ToothFlankPoint> profile;
  profile.reserve(static_cast<std::size_t>(steps) + 3);
  const auto add = [&](double radius) {
    profile.push_back({radius, ToothHalfAngleAt(geometry, radius)});
  };
  if (root < base) add(root);
  if (std::max(root, tip) > base) {
    const double from = std::max(root, base);
    const double to = std::max(tip, base);
    for (int step = 0; step <= steps; ++step) add(from + (to - from) * step / steps);
  }
  if (tip < base) add(tip);
  return profile;
}

}  // namespace overpin
