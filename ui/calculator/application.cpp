#include "application.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QIcon>

// Q_INIT_RESOURCE must stand outside any namespace. It also makes the linker
// keep the resource object of this static library, which nothing else
// refers to.
static void InitResources() { Q_INIT_RESOURCE(overpin); }

namespace overpin {

QString ApplicationTitleFromFileName(QStringView fileNameOrPath) {
  const qsizetype slash = fileNameOrPath.lastIndexOf(u'/');
  QStringView name = fileNameOrPath.sliced(slash + 1);
  const qsizetype dot = name.indexOf(u'.');
  if (dot >= 0) name = name.first(dot);
  if (name.isEmpty()) return QString();
  const qsizetype firstLength = name.front().isHighSurrogate() && name.size() > 1 ? 2 : 1;
  return name.first(firstLength).toString() + name.sliced(firstLength).toString().toLower();
}

QString ApplicationTitle() {
  return ApplicationTitleFromFileName(QCoreApplication::applicationFilePath());
}

void SetUpApplication(QApplication& application) {
  InitResources();
  application.setApplicationName(ApplicationTitle());
  application.setWindowIcon(QIcon(QStringLiteral(":/MAINICON")));
  QGuiApplication::setDesktopFileName(QStringLiteral("overpin"));
}

}  // namespace overpin
