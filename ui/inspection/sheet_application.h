#pragma once

class QApplication;
class QCoreApplication;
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

// Installs, for the language SheetSpeaksEnglish chooses for locale, the
// sheet's own translation (embedded in the program) and Qt's translation of
// its standard buttons and dialogs (from Qt's translations folder, where
// the system has it). The sheet's source texts are English, so English
// needs no translation. Returns false if the sheet's own Chinese
// translation could not be loaded. The translators are children of
// application and live as long as it; any application will do, one
// without windows too.
bool InstallSheetTranslation(QCoreApplication& application, const QLocale& locale);

// Names the application "overpin-sheet" (the X11 window class and the
// settings' file name), gives every window the sheet's icon, and names the
// desktop entry "overpin-sheet" (Wayland's app id).
void SetUpSheetApplication(QApplication& application);

}  // namespace overpin
