#pragma once

#include <string>
#include <vector>

#include "calc/accuracy_code.h"
#include "calc/gear_tolerance.h"

namespace overpin::texts {

// The tolerances of a drawing's accuracy code as `overpin-cli
// --tolerances` prints them, each line ending in '\n':
//   standard: GB/T 10095.1-2008
//   grade: 7
//   single_pitch: 12
//   cumulative_pitch: 38
//   ...
// one "key: value" line per tolerance in micrometres as the standard
// rounds it (the edition defines it, the code gives it a grade and the
// values it needs are given), then one "not computed: key: why" line per
// tolerance the edition has no value for at these sizes. A code with a
// grade per characteristic says them all: "grade: 7 (pitch), 6 (profile,
// helix)".
struct ToleranceLines {
  std::string text;
  bool allComputed = true;
};
ToleranceLines ToleranceText(const AccuracyCode& code, const ToleranceGear& gear,
                             char32_t decimalSeparator);
// The same of the tolerances already computed (an inspection's).
ToleranceLines ToleranceText(const AccuracyCode& code, const std::vector<GradedTolerance>& graded,
                             char32_t decimalSeparator);

// Why a value is outside the edition's scope, after the tolerance's key:
//   "the reference diameter 12000 lies outside 5 to 10000 mm"
std::string ToleranceFailureText(const ToleranceFailure& failure, char32_t decimalSeparator);

// Why a text is not an accuracy code, e.g. for "7 GB/T 10095.1":
//   "GB/T 10095.1 without its year could be GB/T 10095.1-2008 (ISO
//   1328-1:1995, grades 0 to 12) or GB/T 10095.1-2022 (ISO 1328-1:2013,
//   classes 1 to 11): write the year"
std::string AccuracyCodeFailureText(const AccuracyCodeFailure& failure);

}  // namespace overpin::texts
