#pragma once

// The inspection's measurement over a ball: the over-pin formula's number,
// kept only where it is the gear's.

#include <optional>

#include "ball_placement.h"
#include "calc/over_pin.h"

namespace overpin {

// The formula's fixed passes start from a value that serves ordinary
// gears; where the ball's centre lies at a high pressure angle they can
// stop away from it, and the number they give is then not the gear's. So
// the formula's measurement is kept only where it agrees, to its four
// decimals, with d_K B + d_p from the ball placed exactly.
struct FormulaOverBall {
  std::optional<double> measurement;  // the formula's, four decimals
  double pinCentreDegrees = 0;        // phi of the placed ball, degrees
};

// Throws CalcFailure where the formula fails, as OverPinMeasurement does.
FormulaOverBall MeasureOverPlacedBall(const GearInput& gear, const BallPlacement& ball);

}  // namespace overpin
