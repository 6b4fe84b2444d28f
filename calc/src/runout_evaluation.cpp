#include "calc/runout_evaluation.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "calc/tooth_readings.h"

namespace overpin {

RunoutEvaluation EvaluateRunout(std::span<const double> readings, std::size_t teeth) {
  RequireOneReadingPerTooth(readings, teeth);
  const auto [lowest, highest] = std::minmax_element(readings.begin(), readings.end());
  RunoutEvaluation evaluation;
  evaluation.runout = *highest - *lowest;
  evaluation.highestSpace = static_cast<std::size_t>(highest - readings.begin()) + 1;
  // The harmonic sums in extended precision, so that many teeth do not add
  // up their rounding.
  const long double count = static_cast<long double>(readings.size());
  long double a = 0;
  long double b = 0;
  for (std::size_t k = 1; k <= readings.size(); ++k) {
    const long double angle =
        2 * std::numbers::pi_v<long double> * static_cast<long double>(k) / count;
    a += readings[k - 1] * std::cos(angle);
    b += readings[k - 1] * std::sin(angle);
  }
  evaluation.eccentricity = static_cast<double>(2 / count * std::hypot(a, b));
  evaluation.eccentricityAngle = static_cast<double>(std::atan2(b, a));
  return evaluation;
}

}  // namespace overpin
