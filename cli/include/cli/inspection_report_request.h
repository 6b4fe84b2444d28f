#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string>

#include "calc/bench_readings.h"
#include "calc/inspection.h"
#include "calc/reading.h"

namespace overpin::cli {

// What `--report FILE` writes, as data only: the program around the command
// line words and draws it, as the inspection window words its own report
// (in the window's language, not in the command line's English). The
// library stays free of any window system; a build with one passes a
// ReportWriter to RunCli, a build without passes none. Texts are UTF-8.
struct ReportRequest {
  // The reading given (--measured, --measured-span, --measured-chordal)
  // and its judgement.
  struct Reading {
    JudgedReading judged;
    double value = 0;
    // What the bench read of the part besides (--runout-readings, ...).
    std::optional<BenchJudgement> bench;
  };

  std::string path;
  InspectionTexts texts;  // the inputs as typed, empty where not given
  // Which part: --drawing-number, --part-name; who measured it and which
  // part it was: --inspector, --part. Empty where not given.
  std::string drawingNumber;
  std::string partName;
  std::string inspector;
  std::string part;
  InspectionResult result;
  std::optional<Reading> reading;
  char32_t decimalSeparator = U'.';            // as the printed values have it
  std::chrono::system_clock::time_point time;  // when the inspection ran
};

// Writes the report; returns false with `error` set to what failed, in
// English, e.g. "Filename refers to a directory".
using ReportWriter = std::function<bool(const ReportRequest& request, std::string& error)>;

}  // namespace overpin::cli
