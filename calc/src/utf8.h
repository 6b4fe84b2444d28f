#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace overpin {

// The UTF-8 bytes of one character, held without allocating. A value that
// is not a Unicode scalar value (a surrogate or beyond U+10FFFF) becomes
// U+FFFD, so it never matches valid text by accident.
class Utf8Character {
 public:
  explicit Utf8Character(char32_t character) {
    if (character < 0x80) {
      bytes_[0] = static_cast<char>(character);
      size_ = 1;
    } else {
      EncodeMultiByte(character);
    }
  }

  std::string_view View() const { return {bytes_.data(), size_}; }

 private:
  void EncodeMultiByte(char32_t character);

  std::array<char, 4> bytes_{};
  std::size_t size_ = 0;
};

}  // namespace overpin
