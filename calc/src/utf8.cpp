#include "utf8.h"

namespace overpin {

namespace {

bool IsScalarValue(char32_t c) { return c <= 0x10FFFF && !(c >= 0xD800 && c <= 0xDFFF); }

char ContinuationByte(char32_t c, int shift) {
  return static_cast<char>(0x80 | ((c >> shift) & 0x3F));
}

}  // namespace

std::string EncodeUtf8(char32_t c) {
  if (!IsScalarValue(c)) c = 0xFFFD;
  if (c < 0x80) return std::string(1, static_cast<char>(c));
  if (c < 0x800) {
    return {static_cast<char>(0xC0 | (c >> 6)), ContinuationByte(c, 0)};
  }
  if (c < 0x10000) {
    return {static_cast<char>(0xE0 | (c >> 12)), ContinuationByte(c, 6), ContinuationByte(c, 0)};
  }
  return {static_cast<char>(0xF0 | (c >> 18)), ContinuationByte(c, 12), ContinuationByte(c, 6),
          ContinuationByte(c, 0)};
}

}  // namespace overpin
