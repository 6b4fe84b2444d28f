#include <QDir>
#include <QFileInfo>
#include <QSqlQuery>

#include "store_connection.h"

namespace overpin::records {
namespace {

// SQLite's primary result codes, which Qt gives as the native error code.
constexpr int kSqliteReadOnly = 8;
constexpr int kSqliteCantOpen = 14;
constexpr int kSqliteCorrupt = 11;
constexpr int kSqliteNotADatabase = 26;

// Long enough for another station's group of a sheet to commit.
constexpr int kBusyTimeoutMilliseconds = 30000;

int PrimaryCode(const QSqlError& error) { return error.nativeErrorCode().toInt() & 0xff; }

// A file whose permissions allow nobody to write it is treated as read-only
// even by a user (root) the system would let write it: someone marked it so.
bool MarkedReadOnly(const QFileInfo& file) {
  constexpr auto kAnyWrite =
      QFileDevice::WriteOwner | QFileDevice::WriteGroup | QFileDevice::WriteOther;
  return !file.isWritable() || !(file.permissions() & kAnyWrite);
}

void PrepareFolder(const QFileInfo& file, const std::string& displayName) {
  if (file.exists()) return;
  if (!QDir().mkpath(file.absolutePath())) {
    throw RecordsFailure(RecordsFailureKind::kFolderNotWritable, displayName,
                         file.absolutePath().toStdString());
  }
}

RecordsFailureKind OpeningFailureKind(const QSqlError& error, bool existed) {
  switch (PrimaryCode(error)) {
    case kSqliteReadOnly:
      return RecordsFailureKind::kReadOnly;
    case kSqliteNotADatabase:
    case kSqliteCorrupt:
      return RecordsFailureKind::kNotADatabase;
    case kSqliteCantOpen:
      return existed ? RecordsFailureKind::kCannotOpen : RecordsFailureKind::kFolderNotWritable;
    default:
      return RecordsFailureKind::kCannotOpen;
  }
}

// Runs one setting; a PRAGMA that answers must answer what was asked.
void Set(QSqlDatabase& database, const QString& pragma, const QString& expectedAnswer, bool existed,
         const std::string& displayName) {
  QSqlQuery query(database);
  const bool ran = query.exec(pragma);
  const QSqlError error = query.lastError();
  if (!ran) {
    throw RecordsFailure(OpeningFailureKind(error, existed), displayName,
                         error.databaseText().toStdString());
  }
  if (!expectedAnswer.isEmpty() &&
      (!query.next() || query.value(0).toString().compare(expectedAnswer, Qt::CaseInsensitive))) {
    throw RecordsFailure(RecordsFailureKind::kCannotOpen, displayName,
                         (pragma + QStringLiteral(" was refused")).toStdString());
  }
}

}  // namespace

bool OpenSqlite(const StoreLocation& location, QSqlDatabase& database) {
  const std::string displayName = location.Display();
  const QFileInfo file(QString::fromStdString(location.path));
  const bool existed = file.exists();
  PrepareFolder(file, displayName);
  // A file marked read-only is still read: its records are listed, and
  // SQLite itself refuses a write to it.
  const bool readOnly = existed && MarkedReadOnly(file);
  database.setDatabaseName(file.absoluteFilePath());
  QString options = QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(kBusyTimeoutMilliseconds);
  if (readOnly) options += QStringLiteral(";QSQLITE_OPEN_READONLY");
  database.setConnectOptions(options);
  if (!database.open()) {
    throw RecordsFailure(OpeningFailureKind(database.lastError(), existed), displayName,
                         database.lastError().databaseText().toStdString());
  }
  // Reading the catalogue is the first access to the file's contents: a file
  // that is no database fails here, before anything could be written to it.
  Set(database, QStringLiteral("SELECT count(*) FROM sqlite_master"), {}, existed, displayName);
  // Each commit is written through to the disk before it is reported:
  // WAL with synchronous=FULL keeps a committed record over a power cut.
  Set(database, QStringLiteral("PRAGMA synchronous = FULL"), {}, existed, displayName);
  Set(database, QStringLiteral("PRAGMA foreign_keys = ON"), {}, existed, displayName);
  return readOnly;
}

void SetSqliteJournal(QSqlDatabase& database, const std::string& displayName) {
  Set(database, QStringLiteral("PRAGMA journal_mode = WAL"), QStringLiteral("wal"), true,
      displayName);
}

bool IsSqliteReadOnlyError(const QSqlError& error) { return PrimaryCode(error) == kSqliteReadOnly; }

}  // namespace overpin::records
