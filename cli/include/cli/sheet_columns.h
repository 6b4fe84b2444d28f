#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "calc/inspection_fields.h"

namespace overpin::cli {

enum class SheetKind {
  Forward,  // a shift column: compute the measurement
  Inverse,  // a measured column and no shift: compute shift and thickness
};

// Where a sheet's inputs stand, as cell indices.
struct SheetColumns {
  SheetKind kind = SheetKind::Forward;
  std::size_t teeth = 0;
  std::size_t module = 0;
  std::size_t pressureAngle = 0;
  std::size_t helixAngle = 0;
  std::size_t shiftOrMeasured = 0;  // shift for Forward, measured for Inverse
  std::size_t pinDiameter = 0;
};

// Reads the header. Throws CsvError on `line` naming a missing column (with
// the measured column's alternative when the shift is missing) or an input
// column that appears twice.
SheetColumns FindSheetColumns(const std::vector<std::string>& header, std::size_t line);

// The names appended to the header for this kind of sheet.
std::vector<std::string> AppendedColumnNames(SheetKind kind);

// Where an inspection sheet's inputs stand, by InspectionFieldIndex: the
// column headed with the field's key. The required fields of
// kInspectionFields must have a column, and module or diametral_pitch (or
// both, a row then giving one of them); every other column is optional.
struct InspectionColumns {
  std::array<std::optional<std::size_t>, kInspectionFieldCount> fields;
};

// Reads an inspection sheet's header; throws CsvError like FindSheetColumns.
InspectionColumns FindInspectionColumns(const std::vector<std::string>& header, std::size_t line);

// The inspection's result keys, then warnings, error_kind and error. A
// result whose key is also an input's (pin_diameter, tip_diameter,
// root_diameter, span_teeth: the value in force, given or by default) is
// named with "_used" after it, whether or not the sheet has that input, so
// the columns of an output sheet are the same for every input sheet.
std::vector<std::string> InspectionAppendedColumnNames();

// Throws CsvError on `line` when a column of the header has the name of an
// appended column, so that no output sheet has two columns of one name and
// a reader keyed by column name sees every value.
void RequireNoRepeatedColumn(const std::vector<std::string>& header,
                             const std::vector<std::string>& appended, std::size_t line);

}  // namespace overpin::cli
