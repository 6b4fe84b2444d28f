#pragma once

// The record of one judged reading, made the same way wherever a reading is
// kept: by the command line's --record and --batch and by the window's
// readings area.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "calc/bench_readings.h"
#include "calc/capability.h"
#include "calc/inspection.h"
#include "calc/reading.h"
#include "records/gear_json.h"
#include "records/record.h"
#include "records/record_store.h"

namespace overpin::records {

// What a record says beside the reading itself, as given (UTF-8); an empty
// text is "not given".
struct ReadingLabels {
  std::optional<std::int64_t> replaces;  // the record this one corrects
  std::string partId;
  std::string lot;
  std::string inspector;
  std::string machine;
  std::string note;
  std::string gearName;  // a name or drawing number
  // Texts the gear's JSON carries beside the calculation's fields, as a gear
  // file holds them: {"drawing_number", "图 12-3"}, {"part_name", "..."}.
  GearTextList gearLabels;
};

// The record of `judged`, a reading of `method` typed as `readingText` on
// the gear of `gear` with `decimalSeparator`: the labels, the gear's texts
// in their portable form, the pin, ball or k the reading was taken over
// (from the judged reading's own inspection), the reading as typed and as a
// number, and every judged value. The store sets the number, time, station
// and program version.
Record RecordOfJudgedReading(const ReadingLabels& labels, const InspectionTexts& gear,
                             ReadingMethod method, const std::string& readingText,
                             const JudgedReading& judged, char32_t decimalSeparator);

// What a record keeps of the bench's readings of a part besides its
// thickness: the runout and pitch lists as typed, each deviation and how it
// was judged (a deviation not judged keeps no verdict), and the verdict
// over them all.
BenchValues BenchValuesOf(const BenchJudgement& judgement, const std::string& runoutText,
                          const std::string& pitchText);

// The judged values a record holds, back in a JudgedReading (its
// inspection left empty): what RecordOfJudgedReading stored of them. Absent
// when the record holds none, as one written by another program may not.
std::optional<JudgedReading> JudgedValuesOf(const Record& record);

// The actual tooth thicknesses and verdicts of `records` that have one, in
// their order, as the capability figures and the control chart read them.
std::vector<CapabilityReading> CapabilityReadingsOf(const std::vector<Record>& records);

// The same of the thicknesses a store reads for them (CurrentThicknesses).
std::vector<CapabilityReading> CapabilityReadingsOfThicknesses(
    const std::vector<JudgedThickness>& thicknesses);

}  // namespace overpin::records
