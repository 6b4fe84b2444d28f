#include "regional_settings.h"

#include <QList>
#include <QLocale>
#include <QString>

namespace overpin {

char32_t DecimalSeparatorOf(const QLocale& locale) {
  // Qt 6 gives the decimal point as a string, since some locales' separators
  // lie outside the Basic Multilingual Plane or are longer than one character.
  const QList<uint> separator = locale.decimalPoint().toUcs4();
  return separator.size() == 1 ? char32_t{separator.front()} : U'.';
}

char32_t RegionalDecimalSeparator() { return DecimalSeparatorOf(QLocale()); }

}  // namespace overpin
