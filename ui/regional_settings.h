#pragma once

class QLocale;

namespace overpin {

// The decimal separator of a locale as the one character CalculateFromTexts
// takes: the locale's decimal point when it is exactly one Unicode
// character, "." otherwise (an empty or a longer separator).
//   QLocale::c() -> '.', QLocale(German) -> ',', QLocale(English) -> '.'
char32_t DecimalSeparatorOf(const QLocale& locale);

// The decimal separator of the regional settings: DecimalSeparatorOf the
// default QLocale, which is QLocale::system() unless QLocale::setDefault was
// called (tests do). On Unix QLocale::system() follows LC_ALL, then
// LC_NUMERIC, then LANG, and is the C locale, with ".", where none is set.
// The caller reads it at start and again on QEvent::LocaleChange; nothing
// here keeps it.
char32_t RegionalDecimalSeparator();

}  // namespace overpin
