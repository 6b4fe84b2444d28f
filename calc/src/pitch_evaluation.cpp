#include "calc/pitch_evaluation.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "calc/tooth_readings.h"

namespace overpin {
namespace {

// The largest |sum| of `k` consecutive deviations, round the gear.
double LargestSectorSum(const std::vector<long double>& deviations, std::size_t k) {
  const std::size_t count = deviations.size();
  long double largest = 0;
  for (std::size_t first = 0; first < count; ++first) {
    long double sum = 0;
    for (std::size_t step = 0; step < k; ++step) sum += deviations[(first + step) % count];
    largest = std::max(largest, std::fabs(sum));
  }
  return static_cast<double>(largest);
}

double LargestAdjacentDifference(std::span<const double> readings) {
  const std::size_t count = readings.size();
  long double largest = 0;
  for (std::size_t at = 0; at < count; ++at) {
    const long double before = readings[(at + count - 1) % count];
    largest = std::max(largest, std::fabs(readings[at] - before));
  }
  return static_cast<double>(largest);
}

}  // namespace

std::size_t DefaultSectorPitches(std::size_t teeth) { return std::max<std::size_t>(2, teeth / 8); }

PitchEvaluation EvaluatePitch(std::span<const double> readings, std::size_t teeth,
                              std::optional<std::size_t> sectorPitches) {
  RequireOneReadingPerTooth(readings, teeth);
  const std::size_t count = readings.size();
  // Extended precision, so that the deviations sum to zero round the gear
  // as nearly as the readings allow.
  const long double mean =
      std::accumulate(readings.begin(), readings.end(), 0.0L) / static_cast<long double>(count);
  std::vector<long double> deviations(count);
  PitchEvaluation evaluation;
  long double cumulative = 0;
  long double highest = 0;
  long double lowest = 0;
  for (std::size_t at = 0; at < count; ++at) {
    deviations[at] = readings[at] - mean;
    cumulative += deviations[at];
    evaluation.singleDeviations.push_back(static_cast<double>(deviations[at]));
    evaluation.cumulativeDeviations.push_back(static_cast<double>(cumulative));
    highest = std::max(highest, cumulative);
    lowest = std::min(lowest, cumulative);
    evaluation.singlePitchDeviation =
        std::max(evaluation.singlePitchDeviation, static_cast<double>(std::fabs(deviations[at])));
  }
  evaluation.cumulativePitchDeviation = static_cast<double>(highest - lowest);
  evaluation.sectorPitches =
      std::clamp<std::size_t>(sectorPitches.value_or(DefaultSectorPitches(count)), 1, count);
  evaluation.sectorPitchDeviation = LargestSectorSum(deviations, evaluation.sectorPitches);
  evaluation.adjacentPitchDifference = LargestAdjacentDifference(readings);
  return evaluation;
}

}  // namespace overpin
