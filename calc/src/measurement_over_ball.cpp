#include "measurement_over_ball.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "checked_arithmetic.h"
#include "four_decimal_rounding.h"
#include "gear_model.h"

namespace overpin {

using namespace checked;

namespace {

// B = cos(90 degrees / z) for an odd number of teeth, else 1.
Extended OddToothFactor(std::int32_t teeth) {
  if (teeth % 2 == 0) return 1;
  return std::cos(Divide(kHalfPi, Extended{static_cast<double>(std::abs(teeth))}));
}

// Within half a unit of the fourth decimal, widened by a few ulps for an
// exact value that lies on a rounding boundary.
bool AgreesToFourDecimals(double formula, Extended exact) {
  return std::fabs(formula - exact) <= 0.5e-4L + 1e-12L * std::fabs(exact);
}

}  // namespace

BallMeasurement MeasureOverPlacedBall(const GearInput& gear, const BallPlacement& ball) {
  BallMeasurement over;
  over.pinCentreDegrees = Store(ball.pinCentrePressureAngle * 180 / kPi);
  const Extended exact = ball.centreDiameter * OddToothFactor(gear.teeth) + gear.pinDiameter;
  try {
    const double formula = OverPinMeasurement(gear);
    if (AgreesToFourDecimals(formula, exact)) {
      over.value = formula;
      return over;
    }
  } catch (const CalcFailure&) {
    // A ball with a place that the passes fail on is missed as surely as
    // one they stop away from.
  }
  over.value = RoundToFourDecimals(Store(exact));
  over.placed = true;
  return over;
}

double ShiftOfPlacedBallReading(const InspectedGear& gear, double pinDiameter, double reading) {
  const Extended cosPinCentre =
      Divide(gear.baseDiameter * OddToothFactor(static_cast<std::int32_t>(gear.teeth)),
             reading - Extended{pinDiameter});
  if (!(cosPinCentre > 0 && cosPinCentre < 1)) Fail(FailureKind::EInvalidOp);
  const Extended pinCentre = std::acos(cosPinCentre);
  const Extended involute = std::tan(pinCentre) - pinCentre;
  const Extended shiftTerm =
      involute -
      gear_model::BallInvoluteTerm(pinDiameter, gear.baseDiameter, gear.cosBaseHelix, Divide) -
      gear_model::InvoluteWithoutBall(gear.invTransverse, gear.teeth, 0, gear.tanNormal, Divide);
  return Store(Divide(shiftTerm * gear.teeth, 2 * gear.tanNormal));
}

}  // namespace overpin
