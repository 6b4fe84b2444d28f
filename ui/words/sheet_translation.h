#pragma once

class QLocale;
class QTranslator;

namespace overpin {

// Whether the sheet speaks English in locale: only where its language is
// English. Everywhere else, the C locale of a bare LANG=C included, the
// captions are Chinese.
//   QLocale("en_GB") -> true, QLocale("zh_CN") -> false,
//   QLocale::c() -> false, QLocale("de_DE") -> false
bool SheetSpeaksEnglish(const QLocale& locale);

// Loads into translator the sheet's own translation for the language
// SheetSpeaksEnglish chooses for locale: Chinese from the program, nothing
// for English (the source texts), leaving translator empty. Returns false
// if the Chinese could not be loaded. For a caller that wants the sheet's
// words for a while only, as the command line's report does, whose own
// messages stay English.
bool LoadSheetTranslation(QTranslator& translator, const QLocale& locale);

}  // namespace overpin
