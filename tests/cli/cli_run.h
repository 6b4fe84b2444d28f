#pragma once

// The command line run in the test's own process, and the sheets it writes
// read back by column name.

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace overpin::cli::run_support {

struct Finished {
  int status;
  std::string output;
  std::string errors;
};

// RunCli with `input` on standard input and the regional separator given.
Finished RunWith(const std::vector<std::string_view>& arguments, const std::string& input = "",
                 char32_t regionalSeparator = U'.');

using Row = std::map<std::string, std::string>;

// The rows of a comma-separated sheet, each by its header's names.
std::vector<Row> RowsOf(const std::string& csv);

}  // namespace overpin::cli::run_support
