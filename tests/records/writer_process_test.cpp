// Records as the bench programs keep them: a program killed at any moment
// has stored every record it reported, and two stations writing at once
// lose nothing and never share a number.

#include <gtest/gtest.h>

#include <QProcess>
#include <QThread>
#include <random>
#include <set>

#include "records/record_store.h"
#include "test_database.h"

namespace overpin::records {
namespace {

// The numbers of the complete lines a writer printed; a line cut short by
// the kill was never finished, so its record was not yet reported.
std::vector<std::int64_t> ReportedNumbers(const QByteArray& output) {
  std::vector<std::int64_t> numbers;
  const qsizetype end = output.lastIndexOf('\n');
  for (const QByteArray& line : output.left(end + 1).split('\n')) {
    if (!line.isEmpty()) {
      numbers.push_back(line.toLongLong());
    }
  }
  return numbers;
}

void StartWriter(QProcess& writer, const std::string& location, int count, const char* prefix) {
  writer.start(
      QStringLiteral(OVERPIN_RECORD_WRITER),
      {QString::fromStdString(location), QString::number(count), QString::fromLatin1(prefix)});
  ASSERT_TRUE(writer.waitForStarted()) << writer.errorString().toStdString();
}

std::set<std::int64_t> StoredNumbers(const std::string& location) {
  std::set<std::int64_t> numbers;
  for (const Record& record : RecordStore::Open(location).History({}, RecordOrder::kTimeOrder)) {
    numbers.insert(record.number);
  }
  return numbers;
}

using WriterProcessTest = BackendTest;

TEST_P(WriterProcessTest, AKilledWriterLosesNoReportedRecord) {
  const unsigned seed = std::random_device{}();
  SCOPED_TRACE("seed " + std::to_string(seed));
  std::mt19937 random(seed);
  std::uniform_int_distribution<int> milliseconds(0, 400);

  std::vector<std::int64_t> reported;
  for (int kill = 0; kill < 6; ++kill) {
    QProcess writer;
    StartWriter(writer, database_->Location(), 0, "K");
    // Half the kills come at any moment from the start, the first one while
    // the database is still being created; the others once the writer has
    // reported a record, in the middle of its commits, however slow the
    // machine.
    if (kill % 2 == 1) {
      ASSERT_TRUE(writer.waitForReadyRead(60000)) << writer.readAllStandardError().toStdString();
    }
    QThread::msleep(static_cast<unsigned long>(milliseconds(random)));
    writer.kill();
    ASSERT_TRUE(writer.waitForFinished());
    const std::vector<std::int64_t> numbers = ReportedNumbers(writer.readAllStandardOutput());
    reported.insert(reported.end(), numbers.begin(), numbers.end());
  }
  ASSERT_FALSE(reported.empty()) << "no writer lived long enough to record";

  const std::set<std::int64_t> stored = StoredNumbers(database_->Location());
  for (const std::int64_t number : reported) {
    EXPECT_TRUE(stored.contains(number)) << "record " << number << " reported but lost";
  }
  if (GetParam() == TestBackend::kSqlite) {
    QString integrity;
    ASSERT_EQ(database_->Execute(QStringLiteral("PRAGMA integrity_check"), &integrity), QString());
    EXPECT_EQ(integrity, QStringLiteral("ok"));
  }
}

TEST_P(WriterProcessTest, TwoStationsWritingAtOnceLoseNothing) {
  constexpr int kEach = 1000;
  // The database exists before both start, as a shop's would.
  RecordStore::Open(database_->Location());
  QProcess first;
  QProcess second;
  StartWriter(first, database_->Location(), kEach, "A");
  StartWriter(second, database_->Location(), kEach, "B");
  std::vector<std::int64_t> reported;
  for (QProcess* writer : {&first, &second}) {
    ASSERT_TRUE(writer->waitForFinished(600000));
    EXPECT_EQ(writer->exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(writer->exitCode(), 0) << writer->readAllStandardError().toStdString();
    const std::vector<std::int64_t> numbers = ReportedNumbers(writer->readAllStandardOutput());
    EXPECT_EQ(numbers.size(), static_cast<std::size_t>(kEach));
    reported.insert(reported.end(), numbers.begin(), numbers.end());
  }
  const std::set<std::int64_t> distinct(reported.begin(), reported.end());
  EXPECT_EQ(distinct.size(), reported.size()) << "two records got the same number";
  EXPECT_EQ(StoredNumbers(database_->Location()), distinct);
}

INSTANTIATE_TEST_SUITE_P(Backends, WriterProcessTest,
                         testing::Values(TestBackend::kSqlite, TestBackend::kPostgresql),
                         BackendTestName);

}  // namespace
}  // namespace overpin::records
