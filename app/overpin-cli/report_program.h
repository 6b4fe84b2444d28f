#pragma once

#include <ostream>

namespace overpin {

// Whether the arguments (after the program's name) name --report, as
// "--report FILE" or "--report=FILE".
bool AsksForReport(int argc, char* argv[]);

// --report paints the window's report, which needs the window libraries;
// overpin-cli does not load them. Their writer is overpin-report, the same
// command line linked with the report, which this replaces the running
// process with (execv: no shell, the arguments as given). It is looked for
// beside this program's own file (/proc/self/exe), never on PATH or in any
// path the environment names. Returns only when it cannot be started, with
// the exit status after saying why on `errors`.
int RunReportProgram(char* argv[], std::ostream& errors);

}  // namespace overpin
