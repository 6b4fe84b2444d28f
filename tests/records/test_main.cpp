// Qt's SQL drivers are plugins, loaded only where a QCoreApplication exists.
// The tests, and the programs they start, get a home and data folder of
// their own, so nothing touches the real user's records or ~/.pgpass.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTemporaryDir>

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  QCoreApplication application(argc, argv);
  QTemporaryDir home;
  if (!home.isValid()) {
    return 1;
  }
  qputenv("HOME", home.path().toLocal8Bit());
  qputenv("XDG_DATA_HOME", home.filePath(QStringLiteral("data")).toLocal8Bit());
  return RUN_ALL_TESTS();
}
