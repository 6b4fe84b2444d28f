#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "calc/inspection.h"
#include "cli/reading_text.h"

namespace overpin::cli {

// Where an inspection sheet's readings stand: the optional columns
// measured, measured_span and measured_chordal, by ReadingMethod.
struct ReadingColumns {
  std::array<std::optional<std::size_t>, 3> byMethod;

  bool Any() const;
};

// Reads the header; throws CsvError on `line` for a column that appears twice.
ReadingColumns FindReadingColumns(const std::vector<std::string>& header, std::size_t line);

// A row that gives more than one reading: what() names both columns.
class ReadingConflict : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The row's reading: none when every reading cell is empty. Throws
// ReadingConflict when two or more are filled.
std::optional<MeasuredReading> ReadingOfRow(const std::vector<std::string>& row,
                                            const ReadingColumns& columns);

// One row's inspection and, with a reading, its judgement (whose own
// `inspection` is left empty: it is the one beside it).
struct RowInspection {
  InspectionResult inspection;
  std::optional<JudgedReading> judged;
};

// The result cells of one row into `cells`: the inspection's, then, when the
// sheet has reading columns, the judged ones (empty for a row without a
// reading). Throws as InspectFromTexts and JudgeReadingFromTexts do.
RowInspection InspectRowCells(const InspectionTexts& texts,
                              const std::optional<MeasuredReading>& reading,
                              const ReadingColumns& columns, char32_t decimalSeparator,
                              std::vector<std::string>& cells);

// The inspection's result columns and, with reading columns, the judged ones.
std::size_t ResultColumnCount(const ReadingColumns& columns);

// InspectionAppendedColumnNames with the judged keys after the results when
// the sheet has reading columns.
std::vector<std::string> InspectionAppendedColumnNames(const ReadingColumns& columns);

}  // namespace overpin::cli
