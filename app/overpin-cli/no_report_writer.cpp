#include "report_writer.h"

namespace overpin {

cli::ReportWriter ReportWriterOfThisBuild() { return {}; }

cli::LotReportWriter LotReportWriterOfThisBuild() { return {}; }

}  // namespace overpin
