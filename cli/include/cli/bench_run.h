#pragma once

#include <cstddef>
#include <string>

#include "calc/inspection.h"
#include "cli/command_line.h"

namespace overpin::cli {

// Whether the command line gives any of the bench's readings besides the
// thickness (runout, pitch, radial composite).
bool HasBenchReadings(const CommandLine& commandLine);

// Judges them for the inspected gear: texts::BenchJudgementText, made
// before anything is printed. Throws BadOptionText for a list that is not
// one reading per tooth (the tooth named) or a value that is no length.
std::string BenchReadingsLines(const CommandLine& commandLine, const InspectionResult& inspection,
                               char32_t separator);

}  // namespace overpin::cli
