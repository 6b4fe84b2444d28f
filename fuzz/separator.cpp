#include "separator.h"

#include <string_view>

namespace overpin::fuzz {
namespace {

struct LeadByte {
  std::size_t length;
  char32_t payload;
  char32_t smallest;
};

std::optional<LeadByte> ReadLeadByte(unsigned char byte) {
  if (byte < 0x80) {
    return LeadByte{1, byte, 0};
  }
  if ((byte & 0xE0) == 0xC0) {
    return LeadByte{2, static_cast<char32_t>(byte & 0x1F), 0x80};
  }
  if ((byte & 0xF0) == 0xE0) {
    return LeadByte{3, static_cast<char32_t>(byte & 0x0F), 0x800};
  }
  if ((byte & 0xF8) == 0xF0) {
    return LeadByte{4, static_cast<char32_t>(byte & 0x07), 0x10000};
  }
  return std::nullopt;
}

bool IsScalarValue(char32_t codePoint) {
  return codePoint <= 0x10FFFF && (codePoint < 0xD800 || codePoint > 0xDFFF);
}

}  // namespace

std::optional<char32_t> DecodeSingleCodePoint(std::string_view bytes) {
  if (bytes.empty()) {
    return std::nullopt;
  }
  const auto lead = ReadLeadByte(static_cast<unsigned char>(bytes.front()));
  if (!lead || bytes.size() != lead->length) {
    return std::nullopt;
  }
  char32_t codePoint = lead->payload;
  for (const char continuation : bytes.substr(1)) {
    const auto byte = static_cast<unsigned char>(continuation);
    if ((byte & 0xC0) != 0x80) {
      return std::nullopt;
    }
    codePoint = (codePoint << 6) | (byte & 0x3F);
  }
  if (codePoint < lead->smallest || !IsScalarValue(codePoint)) {
    return std::nullopt;
  }
  return codePoint;
}

Separator SeparatorSpelledAs(std::string_view bytes) {
  if (const auto codePoint = DecodeSingleCodePoint(bytes)) {
    return {*codePoint, std::string(bytes)};
  }
  return PointSeparator();
}

bool IsUnambiguous(const Separator& separator) {
  constexpr std::u32string_view kGrammarCharacters = U"0123456789+-Ee ";
  return kGrammarCharacters.find(separator.codePoint) == std::u32string_view::npos;
}

}  // namespace overpin::fuzz
