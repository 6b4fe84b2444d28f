#pragma once

#include <string>

namespace overpin::cli {

// The name of the locale that decides number formatting, looked up the way
// the window's toolkit does: LC_ALL, then LC_NUMERIC, then LANG; the first
// that is set and not empty wins. Empty when none is. Each argument may be
// null (unset).
std::string NumericLocaleName(const char* lcAll, const char* lcNumeric, const char* lang);

// The decimal separator of the named locale as the C library knows it,
// without touching the process's global locale. "." for an empty name, "C",
// "POSIX", and for a locale this machine does not have installed.
char32_t DecimalSeparatorOfLocale(const std::string& localeName);

// DecimalSeparatorOfLocale of NumericLocaleName of this process's environment.
char32_t DecimalSeparatorFromEnvironment();

}  // namespace overpin::cli
