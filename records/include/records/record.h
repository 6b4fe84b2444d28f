#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "calc/reading_kind.h"

namespace overpin::records {

// What the bench read of a part besides its thickness, and how each
// deviation was judged against the gear's accuracy code: accept, reject or
// absent (not judged). A list is kept as typed, one reading per tooth;
// everything is absent or empty where it was not read. Lengths are in the
// gear's unit.
struct BenchValues {
  std::string runoutReadings;
  std::optional<double> runoutDeviation;  // F_r
  std::optional<Verdict> runoutVerdict;
  std::optional<double> eccentricity;
  std::string pitchReadings;
  std::optional<std::int64_t> sectorPitches;   // the k of F_pk
  std::optional<double> singlePitchDeviation;  // f_pt
  std::optional<Verdict> singlePitchVerdict;
  std::optional<double> cumulativePitchDeviation;  // F_p
  std::optional<Verdict> cumulativePitchVerdict;
  std::optional<double> sectorPitchDeviation;  // F_pk
  std::optional<Verdict> sectorPitchVerdict;
  std::optional<double> adjacentPitchDifference;
  std::optional<double> radialCompositeTotalDeviation;  // F_i''
  std::optional<Verdict> radialCompositeTotalVerdict;
  std::optional<double> radialCompositeToothDeviation;  // f_i''
  std::optional<Verdict> radialCompositeToothVerdict;
  // Over everything the bench judged of the part (thickness not included).
  std::optional<Verdict> benchVerdict;

  friend bool operator==(const BenchValues&, const BenchValues&) = default;
};

// One judged reading as it is kept. Texts are UTF-8; an empty optional text
// (lot, inspector, machine, note) is simply absent. The values are plain
// numbers so that this module knows nothing of how they were judged.
struct Record {
  // Given by the database when the record is stored; 0 before.
  std::int64_t number = 0;
  // The record this one corrects.
  std::optional<std::int64_t> replaces;

  std::string partId;  // the serial; required
  std::string lot;
  std::string inspector;
  std::string machine;
  std::string note;

  std::string gearName;   // a name or drawing number
  std::string gearTexts;  // the gear as typed: the JSON object of a gear file

  ReadingMethod method = ReadingMethod::OverBalls;
  std::string measuringElement;  // the pin or ball diameter, or the k, as typed
  std::string readingText;       // the reading as typed
  double readingValue = 0;

  std::optional<double> actualToothThickness;
  std::optional<double> actualAllowance;
  std::optional<double> actualShift;
  std::optional<Verdict> verdict;
  std::optional<double> infeedCorrection;
  std::optional<double> equivalentMeasurement;
  std::optional<double> equivalentSpan;
  std::optional<double> equivalentChordalThickness;

  // What the bench read of the part besides the thickness.
  BenchValues bench;

  // Set by the store when the record is stored, whatever the caller put here:
  // the UTC time as ISO 8601 ("2026-12-16T06:10:59.123Z"), the host name and
  // the program's version.
  std::string takenAt;
  std::string station;
  std::string programVersion;

  // Filled in by a listing of the whole history: the record that corrects
  // this one, if any. Never stored.
  std::optional<std::int64_t> replacedBy;

  friend bool operator==(const Record&, const Record&) = default;
};

// The most characters a record's labels may have: part ID, lot, inspector
// and machine. A bench label is a serial or a name; a longer text is a
// slip (a paste, a scanner gone wrong) and would crowd every list and
// report it appears in.
inline constexpr std::size_t kMaxLabelLength = 64;

}  // namespace overpin::records
