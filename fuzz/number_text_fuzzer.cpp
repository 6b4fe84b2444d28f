// Checks the two parsers and the result formatter on their own, where every
// input byte reaches them: the whole input is a text for both parsers, and
// its first eight bytes (zero-padded) are the bits of a double to format.

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "number_text_oracle.h"
#include "separator.h"

namespace overpin::fuzz {
namespace {

double DoubleFromLeadingBytes(std::string_view bytes) {
  std::uint64_t bits = 0;
  std::memcpy(&bits, bytes.data(), std::min(bytes.size(), sizeof bits));
  return std::bit_cast<double>(bits);
}

std::string ShortestText(double value) {
  char buffer[64];
  const auto written = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, written.ptr);
}

void CheckText(std::string_view text) {
  CheckIntegerText(text);
  CheckRealText(text, PointSeparator());
  CheckRealText(text, CommaSeparator());
}

// Every finite double survives its shortest text, so the parser must give
// back the very same bits.
void CheckValue(double value) {
  CheckResultText(value, PointSeparator());
  CheckResultText(value, CommaSeparator());
  if (std::isfinite(value)) {
    CheckRealText(ShortestText(value), PointSeparator());
  }
}

}  // namespace
}  // namespace overpin::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  overpin::fuzz::CheckText(bytes);
  overpin::fuzz::CheckValue(overpin::fuzz::DoubleFromLeadingBytes(bytes));
  return 0;
}
