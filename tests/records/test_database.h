#pragma once

#include <gtest/gtest.h>

#include <QSqlDatabase>
#include <QString>
#include <QTemporaryDir>
#include <optional>
#include <string>

// A database for one test on either back end, and a connection to it that
// bypasses the records module, as another program (or a person with a SQL
// shell) would.
enum class TestBackend { kSqlite, kPostgresql };

std::string BackendName(TestBackend backend);

// Names a case by its back end: "Sqlite", "Postgresql".
inline std::string BackendTestName(const testing::TestParamInfo<TestBackend>& backend) {
  return BackendName(backend.param);
}

// The server the test script started, or nothing when the tests run without
// one: postgresql://role@127.0.0.1:port/database.
std::optional<std::string> TestServerUrl();

inline constexpr const char* kNoServer =
    "no PostgreSQL server: run under tests/records/with_postgres.sh";

class TestDatabase {
 public:
  // SQLite: a file in a new temporary folder. PostgreSQL: a new database on
  // the test server, dropped again at the end.
  explicit TestDatabase(TestBackend backend);
  ~TestDatabase();
  TestDatabase(const TestDatabase&) = delete;
  TestDatabase& operator=(const TestDatabase&) = delete;

  // What RecordStore::Open takes.
  const std::string& Location() const { return location_; }
  // SQLite: the file.
  QString Path() const;
  const QTemporaryDir& Folder() const { return folder_; }

  // Runs one statement on a connection of its own; the error text, empty
  // when it succeeded. The first column of the first row, if any, goes to
  // *answer.
  QString Execute(const QString& statement, QString* answer = nullptr) const;

  // The schema version the database carries, as its own SQL reads it; the
  // error, when that fails.
  QString SchemaVersion() const;

 private:
  TestBackend backend_;
  QTemporaryDir folder_;
  std::string databaseName_;
  std::string location_;
};

// Shows a back end by its name in test listings.
inline void PrintTo(TestBackend backend, std::ostream* out) { *out << BackendName(backend); }

// A case run once on each back end, with a database of its own; skipped on
// PostgreSQL when no test server runs.
class BackendTest : public testing::TestWithParam<TestBackend> {
 protected:
  void SetUp() override {
    if (GetParam() == TestBackend::kPostgresql && !TestServerUrl()) {
      GTEST_SKIP() << kNoServer;
    }
    database_.emplace(GetParam());
  }

  std::optional<TestDatabase> database_;
};
