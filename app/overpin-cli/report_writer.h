#pragma once

#include "cli/inspection_report_request.h"
#include "cli/lot_report_request.h"

namespace overpin {

// The writer of --report in this build: the PDF report on the offscreen
// platform where the program is built with its windows, none (an empty
// function) where it is built without them.
cli::ReportWriter ReportWriterOfThisBuild();

// The writer of --records --report, the same way.
cli::LotReportWriter LotReportWriterOfThisBuild();

}  // namespace overpin
