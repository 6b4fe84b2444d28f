#include "calc/shift_from_measurement.h"

#include <cmath>
#include <numbers>

#include "calc/calc_failure.h"
#include "calc/domain_failure.h"
#include "gear_model.h"
#include "transverse_geometry.h"

namespace overpin {
namespace {

void RequirePositivePin(double pinDiameter) {
  if (!(pinDiameter > 0 && std::isfinite(pinDiameter))) {
    throw DomainFailure(DomainProblem::PinNotPositive);
  }
}

// The pins' centres reach the base circle at M = d_b B + d_p; an external
// gear's value must lie above it, an internal gear's (negative) below it.
[[noreturn]] void ThrowOutOfReach(const TransverseGeometry& geometry, double pinDiameter) {
  const double limit = geometry.baseDiameter * geometry.oddToothFactor + pinDiameter;
  throw DomainFailure(
      geometry.teeth > 0 ? DomainProblem::MeasurementTooSmall : DomainProblem::MeasurementTooLarge,
      limit);
}

[[noreturn]] void ThrowBeyondFormula(double pinCentreAngle) {
  throw DomainFailure(DomainProblem::BeyondFormula, pinCentreAngle * 180 / std::numbers::pi);
}

double ShiftFromPinCentreInvolute(const TransverseGeometry& geometry, double pinInvolute,
                                  double pinDiameter) {
  const double shiftTerm =
      pinInvolute - PinInvoluteTerm(geometry, pinDiameter) - InvoluteWithoutPin(geometry, 0);
  return shiftTerm * geometry.teeth / (2 * geometry.tanNormalPressure);
}

// Half a unit of the fourth decimal, widened by a few ulps so that a
// measured value with more decimals that ties on the rounding still passes.
bool ReproducesToFourDecimals(double computed, double measurement) {
  return std::abs(computed - measurement) <= 0.5e-4 + 1e-12 * std::abs(measurement);
}

void RequireFormulaReproduces(GearInput gear, double shift, double measurement,
                              double pinCentreAngle) {
  gear.shift = shift;
  try {
    if (ReproducesToFourDecimals(OverPinMeasurement(gear), measurement)) {
      return;
    }
  } catch (const CalcFailure&) {
    // Falls through: a failure and a wrong value mean the same to the user.
  }
  ThrowBeyondFormula(pinCentreAngle);
}

}  // namespace

ProfileShift ShiftFromMeasurement(const GearInput& gear, double measurement) {
  const TransverseGeometry geometry = TransverseGeometryOf(gear);
  RequirePositivePin(gear.pinDiameter);
  const double cosPinCentre =
      geometry.baseDiameter * geometry.oddToothFactor / (measurement - gear.pinDiameter);
  // Also rejects a measured value equal to the pin diameter (an infinite
  // quotient) and one on the wrong side of it (a negative quotient).
  if (!(cosPinCentre > 0 && cosPinCentre < 1)) {
    ThrowOutOfReach(geometry, gear.pinDiameter);
  }
  const double pinCentreAngle = std::acos(cosPinCentre);
  const double shift =
      ShiftFromPinCentreInvolute(geometry, Involute(pinCentreAngle), gear.pinDiameter);
  RequireFormulaReproduces(gear, shift, measurement, pinCentreAngle);
  return {shift, gear_model::NormalToothThickness(gear.module, shift, geometry.tanNormalPressure)};
}

}  // namespace overpin
