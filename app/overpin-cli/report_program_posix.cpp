#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

#include "report_program.h"

namespace overpin {
namespace {

constexpr std::string_view kReportOption = "--report";
constexpr std::string_view kReportWithValue = "--report=";
constexpr char kReportProgram[] = "overpin-report";

}  // namespace

// Every option takes its value after "=" as well as in the next argument.
bool AsksForReport(int argc, char* argv[]) {
  for (int index = 1; index < argc; ++index) {
    if (argv[index] == nullptr) continue;
    const std::string_view argument = argv[index];
    if (argument == kReportOption || argument.starts_with(kReportWithValue)) return true;
  }
  return false;
}

int RunReportProgram(char* argv[], std::ostream& errors) {
  std::error_code failure;
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", failure);
  if (failure) {
    errors << "--report: cannot find this program's folder: " << failure.message() << '\n';
    return 1;
  }
  const std::string program = (self.parent_path() / kReportProgram).string();
  execv(program.c_str(), argv);
  errors << "--report: cannot start " << program << ": " << std::strerror(errno) << '\n';
  return 1;
}

}  // namespace overpin
