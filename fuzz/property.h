#pragma once

#include <string>
#include <string_view>

namespace overpin::fuzz {

// Ends the run with a readable account of the broken property. libFuzzer
// treats the abort as a crash and saves the input that caused it.
[[noreturn]] void PropertyViolated(std::string_view property, std::string_view detail);

inline void Require(bool holds, std::string_view property, std::string_view detail) {
  if (!holds) {
    PropertyViolated(property, detail);
  }
}

// The text in double quotes with control and non-ASCII bytes as \xNN, so a
// report shows exactly which bytes a text held.
std::string Quoted(std::string_view text);

}  // namespace overpin::fuzz
