// The baseline of bench/cli_start.sh: the least a program that reads the
// regional settings through QtCore does, printing the decimal separator.
#include <cstdio>

#include "regional/regional_separator.h"

int main() {
  const char32_t separator = overpin::RegionalDecimalSeparator();
  // As its code point, so no character encoding is set up for it.
  return std::printf("U+%04X\n", static_cast<unsigned>(separator)) < 0 ? 1 : 0;
}
