#pragma once

// The formulas of the gear that every calculation shares, written once and
// evaluated in the caller's precision (`Real`: double for the inverse
// calculations, long double for the inspection). The over-pin formula keeps
// its own fixed steps, whose order decides its digits and failures.

#include <cmath>
#include <numbers>

namespace overpin::gear_model {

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

}  // namespace overpin::gear_model
