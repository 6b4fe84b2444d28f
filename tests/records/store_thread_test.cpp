// The store from a thread of its own: a server that stops answering holds
// the caller up for a bounded time, and what the caller is told then stays
// true after the server answers again. The server cases freeze and crash
// the test script's own server.

#include "records/store_thread.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QThread>
#include <atomic>
#include <cstdlib>
#include <numeric>
#include <set>

#include "failure_of.h"
#include "records/record_store.h"
#include "test_database.h"

namespace overpin::records {
namespace {

using std::chrono::milliseconds;

Record Reading(std::string partId) {
  Record record;
  record.partId = std::move(partId);
  record.gearName = "Z20-M2";
  record.readingText = "44.9293";
  record.readingValue = 44.9293;
  return record;
}

std::vector<std::int64_t> StoredNumbers(const std::string& location) {
  std::vector<std::int64_t> numbers;
  for (const Record& record : RecordStore::Open(location).History({}, RecordOrder::kTimeOrder)) {
    numbers.push_back(record.number);
  }
  return numbers;
}

std::vector<std::int64_t> OneTo(std::int64_t last) {
  std::vector<std::int64_t> numbers(static_cast<std::size_t>(last));
  std::iota(numbers.begin(), numbers.end(), 1);
  return numbers;
}

using StoreThreadTest = BackendTest;

TEST_P(StoreThreadTest, StoresListsAndPassesTheStoresFailuresOn) {
  StoreThread thread(database_->Location());
  EXPECT_EQ(thread.Add(Reading("P1")), 1);
  EXPECT_EQ(thread.Add(Reading("P2")), 2);
  EXPECT_EQ(FailureKindOf([&] { thread.Add(Reading(" ")); }), RecordsFailureKind::kMissingPartId);
  const std::vector<Record> listed = thread.Current({.partId = "P2"}, RecordOrder::kTimeOrder);
  ASSERT_EQ(listed.size(), 1u);
  EXPECT_EQ(listed[0].number, 2);
  EXPECT_EQ(thread.History({}, RecordOrder::kTimeOrder).size(), 2u);
  // The failure of the store that did not open names the database.
  thread.SetLocation("postgresql://overpin@127.0.0.1:1/overpin");
  const std::optional<RecordsFailure> failure = FailureOf([&] { thread.Add(Reading("P3")); });
  ASSERT_TRUE(failure);
  EXPECT_EQ(failure->Kind(), RecordsFailureKind::kServerUnreachable);
  thread.SetLocation(database_->Location());
  EXPECT_EQ(thread.Add(Reading("P3")), 3);
}

INSTANTIATE_TEST_SUITE_P(Backends, StoreThreadTest,
                         testing::Values(TestBackend::kSqlite, TestBackend::kPostgresql),
                         BackendTestName);

// A commit that was sent and not answered in time is "outcome unknown";
// once it ends after all, the caller is told what it came to, on its own
// thread: stored, or the failure. A call given up on before its commit
// never reports late, as it only ever rolls back. The jobs stand in for a
// server that answers a commit late.
TEST(StoreThreadLateOutcomeTest, SaysWhatACommitAnsweredLateCameTo) {
  TestDatabase database(TestBackend::kSqlite);
  StoreThread thread(database.Location(), milliseconds(300));
  // Opened first, however slowly, so that each job below starts at once.
  QElapsedTimer opening;
  opening.start();
  while (true) {
    try {
      thread.History({}, RecordOrder::kTimeOrder);
      break;
    } catch (const RecordsFailure&) {
      ASSERT_LT(opening.elapsed(), 30000) << "the database did not open";
      QThread::msleep(100);
    }
  }
  std::vector<std::optional<RecordsFailure>> late;
  const auto record = [&late](const std::optional<RecordsFailure>& failure) {
    late.push_back(failure);
  };
  const auto waitForLate = [&late](std::size_t count) {
    QElapsedTimer waited;
    waited.start();
    while (late.size() < count && waited.elapsed() < 10000) {
      QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    }
  };
  std::atomic<int> gatesOpened{0};
  const auto committedLate = [&gatesOpened](RecordStore&, const CommitGate& mayCommit) {
    if (mayCommit()) ++gatesOpened;
    QThread::msleep(900);
  };
  const auto failedLate = [&gatesOpened](RecordStore&, const CommitGate& mayCommit) {
    if (mayCommit()) ++gatesOpened;
    QThread::msleep(900);
    throw RecordsFailure(RecordsFailureKind::kWriteFailed, "db", "the connection was closed");
  };
  const auto neverCommitted = [&gatesOpened](RecordStore&, const CommitGate& mayCommit) {
    QThread::msleep(900);
    if (mayCommit()) ++gatesOpened;
  };

  EXPECT_EQ(FailureKindOf([&] { thread.Run(committedLate, record); }),
            RecordsFailureKind::kOutcomeUnknown);
  waitForLate(1);
  ASSERT_EQ(late.size(), 1u);
  EXPECT_FALSE(late[0].has_value());

  EXPECT_EQ(FailureKindOf([&] { thread.Run(failedLate, record); }),
            RecordsFailureKind::kOutcomeUnknown);
  waitForLate(2);
  ASSERT_EQ(late.size(), 2u);
  ASSERT_TRUE(late[1].has_value());
  EXPECT_EQ(late[1]->Kind(), RecordsFailureKind::kWriteFailed);

  EXPECT_EQ(FailureKindOf([&] { thread.Run(neverCommitted, record); }),
            RecordsFailureKind::kNoAnswer);
  QThread::msleep(1200);
  QCoreApplication::processEvents();
  EXPECT_EQ(late.size(), 2u);
  EXPECT_EQ(gatesOpened.load(), 2);
  // Calls go through again once the given-up one has ended.
  EXPECT_EQ(thread.Add(Reading("P1")), 1);
}

// The test script's server, frozen, thawed or crashed.
class PostgresqlControlTest : public testing::Test {
 protected:
  void SetUp() override {
    const char* control = std::getenv("OVERPIN_TEST_POSTGRES_CONTROL");
    if (!TestServerUrl() || control == nullptr) GTEST_SKIP() << kNoServer;
    control_ = QString::fromLocal8Bit(control);
    database_.emplace(TestBackend::kPostgresql);
  }
  void TearDown() override {
    if (!control_.isEmpty()) Server("CONT");
  }

  void Server(const char* what) const {
    QProcess control;
    control.start(control_, {QString::fromLatin1(what)});
    ASSERT_TRUE(control.waitForFinished(120000));
    ASSERT_EQ(control.exitCode(), 0) << control.readAllStandardError().toStdString();
  }

  QString control_;
  std::optional<TestDatabase> database_;
};

TEST_F(PostgresqlControlTest, AStoppedServerIsGivenUpOnAndNothingGivenUpIsStoredLater) {
  constexpr milliseconds kWithin{1500};
  StoreThread thread(database_->Location(), kWithin);
  ASSERT_EQ(thread.Add(Reading("P1")), 1);

  Server("STOP");
  QElapsedTimer clock;
  clock.start();
  const std::optional<RecordsFailure> failure = FailureOf([&] { thread.Add(Reading("P2")); });
  ASSERT_TRUE(failure);
  EXPECT_EQ(failure->Kind(), RecordsFailureKind::kNoAnswer) << failure->what();
  EXPECT_EQ(failure->Database(), database_->Location());
  // Bounded, not timed: what this catches is waiting on the server.
  EXPECT_LT(clock.elapsed(), 4 * kWithin.count());
  // The earlier call still hangs: the next one is refused at once.
  EXPECT_EQ(FailureKindOf([&] { thread.Add(Reading("P3")); }), RecordsFailureKind::kNoAnswer);

  Server("CONT");
  // Recording resumes once the given-up call has ended; it was rolled
  // back, so P2 was never stored and no number is missing.
  // A loaded machine may take long to end the given-up call: the wait is
  // bounded generously, as what this checks is the numbering, not the time.
  std::int64_t number = 0;
  for (int attempt = 0; attempt < 600 && number == 0; ++attempt) {
    try {
      number = thread.Add(Reading("P4"));
    } catch (const RecordsFailure&) {
      QThread::msleep(100);
    }
  }
  EXPECT_EQ(number, 2);
  QThread::msleep(500);
  EXPECT_EQ(StoredNumbers(database_->Location()), OneTo(2));
  const std::vector<Record> stored =
      RecordStore::Open(database_->Location()).Current({.partId = "P2"}, RecordOrder::kTimeOrder);
  EXPECT_TRUE(stored.empty());
}

// A server killed while a station records and started again: every
// record the station was told of is there, and every number up to the
// last is a record.
TEST_F(PostgresqlControlTest, ACrashedServerLeavesNoHoleAndLosesNothingReported) {
  RecordStore::Open(database_->Location());
  QProcess writer;
  writer.start(
      QStringLiteral(OVERPIN_RECORD_WRITER),
      {QString::fromStdString(database_->Location()), QStringLiteral("0"), QStringLiteral("C")});
  ASSERT_TRUE(writer.waitForStarted());
  ASSERT_TRUE(writer.waitForReadyRead(60000));
  QThread::msleep(200);
  Server("crash");
  ASSERT_TRUE(writer.waitForFinished(60000));
  std::set<std::int64_t> reported;
  for (const QByteArray& line : writer.readAllStandardOutput().split('\n')) {
    if (!line.isEmpty()) reported.insert(line.toLongLong());
  }
  ASSERT_FALSE(reported.empty());

  StoreThread thread(database_->Location());
  const std::int64_t next = thread.Add(Reading("after"));
  const std::vector<std::int64_t> stored = StoredNumbers(database_->Location());
  EXPECT_EQ(stored, OneTo(next));
  for (const std::int64_t number : reported) {
    EXPECT_TRUE(std::binary_search(stored.begin(), stored.end(), number)) << number;
  }
}

}  // namespace
}  // namespace overpin::records
