#pragma once

#include <istream>
#include <ostream>
#include <span>
#include <string_view>

namespace overpin::cli {

// The whole program without its process: parses `arguments` (after the
// program name), runs the mode they ask for and returns the exit status.
// `regionalSeparator` is the decimal separator used when the command line
// names none; `input` is what "--batch -" reads.
int RunCli(std::span<const std::string_view> arguments, std::istream& input, std::ostream& output,
           std::ostream& errors, char32_t regionalSeparator);

}  // namespace overpin::cli
