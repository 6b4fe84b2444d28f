#pragma once

#include <string>

namespace overpin {

// The UTF-8 bytes of one character. A value that is not a Unicode scalar
// value (a surrogate or beyond U+10FFFF) becomes U+FFFD, so it can never
// match valid text.
std::string EncodeUtf8(char32_t character);

}  // namespace overpin
