#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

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

// Where an inspection sheet's inputs stand. The gear's teeth,
// pressure_angle, helix_angle and shift are required, and module or
// diametral_pitch (or both, a row then giving one of them); every other
// input column is optional.
struct InspectionColumns {
  std::size_t teeth = 0;
  std::size_t pressureAngle = 0;
  std::size_t helixAngle = 0;
  std::size_t shift = 0;
  std::optional<std::size_t> module;
  std::optional<std::size_t> diametralPitch;
  std::optional<std::size_t> pinDiameter;
  std::optional<std::size_t> pins;
  std::optional<std::size_t> tipDiameter;
  std::optional<std::size_t> rootDiameter;
  std::optional<std::size_t> faceWidth;
  std::optional<std::size_t> spanTeeth;
  std::optional<std::size_t> upperAllowance;
  std::optional<std::size_t> lowerAllowance;
};

// Reads an inspection sheet's header; throws CsvError like FindSheetColumns.
InspectionColumns FindInspectionColumns(const std::vector<std::string>& header, std::size_t line);

// Where an optional column stands; throws CsvError on `line` when it
// appears twice.
std::optional<std::size_t> FindOptionalColumn(const std::vector<std::string>& header,
                                              std::string_view name, std::size_t line);

// The inspection's result keys, then warnings, error_kind and error.
std::vector<std::string> InspectionAppendedColumnNames();

}  // namespace overpin::cli
