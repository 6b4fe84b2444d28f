#pragma once

#include <optional>

#include "calc/inspection.h"
#include "calc/reading.h"
#include "inspected_gear.h"
#include "measurement_over_ball.h"

namespace overpin {

// A gear already inspected: its inputs, its quantities and its figures.
struct InspectedReadingGear {
  const InspectionInput& input;
  const InspectedGear& gear;
  const InspectionResult& inspection;
};

// The effective profile shift x_E whose `method` reading is `reading`
// (finite), unrounded. The tooth must exist on the reference circle,
// 0 < s_n < pi m_n; any other reading throws ReadingFailure.
double ShiftOfReading(const InspectedReadingGear& gear, ReadingMethod method, double reading);

// M over the inspection's ball on teeth of this shift, as the inspection
// measures it (MeasureOverPlacedBall), or nothing where the ball finds no
// place on them or its value fails.
std::optional<BallMeasurement> MeasurementOverBall(const InspectedReadingGear& gear, double shift);

}  // namespace overpin
