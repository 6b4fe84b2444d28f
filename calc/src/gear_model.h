#pragma once

// The formulas of the gear that every calculation shares, written once and
// evaluated in the caller's precision (`Real`: double for the inverse
// calculations, long double for the inspection). The over-pin formula keeps
// its own fixed steps, whose order decides its digits and failures.

#include <cmath>
#include <numbers>

namespace overpin::gear_model {

// Where the inputs describe a gear: the teeth not 0, a finite module above
// 0, |beta| < 90 degrees and 0 < alpha_n < 90 degrees. The calculator's
// inverse calculations and the inspection both check these; the
// comparisons are written so that a NaN lies outside.
inline constexpr double kLeastModule = 0;         // exclusive
inline constexpr double kHelixAngleBound = 90;    // exclusive, either sign
inline constexpr double kLeastPressureAngle = 0;  // exclusive
inline constexpr double kMostPressureAngle = 90;  // exclusive

inline bool IsGearModule(double module) { return module > kLeastModule && std::isfinite(module); }

inline bool IsGearHelixAngle(double degrees) { return std::fabs(degrees) < kHelixAngleBound; }

inline bool IsGearPressureAngle(double degrees) {
  return degrees > kLeastPressureAngle && degrees < kMostPressureAngle;
}

// s_n / m_n = pi/2 + 2 x tan alpha_n: the normal tooth thickness on the
// reference circle in modules; divided by z it is half the tooth's angle
// there, on the virtual gear z_v the chordal thickness's half angle.
template <typename Real>
Real ThicknessInModules(double shift, Real tanNormal) {
  return std::numbers::pi_v<Real> / 2 + 2 * shift * tanNormal;
}

// s_n = m_n (pi/2 + 2 x tan alpha_n).
template <typename Real>
Real NormalToothThickness(Real module, double shift, Real tanNormal) {
  return module * ThicknessInModules(shift, tanNormal);
}

// sin beta_b = |sin beta cos alpha_n| (the base helix angle taken
// positive), and cos beta_b from it, which keeps beta_b exact for a spur
// gear (cos 1, sin 0).
template <typename Real>
Real SinBaseHelix(Real sinHelix, Real cosNormal) {
  return std::fabs(sinHelix * cosNormal);
}

template <typename Real>
Real CosBaseHelix(Real sinBaseHelix) {
  return std::sqrt((1 - sinBaseHelix) * (1 + sinBaseHelix));
}

// The pin-centre equation of the over-pin formula,
//   inv phi = d_p / (d_b cos beta_b) + inv alpha_t - (pi/2) / z + 2 x tan alpha_n / z,
// in two terms: the ball's, and the gear's without it. `divide` is the
// caller's division (checked or plain). OverPinMeasurement keeps its own
// fixed steps of the same equation.
template <typename Real, typename Divide>
Real BallInvoluteTerm(double pinDiameter, Real baseDiameter, Real cosBaseHelix, Divide divide) {
  return divide(pinDiameter, baseDiameter * cosBaseHelix);
}

template <typename Real, typename Divide>
Real InvoluteWithoutBall(Real invTransverse, Real teeth, double shift, Real tanNormal,
                         Divide divide) {
  return invTransverse - divide(std::numbers::pi_v<Real> / 2, teeth) +
         divide(2 * shift * tanNormal, teeth);
}

}  // namespace overpin::gear_model
