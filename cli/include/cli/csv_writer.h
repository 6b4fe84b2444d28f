#pragma once

#include <string>
#include <string_view>

namespace overpin::cli {

// Appends `cell` to `record` as RFC 4180 writes it: in quotes, with each
// quote doubled, when it holds the delimiter, a quote, CR or LF; as it is
// otherwise. The caller writes the delimiters between cells.
//   abc -> abc     a,b -> "a,b"     say "hi" -> "say ""hi"""
void AppendCsvCell(std::string& record, std::string_view cell, char delimiter);

}  // namespace overpin::cli
