#pragma once

// Runout read at the bench: a dial over a ball or pin laid in each tooth
// space in turn, r_1 ... r_z, in the gear's length unit.
//   F_r = max r - min r
// and the eccentricity of the teeth about the axis from the first
// harmonic of the readings round the gear:
//   a = (2/z) sum r_k cos(2 pi k / z),  b = (2/z) sum r_k sin(2 pi k / z),
//   e = sqrt(a^2 + b^2),
// which alone would give a runout of 2e.

#include <cstddef>
#include <span>

namespace overpin {

struct RunoutEvaluation {
  double runout = 0;        // F_r
  double eccentricity = 0;  // e
  // Where the first harmonic reads highest, atan2(b, a) in radians from
  // the z-th space (space k lies at 2 pi k / z): the direction the teeth
  // are shifted towards.
  double eccentricityAngle = 0;
  std::size_t highestSpace =
      0;  // where the dial reads highest, 1 for the first (the first of equals)
};

// Throws ToothReadingsFailure unless there is one finite reading per tooth
// (`teeth`, at least 2).
RunoutEvaluation EvaluateRunout(std::span<const double> readings, std::size_t teeth);

}  // namespace overpin
