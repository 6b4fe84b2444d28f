#pragma once

#include <QString>
#include <QStringView>

class QApplication;

namespace overpin {

// The application title of a file name or path: the name without its
// folder, cut before its first ".", every character after the first in
// lower case. The first character is kept as it is, never raised:
//   "OVERPIN" -> "Overpin", "/usr/bin/OverPin.EXE" -> "Overpin",
//   "overpin" -> "overpin", "KBJ.v2.exe" -> "Kbj", ".hidden" -> "", "" -> ""
// Lower case is Unicode's (QString::toLower); a first character outside the
// Basic Multilingual Plane counts as one character.
QString ApplicationTitleFromFileName(QStringView fileNameOrPath);

// ApplicationTitle of the running executable (QCoreApplication's
// applicationFilePath, which on Linux is the file behind /proc/self/exe).
QString ApplicationTitle();

// What the application object takes at start:
// ApplicationTitle as the application name, which Qt makes the
// class of its X11 windows (WM_CLASS), so task bars that group by class show
// it; the icon MAINICON for every window; and the desktop entry's file name
// "overpin" (Wayland's app id), by which task bars find the entry's name and
// icon. The application display name is left unset on purpose: Qt would
// append it to every window caption ("跨棒距计算 — overpin").
void SetUpApplication(QApplication& application);

}  // namespace overpin
