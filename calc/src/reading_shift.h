#pragma once

#include <optional>

#include "calc/inspection.h"
#include "calc/reading.h"
#include "inspected_gear.h"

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

// M over the inspection's ball on teeth of this shift (four decimals), or
// nothing where the over-pin formula fails for them or cannot measure them.
std::optional<double> MeasurementOverBall(const InspectedReadingGear& gear, double shift);

}  // namespace overpin
