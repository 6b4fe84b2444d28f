#pragma once

#include <cstddef>
#include <string>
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

}  // namespace overpin::cli
