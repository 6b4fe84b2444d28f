#pragma once

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QString>
#include <QVariant>
#include <string>

#include "records/records_failure.h"
#include "records/store_location.h"

namespace overpin::records {

// One open Qt SQL connection under a name no other connection has, closed
// and removed when this goes. Statements run through Run, which binds
// every value; no value is ever written into a statement's text.
class StoreConnection {
 public:
  explicit StoreConnection(const StoreLocation& location);
  ~StoreConnection();
  StoreConnection(const StoreConnection&) = delete;
  StoreConnection& operator=(const StoreConnection&) = delete;

  StoreLocation::Backend Backend() const { return backend_; }
  const std::string& DisplayName() const { return displayName_; }
  // Opened for reading only (a file marked read-only): nothing is to be
  // written to it, not even the schema.
  bool ReadOnly() const { return readOnly_; }
  QSqlDatabase Database() const;

  // Prepares, binds the values in order and executes; a failure throws
  // RecordsFailure of the given kind (kReadOnly when the database refused
  // to be written).
  QSqlQuery Run(const QString& sql, const QVariantList& values,
                RecordsFailureKind kindOnFailure) const;

  // The same in two steps, for a statement run many times in a row.
  QSqlQuery Prepare(const QString& sql, RecordsFailureKind kindOnFailure) const;
  void Execute(QSqlQuery& query, const QVariantList& values,
               RecordsFailureKind kindOnFailure) const;

  // A transaction that takes the write lock at once, so two writers queue
  // at the start instead of failing at the commit.
  void BeginWriting() const;
  void Commit() const;
  // After a failure; its own failure changes nothing to report.
  void RollBack() const noexcept;

  [[noreturn]] void Fail(RecordsFailureKind kind, const QSqlError& error) const;

 private:
  QString connectionName_;
  StoreLocation::Backend backend_;
  std::string displayName_;
  bool readOnly_ = false;
};

// Each back end's part of opening: configures and opens the database of the
// named connection, throwing RecordsFailure when it cannot be opened. An
// SQLite file is opened for reading only when it is marked so (true).
bool OpenSqlite(const StoreLocation& location, QSqlDatabase& database);
void OpenPostgresql(const StoreLocation& location, QSqlDatabase& database);

// Switches an SQLite file to write-ahead logging; done only once the file
// is known to be one this program may write.
void SetSqliteJournal(QSqlDatabase& database, const std::string& displayName);

// Whether an SQLite error says the file may not be written.
bool IsSqliteReadOnlyError(const QSqlError& error);

}  // namespace overpin::records
