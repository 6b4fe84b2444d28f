#include "sheet_translation.h"

#include <QLocale>
#include <QString>
#include <QTranslator>

namespace overpin {

bool SheetSpeaksEnglish(const QLocale& locale) { return locale.language() == QLocale::English; }

bool LoadSheetTranslation(QTranslator& translator, const QLocale& locale) {
  if (SheetSpeaksEnglish(locale)) return true;
  return translator.load(QStringLiteral(":/i18n/overpin_sheet_zh_CN.qm"));
}

}  // namespace overpin
