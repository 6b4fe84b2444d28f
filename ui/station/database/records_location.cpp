#include "records_location.h"

#include <QSettings>
#include <string>

#include "records/store_location.h"

namespace overpin {
namespace {

QString KeyName() { return QString::fromLatin1(kRecordsDatabaseKey); }

}  // namespace

QString KeptRecordsLocation(const QSettings& settings) {
  return settings.value(KeyName()).toString();
}

bool KeepRecordsLocation(QSettings& settings, const QString& typed) {
  const QString location = typed.trimmed();
  // Parsed only, so a refusal comes before anything reaches the settings.
  records::ParseStoreLocation(location.toStdString());
  settings.setValue(KeyName(), location);
  settings.sync();
  return settings.status() == QSettings::NoError;
}

QString ShownRecordsLocation(const QString& location) {
  const std::string text = location.trimmed().toStdString();
  return QString::fromStdString(records::ParseStoreLocation(text).Display());
}

records::RecordStore OpenRecordsAt(const QString& location) {
  return records::RecordStore::Open(location.trimmed().toStdString());
}

}  // namespace overpin
