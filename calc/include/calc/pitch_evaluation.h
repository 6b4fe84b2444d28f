#pragma once

// Pitch read at the bench by the comparative method: a two-probe
// comparator set on one pitch and stepped round the gear reads each pitch
// against it, p_1 ... p_z (p_i the pitch from tooth i to tooth i + 1), in
// the gear's length unit. The evaluation of ISO/TR 10064-1 (= GB/Z
// 18620.1), with the mean of the readings as the true pitch:
//   f_pt,i = p_i - mean p             single pitch deviations
//   f_pt   = max |f_pt,i|             the gear's single pitch deviation
//   F_p,i  = sum_{j <= i} f_pt,j      cumulative deviations (F_p,z = 0)
//   F_p    = max F_p,i - min F_p,i    total cumulative pitch deviation
//   F_pk   = max |sum of f_pt over k consecutive pitches| round the gear
//   f_u    = max |p_i - p_(i-1)| round the gear, the adjacent pitch difference

#include <cstddef>
#include <optional>
#include <span>
#include <vector>

namespace overpin {

struct PitchEvaluation {
  std::vector<double> singleDeviations;      // f_pt,i
  std::vector<double> cumulativeDeviations;  // F_p,i
  double singlePitchDeviation = 0;           // f_pt
  double cumulativePitchDeviation = 0;       // F_p
  std::size_t sectorPitches = 0;             // k
  double sectorPitchDeviation = 0;           // F_pk
  double adjacentPitchDifference = 0;        // f_u
};

// Unless the drawing says otherwise, F_pk is taken over an eighth of the
// circumference (ISO 1328-1:1995, GB/T 10095.1-2008): k = z / 8
// rounded down, and at least 2.
std::size_t DefaultSectorPitches(std::size_t teeth);

// Throws ToothReadingsFailure unless there is one finite reading per tooth
// (`teeth`, at least 2); `sectorPitches`, when given, from 1 to teeth.
PitchEvaluation EvaluatePitch(std::span<const double> readings, std::size_t teeth,
                              std::optional<std::size_t> sectorPitches = std::nullopt);

}  // namespace overpin
