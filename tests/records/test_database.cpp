#include "test_database.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QUrl>
#include <atomic>
#include <cstdlib>
#include <stdexcept>

namespace {

QString UniqueConnectionName() {
  static std::atomic<int> made{0};
  return QStringLiteral("test-raw-%1").arg(++made);
}

// Runs the statement on a connection opened for it alone.
QString ExecuteOn(const QString& driver, const QUrl& server, const QString& databaseName,
                  const QString& statement, QString* answer) {
  const QString name = UniqueConnectionName();
  QString error;
  {
    QSqlDatabase database = QSqlDatabase::addDatabase(driver, name);
    database.setDatabaseName(databaseName);
    if (driver == QStringLiteral("QPSQL")) {
      database.setHostName(server.host());
      database.setPort(server.port());
      database.setUserName(server.userName());
    }
    if (!database.open()) {
      error = database.lastError().text();
    } else {
      QSqlQuery query(database);
      if (!query.exec(statement)) {
        error = query.lastError().text();
      } else if (answer != nullptr && query.next()) {
        *answer = query.value(0).toString();
      }
    }
  }
  QSqlDatabase::removeDatabase(name);
  return error;
}

QUrl ServerUrl() { return QUrl(QString::fromStdString(TestServerUrl().value_or(""))); }

}  // namespace

std::string BackendName(TestBackend backend) {
  return backend == TestBackend::kSqlite ? "Sqlite" : "Postgresql";
}

std::optional<std::string> TestServerUrl() {
  const char* url = std::getenv("OVERPIN_TEST_POSTGRES_URL");
  return url == nullptr ? std::nullopt : std::optional<std::string>(url);
}

TestDatabase::TestDatabase(TestBackend backend) : backend_(backend) {
  if (backend_ == TestBackend::kSqlite) {
    location_ = Path().toStdString();
    return;
  }
  static std::atomic<int> made{0};
  databaseName_ = "overpin_case_" + std::to_string(++made);
  const QUrl server = ServerUrl();
  const QString error = ExecuteOn(
      QStringLiteral("QPSQL"), server, server.path().mid(1),
      QStringLiteral("CREATE DATABASE %1").arg(QString::fromStdString(databaseName_)), nullptr);
  if (!error.isEmpty()) {
    throw std::runtime_error("cannot create a test database: " + error.toStdString());
  }
  QUrl url = server;
  url.setPath(QStringLiteral("/") + QString::fromStdString(databaseName_));
  location_ = url.toString().toStdString();
}

TestDatabase::~TestDatabase() {
  if (backend_ == TestBackend::kPostgresql) {
    const QUrl server = ServerUrl();
    ExecuteOn(QStringLiteral("QPSQL"), server, server.path().mid(1),
              QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)")
                  .arg(QString::fromStdString(databaseName_)),
              nullptr);
  }
}

QString TestDatabase::Path() const { return folder_.filePath(QStringLiteral("records.sqlite")); }

QString TestDatabase::SchemaVersion() const {
  QString version;
  const QString error = Execute(backend_ == TestBackend::kSqlite
                                    ? QStringLiteral("PRAGMA user_version")
                                    : QStringLiteral("SELECT version FROM overpin_schema"),
                                &version);
  return error.isEmpty() ? version : error;
}

QString TestDatabase::Execute(const QString& statement, QString* answer) const {
  if (backend_ == TestBackend::kSqlite) {
    return ExecuteOn(QStringLiteral("QSQLITE"), {}, Path(), statement, answer);
  }
  return ExecuteOn(QStringLiteral("QPSQL"), ServerUrl(), QString::fromStdString(databaseName_),
                   statement, answer);
}
