#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "cli/run_cli.h"
#include "console_setup.h"
#include "regional/regional_separator.h"
#include "report_program.h"
#include "report_writer.h"

int main(int argc, char* argv[]) {
#ifdef OVERPIN_REPORT_BY_PROGRAM
  if (overpin::AsksForReport(argc, argv)) return overpin::RunReportProgram(argv, std::cerr);
#endif
  overpin::cli::SetUpStandardStreams();
  // Unsynchronised streams are buffered: a long sheet is written in blocks.
  std::ios::sync_with_stdio(false);
  const std::vector<std::string> utf8Arguments = overpin::cli::Utf8Arguments(argc, argv);
  const std::vector<std::string_view> arguments(utf8Arguments.begin(), utf8Arguments.end());
  return overpin::cli::RunCli(
      arguments, std::cin, std::cout, std::cerr, overpin::RegionalDecimalSeparator(),
      overpin::ReportWriterOfThisBuild(), overpin::LotReportWriterOfThisBuild());
}
