#pragma once

// A deviation read at the bench (runout, pitch, radial composite) judged
// against the tolerance the drawing's accuracy code gives it: accepted
// within the tolerance, the tolerance itself included, rejected beyond.
// The deviation is compared in micrometres to 0.1 µm, the finest the
// standard's tables state, so that a deviation equal to its tolerance is
// never rejected for the last bit of a double. A deviation with no
// tolerance is left unjudged, with the reason.

#include <optional>

#include "calc/accuracy_code.h"
#include "calc/gear_tolerance.h"

namespace overpin {

enum class DeviationVerdict { Accept, Reject, Unjudged };

// Why a deviation has no tolerance.
enum class NoToleranceBecause {
  NoAccuracyCode,  // the gear has no accuracy code
  OldCode,         // GB 10095-88 gives its tolerances in tables, not formulas
  NotGraded,       // the code gives this characteristic no grade
  NotDefined,      // the code's edition defines no such tolerance (2013: runout)
  OutsideScope,    // the gear lies outside the tables' ranges: see outsideScope
};

struct JudgedDeviation {
  double value = 0;                 // the gear's length unit
  std::optional<double> tolerance;  // µm, as the standard rounds it
  DeviationVerdict verdict = DeviationVerdict::Unjudged;
  std::optional<NoToleranceBecause> noTolerance;
  std::optional<ToleranceFailure> outsideScope;
};

// `value` (a magnitude, or a signed single pitch deviation judged by its
// size) in the gear's unit, `millimetresPerUnit` mm each (25.4 in inches).
JudgedDeviation JudgeDeviation(double value, GearTolerance tolerance,
                               const std::optional<ReadAccuracyCode>& code,
                               const ToleranceGear& gear, double millimetresPerUnit = 1);

}  // namespace overpin
