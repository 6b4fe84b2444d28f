#pragma once

#include <optional>
#include <string>

#include "calc/bench_readings.h"
#include "calc/inspection.h"
#include "cli/command_line.h"

namespace overpin::cli {

// Whether the command line gives any of the bench's readings besides the
// thickness (runout, pitch, radial composite).
bool HasBenchReadings(const CommandLine& commandLine);

// Judges them for the inspected gear, before anything is printed; none
// where none is given. Throws BadOptionText for a list that is not one
// reading per tooth (the tooth named) or a value that is no length.
std::optional<BenchJudgement> BenchJudgementOf(const CommandLine& commandLine,
                                               const InspectionResult& inspection,
                                               char32_t separator);

// texts::BenchJudgementText of the judgement, in the gear's length unit.
std::string BenchReadingsLines(const CommandLine& commandLine, const BenchJudgement& judgement,
                               char32_t separator);

}  // namespace overpin::cli
