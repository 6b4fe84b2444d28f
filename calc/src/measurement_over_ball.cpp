#include "measurement_over_ball.h"

#include <cmath>
#include <cstdlib>

#include "checked_arithmetic.h"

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

FormulaOverBall MeasureOverPlacedBall(const GearInput& gear, const BallPlacement& ball) {
  FormulaOverBall over;
  over.pinCentreDegrees = Store(ball.pinCentrePressureAngle * 180 / kPi);
  const Extended exact = ball.centreDiameter * OddToothFactor(gear.teeth) + gear.pinDiameter;
  const double formula = OverPinMeasurement(gear);
  if (AgreesToFourDecimals(formula, exact)) over.measurement = formula;
  return over;
}

}  // namespace overpin
