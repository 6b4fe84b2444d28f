#include "utf8.h"

namespace overpin {

namespace {

bool IsScalarValue(char32_t c) { return c <= 0x10FFFF && !(c >= 0xD800 && c <= 0xDFFF); }

char LeadByte(char32_t c, unsigned marker, int shift) {
  return static_cast<char>(marker | (c >> shift));
}

char ContinuationByte(char32_t c, int shift) {
  return static_cast<char>(0x80 | ((c >> shift) & 0x3F));
}

}  // namespace

void Utf8Character::EncodeMultiByte(char32_t c) {
  if (!IsScalarValue(c)) c = 0xFFFD;
  if (c < 0x800) {
    bytes_ = {LeadByte(c, 0xC0, 6), ContinuationByte(c, 0)};
    size_ = 2;
  } else if (c < 0x10000) {
    bytes_ = {LeadByte(c, 0xE0, 12), ContinuationByte(c, 6), ContinuationByte(c, 0)};
    size_ = 3;
  } else {
    bytes_ = {LeadByte(c, 0xF0, 18), ContinuationByte(c, 12), ContinuationByte(c, 6),
              ContinuationByte(c, 0)};
    size_ = 4;
  }
}

}  // namespace overpin
