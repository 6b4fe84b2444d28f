#pragma once

#include "sheet_translation.h"

class QApplication;
class QCoreApplication;
class QLocale;

namespace overpin {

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
