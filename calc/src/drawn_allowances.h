#pragma once

#include <optional>

#include "calc/inspection.h"

namespace overpin {

// The allowances the drawing gives in place of typed ones: by the
// thickness letters (typed, else those of an old accuracy code) times the
// single pitch tolerance, or by the backlash of the pair; none when its
// inputs are not given. Given one way, the allowances cannot be given
// another. Throws InspectionFailure.
std::optional<DrawnAllowances> AllowancesFromDrawing(const InspectionInput& input);

// Refuses allowances given more than one way (typed, by the letters, by
// the backlash) before anything else is asked of them: "give both
// allowances" would mislead one who meant the drawing's.
void RequireOneWayOfAllowances(const InspectionInput& input);

}  // namespace overpin
