#include "sheet_application.h"

#include <QApplication>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

// Q_INIT_RESOURCE must stand outside any namespace. It also makes the linker
// keep the resource object of this static library, which nothing else
// refers to.
static void InitSheetResources() { Q_INIT_RESOURCE(sheet); }

namespace overpin {

bool InstallSheetTranslation(QCoreApplication& application, const QLocale& locale) {
  if (SheetSpeaksEnglish(locale)) return true;
  auto* qtTexts = new QTranslator(&application);
  if (qtTexts->load(QStringLiteral("qtbase_zh_CN"),
                    QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    QCoreApplication::installTranslator(qtTexts);
  }
  auto* sheetTexts = new QTranslator(&application);
  if (!LoadSheetTranslation(*sheetTexts, locale)) return false;
  return QCoreApplication::installTranslator(sheetTexts);
}

void SetUpSheetApplication(QApplication& application) {
  InitSheetResources();
  application.setApplicationName(QStringLiteral("overpin-sheet"));
  application.setWindowIcon(QIcon(QStringLiteral(":/sheet/overpin-sheet.png")));
  QGuiApplication::setDesktopFileName(QStringLiteral("overpin-sheet"));
}

}  // namespace overpin
