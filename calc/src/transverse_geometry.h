#pragma once

#include "calc/over_pin.h"

namespace overpin {

// The transverse-plane quantities of a gear that the inverse calculations
// share, in plain <cmath> arithmetic (OverPinMeasurement keeps its own
// checked steps, whose order decides its digits and failures). Lengths keep
// the sign of the number of teeth, so an internal gear (negative teeth) has
// a negative base diameter, as in the over-pin formula.
struct TransverseGeometry {
  double teeth = 0;                  // z
  double normalModule = 0;           // m_n
  double tanNormalPressure = 0;      // tan alpha_n
  double transversePressure = 0;     // alpha_t, radians
  double tanTransversePressure = 0;  // tan alpha_t
  double baseDiameter = 0;           // d_b = z m_n cos alpha_t / cos beta
  double cosBaseHelix = 0;           // cos beta_b, see gear_model::CosBaseHelix
  double oddToothFactor = 1;         // B: cos(90 deg / z) for odd z, else 1
};

// Throws DomainFailure naming the input when the teeth are 0, the module
// is not positive, or an angle leaves the range where the gear exists:
// helix angle in (-90, 90) degrees, pressure angle in (0, 90) degrees.
TransverseGeometry TransverseGeometryOf(const GearInput& gear);

// The involute equation of the pin centre without its pin term:
// inv alpha_t - (pi/2)/z + 2 x tan alpha_n / z.
double InvoluteWithoutPin(const TransverseGeometry& geometry, double shift);

// The pin term of that equation, d_p / (z m_n cos alpha_n), written with the
// identity z m_n cos alpha_n = d_b cos beta_b.
double PinInvoluteTerm(const TransverseGeometry& geometry, double pinDiameter);

// Involute function: tan(angle) - angle.
double Involute(double angle);

}  // namespace overpin
