#pragma once

#include <istream>
#include <ostream>
#include <span>
#include <string_view>

#include "cli/inspection_report_request.h"
#include "cli/lot_report_request.h"

namespace overpin::cli {

// The whole program without its process: parses `arguments` (after the
// program name), runs the mode they ask for and returns the exit status.
// `regionalSeparator` is the decimal separator used when the command line
// names none; `input` is what "--batch -" reads. `reportWriter` writes the
// file of --inspect --report FILE; without one (a build without windows)
// --report is a usage error, "--report is not available in this build",
// found before anything is computed. A report that cannot be written is
// said on `errors` ("overpin-cli: cannot write the report FILE: <why>")
// after the results, and the status is 3, as for any output that failed.
// `lotReportWriter` writes the file of --records --report FILE, under the
// same rules.
int RunCli(std::span<const std::string_view> arguments, std::istream& input, std::ostream& output,
           std::ostream& errors, char32_t regionalSeparator, const ReportWriter& reportWriter = {},
           const LotReportWriter& lotReportWriter = {});

}  // namespace overpin::cli
