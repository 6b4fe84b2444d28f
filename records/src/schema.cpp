#include "schema.h"

#include <QStringList>
#include <string_view>

#include "record_columns.h"
#include "records/record_store.h"

namespace overpin::records {
namespace {

using Backend = StoreLocation::Backend;

// Any constant: the key of the PostgreSQL lock that makes two programs
// creating the tables at once take turns.
constexpr qint64 kSchemaLockKey = 0x6f76657270696e;

QString Quoted(std::string_view key) { return u'\'' + QString::fromLatin1(key) + u'\''; }

QString MethodKeys() {
  QStringList keys;
  for (const ReadingMethod method :
       {ReadingMethod::OverBalls, ReadingMethod::Span, ReadingMethod::Chordal}) {
    keys << Quoted(ReadingMethodKey(method));
  }
  return keys.join(u',');
}

QString VerdictKeys() {
  QStringList keys;
  for (const Verdict verdict : {Verdict::Accept, Verdict::Rework, Verdict::Reject}) {
    keys << Quoted(VerdictKey(verdict));
  }
  return keys.join(u',');
}

QString Declaration(const RecordColumn& column, Backend backend) {
  const QString integer =
      backend == Backend::kSqlite ? QStringLiteral("INTEGER") : QStringLiteral("BIGINT");
  const QString real =
      backend == Backend::kSqlite ? QStringLiteral("REAL") : QStringLiteral("DOUBLE PRECISION");
  const QString name = QString::fromLatin1(column.name);
  switch (column.type) {
    case ColumnType::kReplacedNumber:
      return integer + QStringLiteral(" UNIQUE REFERENCES overpin_records (number)");
    case ColumnType::kPartId:
      return QStringLiteral("TEXT NOT NULL CHECK (trim(%1) <> '')").arg(name);
    case ColumnType::kText:
      // The default gives the records an older version kept an empty text
      // in a column added since.
      return QStringLiteral("TEXT NOT NULL DEFAULT ''");
    case ColumnType::kMethod:
      return QStringLiteral("TEXT NOT NULL CHECK (%1 IN (%2))").arg(name, MethodKeys());
    case ColumnType::kReal:
      return real + QStringLiteral(" NOT NULL");
    case ColumnType::kOptionalReal:
      return real;
    case ColumnType::kVerdict:
      return QStringLiteral("TEXT CHECK (%1 IN (%2))").arg(name, VerdictKeys());
    case ColumnType::kOptionalInteger:
      return integer;
  }
  return {};
}

QString CreateRecordsTable(Backend backend) {
  QStringList columns;
  // SQLite gives a new row one more than the largest number; as no record
  // is ever deleted, no number is given twice without AUTOINCREMENT's cost.
  columns << (backend == Backend::kSqlite
                  ? QStringLiteral("number INTEGER PRIMARY KEY")
                  : QStringLiteral("number BIGINT GENERATED ALWAYS AS IDENTITY PRIMARY KEY"));
  for (const RecordColumn& column : RecordColumnsOf(1)) {
    columns << QString::fromLatin1(column.name) + u' ' + Declaration(column, backend);
  }
  return QStringLiteral("CREATE TABLE overpin_records (%1)")
      .arg(columns.join(QStringLiteral(", ")));
}

// Records are evidence: the database itself refuses to change or remove
// one, whatever program talks to it.
QStringList RefuseChanges(Backend backend) {
  if (backend == Backend::kSqlite) {
    return {
        QStringLiteral("CREATE TRIGGER overpin_records_never_updated BEFORE UPDATE ON "
                       "overpin_records BEGIN SELECT RAISE(ABORT, 'overpin records are never "
                       "changed; add a correction instead'); END"),
        QStringLiteral("CREATE TRIGGER overpin_records_never_deleted BEFORE DELETE ON "
                       "overpin_records BEGIN SELECT RAISE(ABORT, 'overpin records are never "
                       "deleted'); END"),
    };
  }
  return {
      QStringLiteral("CREATE FUNCTION overpin_refuse_change() RETURNS trigger LANGUAGE plpgsql "
                     "AS $$BEGIN RAISE EXCEPTION 'overpin records are never changed or "
                     "deleted; add a correction instead'; END$$"),
      QStringLiteral("CREATE TRIGGER overpin_records_never_changed BEFORE UPDATE OR DELETE ON "
                     "overpin_records FOR EACH ROW EXECUTE FUNCTION overpin_refuse_change()"),
      QStringLiteral("CREATE TRIGGER overpin_records_never_truncated BEFORE TRUNCATE ON "
                     "overpin_records FOR EACH STATEMENT EXECUTE FUNCTION "
                     "overpin_refuse_change()"),
  };
}

void CreateVersion1(const StoreConnection& connection) {
  const Backend backend = connection.Backend();
  QStringList statements;
  if (backend == Backend::kPostgresql) {
    statements << QStringLiteral("CREATE TABLE overpin_schema (version INTEGER NOT NULL)")
               << QStringLiteral("INSERT INTO overpin_schema (version) VALUES (0)");
  }
  statements << CreateRecordsTable(backend) << RefuseChanges(backend)
             << QStringLiteral(
                    "CREATE INDEX overpin_records_by_gear ON overpin_records (gear_name, "
                    "taken_at)");
  for (const QString& statement : statements) {
    connection.Run(statement, {}, RecordsFailureKind::kWriteFailed);
  }
}

// Version 2 numbers each record in the transaction that stores it. A
// server's identity sequence hands out numbers that a rollback or a crash
// never gives back, so the column becomes a plain key.
void CreateVersion2(const StoreConnection& connection) {
  if (connection.Backend() == Backend::kPostgresql) {
    connection.Run(
        QStringLiteral("ALTER TABLE overpin_records ALTER COLUMN number DROP IDENTITY IF EXISTS"),
        {}, RecordsFailureKind::kWriteFailed);
  }
}

// Version 3 indexes what the listings look up, so that a listing reads the
// records it gives rather than the whole table: a part's records, a lot's
// (with its gear, in time order, as the lot report reads them), a gear's in
// time order, the newest found at its end, and those since a time. The gear's index also
// holds what its statistics read, which then come from the index alone.
// Both back ends take the same definitions; in SQLite the number is the
// row's own key, which every index ends with anyway.
void CreateVersion3(const StoreConnection& connection) {
  const QString statements[] = {
      QStringLiteral("DROP INDEX IF EXISTS overpin_records_by_gear"),
      QStringLiteral("CREATE INDEX overpin_records_by_gear ON overpin_records (gear_name, "
                     "taken_at, number, actual_tooth_thickness, verdict)"),
      QStringLiteral("CREATE INDEX IF NOT EXISTS overpin_records_by_part ON overpin_records "
                     "(part_id)"),
      QStringLiteral("CREATE INDEX IF NOT EXISTS overpin_records_by_lot ON overpin_records (lot, "
                     "gear_name, taken_at)"),
      QStringLiteral("CREATE INDEX IF NOT EXISTS overpin_records_by_time ON overpin_records "
                     "(taken_at, number)"),
  };
  for (const QString& statement : statements) {
    connection.Run(statement, {}, RecordsFailureKind::kWriteFailed);
  }
}

// Version 4 keeps what the bench reads of a part besides its thickness:
// runout and pitch tooth by tooth, the radial composite deviations and how
// each was judged. The records before it simply lack them.
void CreateVersion4(const StoreConnection& connection) {
  for (const RecordColumn& column : RecordColumns()) {
    if (column.since != 4) continue;
    connection.Run(
        QStringLiteral("ALTER TABLE overpin_records ADD COLUMN %1 %2")
            .arg(QString::fromLatin1(column.name), Declaration(column, connection.Backend())),
        {}, RecordsFailureKind::kWriteFailed);
  }
}

int ReadSqliteVersion(const StoreConnection& connection) {
  QSqlQuery query =
      connection.Run(QStringLiteral("PRAGMA user_version"), {}, RecordsFailureKind::kCannotOpen);
  const int version = query.next() ? query.value(0).toInt() : 0;
  if (version == 0) {
    // Tables without our version are another program's database.
    QSqlQuery tables = connection.Run(
        QStringLiteral("SELECT count(*) FROM sqlite_master WHERE name NOT LIKE 'sqlite_%'"), {},
        RecordsFailureKind::kCannotOpen);
    if (tables.next() && tables.value(0).toInt() != 0) {
      throw RecordsFailure(RecordsFailureKind::kNotADatabase, connection.DisplayName(),
                           "it holds tables of another program");
    }
  }
  return version;
}

int ReadPostgresqlVersion(const StoreConnection& connection) {
  QSqlQuery exists =
      connection.Run(QStringLiteral("SELECT to_regclass('overpin_schema') IS NOT NULL"), {},
                     RecordsFailureKind::kCannotOpen);
  if (!exists.next() || !exists.value(0).toBool()) {
    return 0;
  }
  QSqlQuery query = connection.Run(QStringLiteral("SELECT max(version) FROM overpin_schema"), {},
                                   RecordsFailureKind::kCannotOpen);
  return query.next() ? query.value(0).toInt() : 0;
}

int ReadVersion(const StoreConnection& connection) {
  return connection.Backend() == Backend::kSqlite ? ReadSqliteVersion(connection)
                                                  : ReadPostgresqlVersion(connection);
}

void WriteVersion(const StoreConnection& connection) {
  if (connection.Backend() == Backend::kSqlite) {
    // A PRAGMA takes no bound value; the number is the program's own.
    connection.Run(QStringLiteral("PRAGMA user_version = %1").arg(kSchemaVersion), {},
                   RecordsFailureKind::kWriteFailed);
  } else {
    connection.Run(QStringLiteral("UPDATE overpin_schema SET version = ?"), {kSchemaVersion},
                   RecordsFailureKind::kWriteFailed);
  }
}

void RefuseNewer(const StoreConnection& connection, int version) {
  if (version > kSchemaVersion) {
    throw RecordsFailure(RecordsFailureKind::kNewerSchema, connection.DisplayName(),
                         "schema version " + std::to_string(version) + ", this program writes " +
                             std::to_string(kSchemaVersion),
                         version);
  }
}

void Migrate(const StoreConnection& connection) {
  connection.BeginWriting();
  try {
    if (connection.Backend() == Backend::kPostgresql) {
      connection.Run(QStringLiteral("SELECT pg_advisory_xact_lock(?)"), {kSchemaLockKey},
                     RecordsFailureKind::kWriteFailed);
    }
    // Another program may have gone first while this one waited.
    const int version = ReadVersion(connection);
    RefuseNewer(connection, version);
    if (version < kSchemaVersion) {
      if (version < 1) {
        CreateVersion1(connection);
      }
      if (version < 2) {
        CreateVersion2(connection);
      }
      if (version < 3) {
        CreateVersion3(connection);
      }
      if (version < 4) {
        CreateVersion4(connection);
      }
      WriteVersion(connection);
    }
    connection.Commit();
  } catch (...) {
    connection.RollBack();
    throw;
  }
}

}  // namespace

// A database this program may read but not write keeps the schema it has
// and is read in it, and recording is refused by the database when it is
// tried.
int PrepareSchema(const StoreConnection& connection) {
  const int version = ReadVersion(connection);
  RefuseNewer(connection, version);
  if (connection.ReadOnly()) {
    if (version == 0) {
      throw RecordsFailure(RecordsFailureKind::kReadOnly, connection.DisplayName());
    }
    return version;
  }
  if (connection.Backend() == Backend::kSqlite) {
    QSqlDatabase database = connection.Database();
    SetSqliteJournal(database, connection.DisplayName());
  }
  if (version < kSchemaVersion) {
    try {
      Migrate(connection);
    } catch (const RecordsFailure& failure) {
      if (failure.Kind() != RecordsFailureKind::kReadOnly || version == 0) throw;
      return version;
    }
  }
  return kSchemaVersion;
}

}  // namespace overpin::records
