#include "cli/utf8_character.h"

namespace overpin::cli {
namespace {

// How many bytes a sequence with this lead byte has; 0 for a byte that
// cannot start one.
std::size_t SequenceLength(unsigned char lead) {
  if (lead < 0x80) return 1;
  if (lead >= 0xC2 && lead <= 0xDF) return 2;
  if (lead >= 0xE0 && lead <= 0xEF) return 3;
  if (lead >= 0xF0 && lead <= 0xF4) return 4;
  return 0;
}

char32_t LeadBits(unsigned char lead, std::size_t length) {
  constexpr unsigned char kMasks[] = {0, 0x7F, 0x1F, 0x0F, 0x07};
  return lead & kMasks[length];
}

// The smallest value each length may encode; below it the form is overlong.
constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};

bool IsScalarValue(char32_t value) {
  return value <= 0x10FFFF && (value < 0xD800 || value > 0xDFFF);
}

}  // namespace

std::optional<char32_t> SingleUtf8Character(std::string_view text) {
  if (text.empty()) {
    return std::nullopt;
  }
  const std::size_t length = SequenceLength(static_cast<unsigned char>(text[0]));
  if (length == 0 || text.size() != length) {
    return std::nullopt;
  }
  char32_t value = LeadBits(static_cast<unsigned char>(text[0]), length);
  for (const char byte : text.substr(1)) {
    if ((static_cast<unsigned char>(byte) & 0xC0) != 0x80) {
      return std::nullopt;
    }
    value = (value << 6) | (static_cast<unsigned char>(byte) & 0x3F);
  }
  if (value < kSmallest[length] || !IsScalarValue(value)) {
    return std::nullopt;
  }
  return value;
}

std::string Utf8Encoded(char32_t character) {
  std::string bytes;
  if (character < 0x80) {
    bytes.push_back(static_cast<char>(character));
  } else if (character < 0x800) {
    bytes.push_back(static_cast<char>(0xC0 | (character >> 6)));
    bytes.push_back(static_cast<char>(0x80 | (character & 0x3F)));
  } else if (character < 0x10000) {
    bytes.push_back(static_cast<char>(0xE0 | (character >> 12)));
    bytes.push_back(static_cast<char>(0x80 | ((character >> 6) & 0x3F)));
    bytes.push_back(static_cast<char>(0x80 | (character & 0x3F)));
  } else {
    bytes.push_back(static_cast<char>(0xF0 | (character >> 18)));
    bytes.push_back(static_cast<char>(0x80 | ((character >> 12) & 0x3F)));
    bytes.push_back(static_cast<char>(0x80 | ((character >> 6) & 0x3F)));
    bytes.push_back(static_cast<char>(0x80 | (character & 0x3F)));
  }
  return bytes;
}

}  // namespace overpin::cli
