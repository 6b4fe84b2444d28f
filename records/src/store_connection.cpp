#include "store_connection.h"

#include <QCoreApplication>
#include <atomic>

namespace overpin::records {
namespace {

QString UniqueConnectionName() {
  static std::atomic<unsigned long long> opened{0};
  return QStringLiteral("overpin-records-%1").arg(++opened);
}

QString DriverName(StoreLocation::Backend backend) {
  return backend == StoreLocation::Backend::kSqlite ? QStringLiteral("QSQLITE")
                                                    : QStringLiteral("QPSQL");
}

bool IsReadOnlyError(StoreLocation::Backend backend, const QSqlError& error) {
  if (backend == StoreLocation::Backend::kSqlite) {
    return IsSqliteReadOnlyError(error);
  }
  // read_only_sql_transaction, insufficient_privilege
  const QString state = error.nativeErrorCode();
  return state == QStringLiteral("25006") || state == QStringLiteral("42501");
}

std::string ErrorDetail(const QSqlError& error) {
  const QString text = error.databaseText().isEmpty() ? error.text() : error.databaseText();
  return text.trimmed().toStdString();
}

}  // namespace

StoreConnection::StoreConnection(const StoreLocation& location)
    : connectionName_(UniqueConnectionName()),
      backend_(location.backend),
      displayName_(location.Display()) {
  if (QCoreApplication::instance() == nullptr) {
    throw RecordsFailure(RecordsFailureKind::kDriverMissing, displayName_,
                         "no QCoreApplication to load the driver");
  }
  QSqlDatabase database = QSqlDatabase::addDatabase(DriverName(backend_), connectionName_);
  try {
    if (!database.isValid()) {
      throw RecordsFailure(RecordsFailureKind::kDriverMissing, displayName_,
                           DriverName(backend_).toStdString());
    }
    if (backend_ == StoreLocation::Backend::kSqlite) {
      readOnly_ = OpenSqlite(location, database);
    } else {
      OpenPostgresql(location, database);
    }
  } catch (...) {
    database.close();
    database = QSqlDatabase();
    QSqlDatabase::removeDatabase(connectionName_);
    throw;
  }
}

StoreConnection::~StoreConnection() {
  Database().close();
  QSqlDatabase::removeDatabase(connectionName_);
}

QSqlDatabase StoreConnection::Database() const {
  return QSqlDatabase::database(connectionName_, false);
}

QSqlQuery StoreConnection::Run(const QString& sql, const QVariantList& values,
                               RecordsFailureKind kindOnFailure) const {
  // A statement without values runs as it is: PostgreSQL prepares only
  // queries and data changes, not BEGIN, COMMIT or a CREATE.
  if (values.isEmpty()) {
    QSqlQuery query(Database());
    query.setForwardOnly(true);
    if (!query.exec(sql)) {
      Fail(kindOnFailure, query.lastError());
    }
    return query;
  }
  QSqlQuery query = Prepare(sql, kindOnFailure);
  Execute(query, values, kindOnFailure);
  return query;
}

QSqlQuery StoreConnection::Prepare(const QString& sql, RecordsFailureKind kindOnFailure) const {
  QSqlQuery query(Database());
  query.setForwardOnly(true);
  if (!query.prepare(sql)) {
    Fail(kindOnFailure, query.lastError());
  }
  return query;
}

void StoreConnection::Execute(QSqlQuery& query, const QVariantList& values,
                              RecordsFailureKind kindOnFailure) const {
  for (qsizetype i = 0; i < values.size(); ++i) {
    query.bindValue(static_cast<int>(i), values[i]);
  }
  if (!query.exec()) {
    Fail(kindOnFailure, query.lastError());
  }
}

void StoreConnection::BeginWriting() const {
  const QString begin = backend_ == StoreLocation::Backend::kSqlite
                            ? QStringLiteral("BEGIN IMMEDIATE")
                            : QStringLiteral("BEGIN");
  Run(begin, {}, RecordsFailureKind::kWriteFailed);
}

void StoreConnection::Commit() const {
  Run(QStringLiteral("COMMIT"), {}, RecordsFailureKind::kWriteFailed);
}

void StoreConnection::RollBack() const noexcept {
  QSqlQuery query(Database());
  query.exec(QStringLiteral("ROLLBACK"));
}

void StoreConnection::Fail(RecordsFailureKind kind, const QSqlError& error) const {
  if (kind == RecordsFailureKind::kWriteFailed && IsReadOnlyError(backend_, error)) {
    kind = RecordsFailureKind::kReadOnly;
  }
  throw RecordsFailure(kind, displayName_, ErrorDetail(error));
}

}  // namespace overpin::records
