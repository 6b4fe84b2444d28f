#pragma once

#include <istream>
#include <ostream>

#include "cli/command_line.h"
#include "records/record_store.h"

namespace overpin::cli {

// What --record keeps of an inspection sheet's judged rows: every row's
// part, lot, inspector and note columns with the options' gear name and
// machine.
struct SheetRecording {
  records::RecordStore* store = nullptr;
  RecordOptions options;
};

struct SheetFormat {
  char delimiter = ',';
  char32_t decimalSeparator = U'.';
  bool inspection = false;                    // rows are tooth-thickness inspections
  const SheetRecording* recording = nullptr;  // --record: keep the judged rows
};

enum class BatchOutcome {
  AllComputed = 0,   // every row has a result
  SomeFailed = 1,    // at least one row carries an error instead
  Unreadable = 2,    // the input is not CSV or lacks a column
  OutputFailed = 3,  // a write to the output failed; the sheet stopped there
};

// What is said on standard error when the output cannot be written.
inline constexpr const char* kOutputFailedMessage =
    "overpin-cli: the output could not be written (disk full or pipe closed?)";

// Computes a whole inspection sheet, one row at a time, in constant memory.
//
// The header names the columns teeth, module, pressure_angle, helix_angle,
// shift and pin_diameter, in any order; other columns are carried through
// unchanged. The output is the same CSV with measurement, error_kind and
// error appended. When the header has no shift column but a measured one,
// each row's measured value is turned back into shift and tooth_thickness
// instead, appended before error_kind and error. Header names match
// exactly; a UTF-8 byte order mark before the first is ignored.
//
// A failing row gets its failure's kind (EConvertError, EZeroDivide,
// EInvalidOp, EOverflow, or EDomainError for a measured value no gear of its
// inputs gives) and message, and the sheet goes on. Input that is not CSV,
// a row with the wrong number of cells, a cell longer than the reader's cap,
// or a missing column stops the sheet: "line N: problem" goes to `errors`,
// and the rows already written stay whole. A failed write to `output` stops
// the sheet at once (no further row is computed) with OutputFailed.
//
// An inspection sheet (format.inspection) reads the columns named in
// FindInspectionColumns and appends every result of the inspection, then
// warnings (the failed checks' sentences joined by "; "), error_kind and
// error. With any of the columns measured, measured_span and
// measured_chordal, the judged keys (JudgedReadingKeys) come after the
// results: filled for a row with one reading, empty for a row without; a
// row with two readings fails with EInputError, a reading no gear of the
// row gives with EDomainError. A row that cannot be inspected gets the calculator's kind for a
// number text or arithmetic failure, EInputError for an input that is out
// of place, or EDomainError when no ball can measure the gear, and a
// sentence naming the column.
BatchOutcome RunBatch(std::istream& sheet, std::ostream& output, std::ostream& errors,
                      const SheetFormat& format);

}  // namespace overpin::cli
