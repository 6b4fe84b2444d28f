#pragma once

#include <string>

#include "calc/inspection.h"
#include "cli/command_line.h"

namespace overpin::cli {

// The lines that say the allowances the drawing gave in place of typed
// ones, printed before the inspection's; empty when they were typed:
//   --thickness-code FL --single-pitch-tolerance 16:
//     upper_allowance: -0.0640
//     lower_allowance: -0.2560
//   --backlash ... --accuracy "7 GB/T 10095.1-2008" (to whole µm):
//     upper_allowance: -0.1100
//     lower_allowance: -0.1680
//     minimum_backlash: 0.1420
std::string DrawnAllowanceLines(const InspectionResult& result, char32_t separator);

// --backlash asks for the allowances from the backlash: throws UsageError
// when its centre distance is not given.
void RequireBacklashInputs(const CommandLine& commandLine);

}  // namespace overpin::cli
