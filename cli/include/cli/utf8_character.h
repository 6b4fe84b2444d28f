#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace overpin::cli {

// The one Unicode character that `text` encodes in UTF-8, or nothing when it
// holds none, several, or bytes that are not well-formed UTF-8 (overlong
// forms and surrogates included).
//   "," -> U',' ; "٫" (two bytes) -> U'\u066B' ; "", ",,", "\xC3" -> nothing
std::optional<char32_t> SingleUtf8Character(std::string_view text);

// The UTF-8 bytes of `character`, which must be a Unicode scalar value.
std::string Utf8Encoded(char32_t character);

}  // namespace overpin::cli
