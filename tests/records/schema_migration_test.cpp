// The records written by the first release, an SQLite file and a server's
// tables as they were dumped, opened by this program: every record is read
// as it was written, and the database gains the bench's columns.

#include <gtest/gtest.h>

#include <QFile>
#include <QString>
#include <vector>

#include "records/record_store.h"
#include "test_database.h"

namespace overpin::records {
namespace {

QString DataFile(const char* name) {
  return QStringLiteral(OVERPIN_RECORDS_TEST_DATA "/") + QString::fromLatin1(name);
}

// The dump's statements, one ending each line that ends in ";".
std::vector<QString> DumpStatements() {
  QFile file(DataFile("records-1.0.0.postgresql.sql"));
  if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return {};
  std::vector<QString> statements;
  QString statement;
  while (!file.atEnd()) {
    const QString line = QString::fromUtf8(file.readLine());
    if (line.startsWith(QStringLiteral("--"))) continue;
    statement += line;
    if (line.trimmed().endsWith(u';')) {
      statements.push_back(statement);
      statement.clear();
    }
  }
  return statements;
}

// Puts the first release's records where the test's database is.
::testing::AssertionResult LoadFirstRelease(const TestDatabase& database, TestBackend backend) {
  if (backend == TestBackend::kSqlite) {
    if (!QFile::copy(DataFile("records-1.0.0.sqlite"), database.Path()) ||
        !QFile::setPermissions(database.Path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner)) {
      return ::testing::AssertionFailure() << "cannot copy the first release's file";
    }
    return ::testing::AssertionSuccess();
  }
  const std::vector<QString> statements = DumpStatements();
  if (statements.empty()) return ::testing::AssertionFailure() << "no dump";
  for (const QString& statement : statements) {
    const QString error = database.Execute(statement);
    if (!error.isEmpty()) {
      return ::testing::AssertionFailure()
             << statement.toStdString() << ": " << error.toStdString();
    }
  }
  return ::testing::AssertionSuccess();
}

// What the first release was given for each record, newest first (the
// readings of gear "图12-3" by span, one of "G32" over balls), and the
// thickness it printed.
struct Written {
  std::int64_t number;
  std::optional<std::int64_t> replaces;
  std::optional<std::int64_t> replacedBy;
  const char* partId;
  const char* gearName;
  const char* inspector;
  const char* note;
  ReadingMethod method;
  const char* readingText;
  double actualToothThickness;
  Verdict verdict;
};

const Written kWritten[] = {
    {4, {}, {}, "P-1", "G32", "", "", ReadingMethod::OverBalls, "100.6", 3.8047, Verdict::Reject},
    {3, 2, {}, "W-2", "图12-3", "", "重测", ReadingMethod::Span, "22.96", 4.5109, Verdict::Reject},
    {2, {}, 3, "W-2", "图12-3", "张工", "", ReadingMethod::Span, "22.95", 4.5002, Verdict::Reject},
    {1, {}, {}, "W-1", "图12-3", "", "", ReadingMethod::Span, "23.0", 4.5534, Verdict::Accept},
};

class SchemaMigrationTest : public BackendTest {};

TEST_P(SchemaMigrationTest, TheFirstReleasesRecordsOpenWholeAndGainTheBenchsColumns) {
  ASSERT_TRUE(LoadFirstRelease(*database_, GetParam()));
  RecordStore store = RecordStore::Open(database_->Location());

  const std::vector<Record> history = store.History({}, RecordOrder::kNewestFirst);
  ASSERT_EQ(history.size(), std::size(kWritten));
  for (std::size_t i = 0; i < history.size(); ++i) {
    const Record& record = history[i];
    const Written& written = kWritten[i];
    SCOPED_TRACE("record " + std::to_string(written.number));
    EXPECT_EQ(record.number, written.number);
    EXPECT_EQ(record.replaces, written.replaces);
    EXPECT_EQ(record.replacedBy, written.replacedBy);
    EXPECT_EQ(record.partId, written.partId);
    EXPECT_EQ(record.lot, written.number == 4 ? "" : "L1");
    EXPECT_EQ(record.gearName, written.gearName);
    EXPECT_EQ(record.inspector, written.inspector);
    EXPECT_EQ(record.note, written.note);
    EXPECT_EQ(record.method, written.method);
    EXPECT_EQ(record.readingText, written.readingText);
    ASSERT_TRUE(record.actualToothThickness);
    EXPECT_NEAR(*record.actualToothThickness, written.actualToothThickness, 1e-9);
    EXPECT_EQ(record.verdict, written.verdict);
    EXPECT_EQ(record.programVersion, "1.0.0");
    EXPECT_EQ(record.bench.runoutReadings, "");
    EXPECT_EQ(record.bench.runoutDeviation, std::nullopt);
    EXPECT_EQ(record.bench.benchVerdict, std::nullopt);
  }
  EXPECT_NE(history.front().gearTexts.find(R"("accuracy_code":"7 GB/T 10095.1-2008")"),
            std::string::npos);

  EXPECT_EQ(database_->SchemaVersion(), QStringLiteral("4"));

  Record correction = history.back();
  correction.replaces = 1;
  correction.bench.runoutReadings = "0.010, 0.014, 0.012";
  correction.bench.runoutDeviation = 0.004;
  correction.bench.runoutVerdict = Verdict::Accept;
  correction.bench.benchVerdict = Verdict::Accept;
  EXPECT_EQ(store.Add(correction), 5);
  const std::vector<Record> part = store.Current({.partId = "W-1"}, RecordOrder::kTimeOrder);
  ASSERT_EQ(part.size(), 1u);
  EXPECT_EQ(part.front().bench, correction.bench);

  EXPECT_NE(database_->Execute(QStringLiteral("DELETE FROM overpin_records WHERE number = 1")),
            QString())
      << "the migrated database still refuses changes";
}

INSTANTIATE_TEST_SUITE_P(Backends, SchemaMigrationTest,
                         testing::Values(TestBackend::kSqlite, TestBackend::kPostgresql),
                         BackendTestName);

}  // namespace
}  // namespace overpin::records
