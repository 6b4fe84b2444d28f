#pragma once

// The inspection's measurement over a ball: the over-pin formula's number
// where it is the gear's, else the number of the ball placed exactly.

#include "ball_placement.h"
#include "calc/over_pin.h"
#include "inspected_gear.h"

namespace overpin {

// The formula's fixed passes start from a value that serves ordinary
// gears; where the ball's centre lies at a high pressure angle they can
// fail, or stop away from it, and the number they give is then not the
// gear's. The formula's measurement is kept where it agrees, to its four
// decimals, with d_K B + d_p from the ball placed exactly, so that the
// inspection prints what the calculator window prints wherever it can;
// elsewhere that exact value stands, rounded as the formula rounds.
struct BallMeasurement {
  double value = 0;             // four decimals
  bool placed = false;          // the placed ball's value, not the formula's
  double pinCentreDegrees = 0;  // phi of the placed ball, degrees
};

// Throws CalcFailure only where the placed ball's own value fails.
BallMeasurement MeasureOverPlacedBall(const GearInput& gear, const BallPlacement& ball);

// The shift whose placed ball measures `reading` (d_K B + d_p solved for
// x through the pin-centre equation), unrounded: where the formula's
// passes cannot reproduce a reading, its own inverse cannot find the teeth
// either. The reading must put the ball's centre outside the base circle.
double ShiftOfPlacedBallReading(const InspectedGear& gear, double pinDiameter, double reading);

}  // namespace overpin
