#pragma once

#include "calc/calc_failure.h"
#include "calc/inspection.h"

namespace overpin {

// Runs `step`; a CalcFailure it throws leaves as an InspectionFailure that
// names `field` and says `problem` (NumberText for a text that is no
// number, Arithmetic for a step of the calculation).
template <typename Step>
auto NamingField(InspectionField field, InspectionProblem problem, Step step) {
  try {
    return step();
  } catch (const CalcFailure& failure) {
    throw InspectionFailure(field, problem, failure);
  }
}

}  // namespace overpin
