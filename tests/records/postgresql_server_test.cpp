// What only a shop's server has: the network and the password, which comes
// from PGPASSWORD or ~/.pgpass and nowhere else.

#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QHostAddress>
#include <QTcpServer>
#include <QUrl>

#include "failure_of.h"
#include "records/record_store.h"
#include "test_database.h"

namespace overpin::records {
namespace {

// Sets an environment variable for the length of a scope.
class ScopedVariable {
 public:
  ScopedVariable(const char* name, const QByteArray& value)
      : name_(name), had_(qEnvironmentVariableIsSet(name)), old_(qgetenv(name)) {
    qputenv(name, value);
  }
  ~ScopedVariable() {
    if (had_) {
      qputenv(name_, old_);
    } else {
      qunsetenv(name_);
    }
  }

 private:
  const char* name_;
  bool had_;
  QByteArray old_;
};

TEST(PostgresqlUnreachableTest, AClosedPortIsAnUnreachableServer) {
  // Port 1 (tcpmux) is not served on a test machine's loopback.
  const std::string url = "postgresql://overpin@127.0.0.1:1/overpin";
  const std::optional<RecordsFailure> failure = FailureOf([&] { RecordStore::Open(url); });
  ASSERT_TRUE(failure);
  EXPECT_EQ(failure->Kind(), RecordsFailureKind::kServerUnreachable) << failure->what();
  EXPECT_EQ(failure->Database(), url);
}

TEST(PostgresqlUnreachableTest, AServerThatNeverAnswersIsGivenUpOn) {
  // A port that accepts the connection and then says nothing, as a hung
  // server or a firewall that swallows the traffic does. The connections
  // are never taken from the queue, so not a byte comes back.
  QTcpServer silent;
  ASSERT_TRUE(silent.listen(QHostAddress::LocalHost));
  const std::string url =
      "postgresql://overpin@127.0.0.1:" + std::to_string(silent.serverPort()) + "/overpin";
  QElapsedTimer clock;
  clock.start();
  const std::optional<RecordsFailure> failure = FailureOf([&] { RecordStore::Open(url); });
  ASSERT_TRUE(failure);
  EXPECT_EQ(failure->Kind(), RecordsFailureKind::kServerUnreachable) << failure->what();
  EXPECT_EQ(failure->Database(), url);
  // What this catches is waiting for ever, which libpq does without a
  // timeout; the bound is far above the timeout, not a measure of speed.
  EXPECT_LT(clock.elapsed(), 30000);
}

class PostgresqlServerTest : public testing::Test {
 protected:
  void SetUp() override {
    if (!TestServerUrl()) {
      GTEST_SKIP() << kNoServer;
    }
  }
};

TEST_F(PostgresqlServerTest, AWrongOrMissingPasswordIsRefusedWithoutShowingIt) {
  const std::string url = *TestServerUrl();
  {
    const ScopedVariable wrong("PGPASSWORD", "wrong-password");
    const std::optional<RecordsFailure> failure = FailureOf([&] { RecordStore::Open(url); });
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->Kind(), RecordsFailureKind::kWrongPassword) << failure->what();
    EXPECT_EQ(std::string(failure->what()).find("wrong-password"), std::string::npos);
  }
  {
    const ScopedVariable none("PGPASSWORD", "");
    EXPECT_EQ(FailureKindOf([&] { RecordStore::Open(url); }), RecordsFailureKind::kWrongPassword);
  }
}

TEST_F(PostgresqlServerTest, ThePasswordFileIsRead) {
  const QUrl url(QString::fromStdString(*TestServerUrl()));
  const QString pgpass = QDir::home().filePath(QStringLiteral(".pgpass"));
  {
    QFile file(pgpass);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QStringLiteral("%1:%2:*:%3:%4\n")
                   .arg(url.host(), QString::number(url.port()), url.userName(),
                        qEnvironmentVariable("PGPASSWORD"))
                   .toUtf8());
    ASSERT_TRUE(file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner));
  }
  // Named outright: whether libpq looks in $HOME or in the system's home
  // folder of the user running the tests differs between its versions.
  const ScopedVariable file("PGPASSFILE", pgpass.toLocal8Bit());
  const ScopedVariable none("PGPASSWORD", "");
  EXPECT_NO_THROW(RecordStore::Open(*TestServerUrl()));
  QFile::remove(pgpass);
}

TEST_F(PostgresqlServerTest, ADatabaseThatRefusesWritingIsReadOnly) {
  TestDatabase database(TestBackend::kPostgresql);
  RecordStore::Open(database.Location());
  const QString name = QUrl(QString::fromStdString(database.Location())).path().mid(1);
  ASSERT_EQ(database.Execute(QStringLiteral("ALTER DATABASE %1 SET "
                                            "default_transaction_read_only = on")
                                 .arg(name)),
            QString());
  Record record;
  record.partId = "S-1";
  EXPECT_EQ(FailureKindOf([&] { RecordStore::Open(database.Location()).Add(record); }),
            RecordsFailureKind::kReadOnly);
}

}  // namespace
}  // namespace overpin::records
