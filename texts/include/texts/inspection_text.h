#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "calc/inspection.h"

namespace overpin::texts {

// How a message names an input: by its option on the command line
// ("--tip-diameter") or by its column in a sheet ("tip_diameter").
enum class FieldNaming { Option, Column };

// The result keys in the order they are printed and appended to a sheet:
// reference_diameter, base_diameter, tip_diameter, root_diameter,
// tooth_thickness(_max, _min), pin_diameter, ideal_pin_diameter,
// measurement(_max, _min), pin_contact_diameter, span_teeth,
// span(_max, _min), span_contact_diameter, chordal_thickness(_max, _min),
// chordal_height, constant_chord, constant_chord_height.
const std::vector<std::string>& InspectionResultKeys();

// One cell per key, each value written with its ResultPrecision, empty where the result has no such
// value (limits without allowances; span and chords of an internal gear).
void InspectionResultCells(const InspectionResult& result, char32_t decimalSeparator,
                           std::vector<std::string>& cells);

// A plain sentence for a failed check, without a closing full stop:
//   BallBelowTip -> "the ball does not reach past the tip circle, so the
//   measuring faces would rest on the tips rather than on the balls"
std::string_view InspectionCheckText(InspectionCheck check);

// One sentence saying which input is wrong and why, limits written with
// `decimalSeparator`. A number text that does not parse keeps the
// calculator's message after the field's name:
//   "--pins: 'x' is 不是一个有效的浮点值."
//   "--upper-allowance: must not be below the lower allowance -0.05"
// An arithmetic failure of the whole calculation is the calculator's
// message alone, as the window shows it.
std::string InspectionFailureText(const InspectionFailure& failure, char32_t decimalSeparator,
                                  FieldNaming naming);

// The same without the field's name: what is wrong with it.
std::string InspectionProblemText(const InspectionFailure& failure, char32_t decimalSeparator,
                                  FieldNaming naming);

// "not computed: <key>: " and the failure text of its cause:
//   "not computed: measurement_min: lower_allowance: 无效的浮点值指针操作."
//   "not computed: span: --span-teeth: must be at least 1"
std::string UnavailableValueText(const UnavailableValue& missing, char32_t decimalSeparator,
                                 FieldNaming naming);

// The value's key and what the note says of it:
//   "measurement_max: measured over the ball placed exactly: the over-pin
//   formula's fixed passes do not reach the pressure angle of the ball's
//   centre, 46.7986 degrees"
std::string InspectionNoteText(const InspectionNote& note, char32_t decimalSeparator);

// Bad input (exit status 2) rather than a gear these inputs cannot be
// inspected as (arithmetic, no ideal ball, no owned pin that passes: 1).
bool IsInputProblem(InspectionProblem problem);

}  // namespace overpin::texts
