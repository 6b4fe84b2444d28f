#pragma once

#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

#include "calc/inspection.h"
#include "cli/reading_text.h"

namespace overpin::cli {

// A command line that does not say what to do: unknown or repeated options,
// a missing value or gear input, options that do not go together.
class UsageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

enum class Mode {
  Forward,     // the measurement over pins of one gear
  Inverse,     // --measured: shift and tooth thickness from a measured value
  SuggestPin,  // --suggest-pin: the ideal pin and the measurement over it
  Inspect,     // --inspect: the tooth-thickness inspection of one gear
  Batch,       // --batch FILE: a whole sheet (with --inspect: of inspections)
  Records,     // --records: the kept records as a sheet
  Capability,  // --capability: the statistics of one gear's records
  Help,
  Version,
};

// What --record keeps with each judged reading, and which records
// --records and --capability read. Empty texts are "not given".
struct RecordOptions {
  bool store = false;    // --record
  std::string database;  // --db: "" is the station's own file
  std::string part;      // --part (required with --record of one gear)
  std::string lot;
  std::string inspector;
  std::string machine;
  std::string note;
  std::string gearName;  // --gear-name: a name or drawing number
  std::string replaces;  // --replaces N: the record this one corrects
  std::string since;     // --since DATE, for --records and --capability
  bool history = false;  // --history: the replaced records too
};

// The gear values stay texts: they are converted later exactly as the
// window converts its fields, so that a bad number fails the same way.
struct CommandLine {
  Mode mode = Mode::Forward;
  // Every gear option's text, in the form the inspection takes them: a
  // single-gear mode reads the ones it needs, --inspect all of them.
  InspectionTexts gear;
  std::string measured;
  std::string reportPath;     // --report FILE: the inspection's or the lot's report as a PDF
  std::string drawingNumber;  // --drawing-number: the part's, for the report
  std::string partName;       // --part-name: the part's, for the report
  bool inspectSheet = false;  // --batch with --inspect
  std::string batchPath;      // "-" for standard input
  std::optional<char32_t> decimalSeparator;
  std::optional<char> delimiter;

  // With --inspect: --measured-span V or --measured-chordal V, and the one
  // reading to judge (from these or --measured).
  std::string measuredSpan;
  std::string measuredChordal;
  std::optional<MeasuredReading> reading;
  RecordOptions records;
};

// Parses the arguments after the program name. Options take their value as
// the next argument or after "=" (--teeth=20); the next argument is taken
// as the value even when it starts with "-", so --shift -0.1 works. --help
// or --version anywhere wins over everything else. --diametral-pitch stands
// in for --module in every mode. The inspection's options (--pins,
// --tip-diameter, --root-diameter, --face-width, --span-teeth,
// --upper-allowance, --lower-allowance, --measured-span, --measured-chordal)
// go only with --inspect, and --pins not with --pin. With --inspect, one of
// --measured, --measured-span and --measured-chordal is the reading to
// judge. --report FILE (a non-empty path) goes only with --inspect of one
// gear, or with --records (then not with --part, --history or --delimiter);
// with --inspect it takes --drawing-number and --part-name, which go with
// nothing else, and --inspector.
// --record (with --inspect and a reading, or --batch --inspect) stores each
// judged reading: one gear needs --part and takes --lot, --inspector,
// --machine, --note, --gear-name, --replaces N; a sheet takes --gear-name and
// --machine for every row and its part, lot, inspector and note columns.
// --db goes with --record, --records and --capability. --records takes the
// filters --gear-name, --part, --lot, --since and --history; --capability
// needs --gear-name and takes --lot and --since. Throws UsageError.
//   --decimal-separator: exactly one UTF-8 character, not a digit, sign,
//     space, E or e.
//   --delimiter: one ASCII character other than a quote, CR or LF; only
//     with --batch.
CommandLine ParseCommandLine(std::span<const std::string_view> arguments);

}  // namespace overpin::cli
