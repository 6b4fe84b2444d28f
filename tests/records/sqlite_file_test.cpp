// What only the SQLite back end has: a file on the station, its folder,
// its permissions, and files that are not ours.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <functional>

#include "failure_of.h"
#include "records/record_store.h"
#include "records/store_location.h"
#include "test_database.h"

namespace overpin::records {
namespace {

Record Reading() {
  Record record;
  record.partId = "S-1";
  record.readingText = "44.9293";
  record.readingValue = 44.9293;
  return record;
}

QByteArray Contents(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool Write(const QString& path, const QByteArray& contents) {
  QFile file(path);
  return file.open(QIODevice::WriteOnly) && file.write(contents) == contents.size();
}

TEST(SqliteFileTest, CreatesTheStationFileWithItsFolderAndWriteAheadLog) {
  const std::string defaultFile = DefaultRecordsFile();
  ASSERT_FALSE(QFile::exists(QString::fromStdString(defaultFile)));
  RecordStore store = RecordStore::Open("");
  EXPECT_EQ(store.DatabaseName(), defaultFile);
  store.Add(Reading());

  TestDatabase other(TestBackend::kSqlite);
  RecordStore::Open("sqlite:" + other.Location()).Add(Reading());
  QString journal;
  ASSERT_EQ(other.Execute(QStringLiteral("PRAGMA journal_mode"), &journal), QString());
  EXPECT_EQ(journal, QStringLiteral("wal"));
  EXPECT_EQ(RecordStore::Open(defaultFile).History({}, RecordOrder::kTimeOrder).size(), 1u);
}

// Seen: a file that could be read but not written listed no record at
// all, as if it held none. A file older than this program reads alike.
TEST(SqliteFileTest, AReadOnlyFileIsListedAndRefusesRecording) {
  TestDatabase database(TestBackend::kSqlite);
  const QString path = database.Path();
  RecordStore::Open(path.toStdString()).AddGroup({Reading(), Reading(), Reading()});
  for (const char* version : {"2", "1"}) {
    ASSERT_TRUE(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    ASSERT_EQ(database.Execute(QStringLiteral("PRAGMA user_version = %1").arg(version)), QString());
    ASSERT_TRUE(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ReadGroup));
    const QByteArray before = Contents(path);
    RecordStore store = RecordStore::Open(path.toStdString());
    EXPECT_EQ(store.Current({}, RecordOrder::kTimeOrder).size(), 3u) << "version " << version;
    EXPECT_EQ(store.Count(), 3);
    EXPECT_EQ(FailureKindOf([&] { store.Add(Reading()); }), RecordsFailureKind::kReadOnly);
    EXPECT_EQ(Contents(path), before);
  }
}

TEST(SqliteFileTest, RefusesFilesItMayNotOrCannotWriteAndLeavesThemAlone) {
  TestDatabase database(TestBackend::kSqlite);
  const QString path = database.Path();
  const QString besideFile = database.Folder().filePath(QStringLiteral("a file"));
  ASSERT_TRUE(Write(besideFile, "not a folder"));

  struct Case {
    const char* name;
    std::function<bool()> make;  // leaves what is to be opened at `opened`
    QString opened;
    RecordsFailureKind kind;
  };
  const Case cases[] = {
      {"read-only file",
       [&] {
         RecordStore::Open(path.toStdString()).Add(Reading());
         return QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ReadGroup);
       },
       path, RecordsFailureKind::kReadOnly},
      {"folder under a file", [] { return true; }, besideFile + QStringLiteral("/r.sqlite"),
       RecordsFailureKind::kFolderNotWritable},
      {"text file", [&] { return Write(path + QStringLiteral(".txt"), "part,reading\n"); },
       path + QStringLiteral(".txt"), RecordsFailureKind::kNotADatabase},
      {"another program's database",
       [&] {
         TestDatabase foreign(TestBackend::kSqlite);
         const bool made =
             foreign.Execute(QStringLiteral("CREATE TABLE parts (id TEXT)")).isEmpty() &&
             QFile::copy(foreign.Path(), path + QStringLiteral(".other"));
         return made;
       },
       path + QStringLiteral(".other"), RecordsFailureKind::kNotADatabase},
  };
  for (const Case& testCase : cases) {
    ASSERT_TRUE(testCase.make()) << testCase.name;
    const QByteArray before = Contents(testCase.opened);
    const std::optional<RecordsFailure> failure =
        FailureOf([&] { RecordStore::Open(testCase.opened.toStdString()).Add(Reading()); });
    ASSERT_TRUE(failure) << testCase.name;
    EXPECT_EQ(failure->Kind(), testCase.kind) << testCase.name << ": " << failure->what();
    EXPECT_EQ(failure->Database(), testCase.opened.toStdString()) << testCase.name;
    EXPECT_EQ(Contents(testCase.opened), before) << testCase.name;
  }
}

}  // namespace
}  // namespace overpin::records
