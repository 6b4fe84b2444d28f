#pragma once

#include <optional>

#include "calc/inspection.h"

namespace overpin {

// Throws InspectionFailure for the first input, in the order of
// InspectionInput's members, that describes no gear or no measuring setup:
// the conditions listed with InspectionProblem. The tip and root diameters
// are compared once the defaults stand in for those not given.
void RequireValidInspectionInput(const InspectionInput& input);

// Why the span teeth given cannot be used (below 1, not below |z|, or an
// internal gear), if they cannot. Only the span depends on them, so this is
// no reason to refuse the inspection.
std::optional<InspectionFailure> SpanTeethProblem(const InspectionInput& input);

// Throws TipInsideRoot when the tip circle is not beyond the root circle
// (signed: d_a > d_f for both kinds of gear). The field is the tip diameter
// when it was given, else the root diameter; the limit is the other one.
void RequireTipBeyondRoot(const InspectionInput& input, double tipDiameter, double rootDiameter);

}  // namespace overpin
