#pragma once

#include <string_view>

namespace overpin::cli {

// The short reminder shown after a usage error.
std::string_view UsageText();

// Every option with an example, for --help.
std::string_view HelpText();

}  // namespace overpin::cli
