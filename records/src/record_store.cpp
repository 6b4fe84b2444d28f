#include "records/record_store.h"

#include <QDate>
#include <QDateTime>
#include <QRegularExpression>
#include <QStringList>
#include <QSysInfo>
#include <algorithm>

#include "record_columns.h"
#include "records/records_failure.h"
#include "schema.h"
#include "store_connection.h"

namespace overpin::records {
namespace {

// Bounds what one record may hold, so that memory stays bounded however
// large a gear file or note someone feeds in. A gear's texts are a few
// hundred characters.
constexpr qsizetype kMaxTextLength = 64 * 1024;

// What the store writes into every record of one group.
struct Stamp {
  std::string takenAt;
  std::string station;
};

const QString& ColumnList() {
  static const QString list = [] {
    QStringList names;
    for (const RecordColumn& column : RecordColumns()) {
      names << QString::fromLatin1(column.name);
    }
    return names.join(QStringLiteral(", "));
  }();
  return list;
}

const QString& InsertStatement() {
  static const QString statement = [] {
    QStringList placeholders;
    for (std::size_t i = 0; i < RecordColumns().size(); ++i) {
      placeholders << QStringLiteral("?");
    }
    // The number is the next after the largest, taken in the transaction
    // that stores the record, so a rolled-back insert or a server restarted
    // after a crash leaves no hole: every number up to the last is a record.
    return QStringLiteral(
               "INSERT INTO overpin_records (number, %1) VALUES ((SELECT COALESCE(MAX(number), 0) "
               "+ 1 FROM overpin_records), %2) RETURNING number")
        .arg(ColumnList(), placeholders.join(QStringLiteral(", ")));
  }();
  return statement;
}

// The values of one record as they are bound, stamped with the time,
// station and version; refuses a record without a part ID or with a text
// longer than a record may hold.
QVariantList StoredValues(Record record, const Stamp& stamp, const std::string& databaseName) {
  if (QString::fromStdString(record.partId).trimmed().isEmpty()) {
    throw RecordsFailure(RecordsFailureKind::kMissingPartId, databaseName);
  }
  record.takenAt = stamp.takenAt;
  record.station = stamp.station;
  record.programVersion = OVERPIN_VERSION;
  QVariantList values;
  for (const RecordColumn& column : RecordColumns()) {
    values << column.get(record);
    if (values.back().typeId() == QMetaType::QString &&
        values.back().toString().size() > kMaxTextLength) {
      throw RecordsFailure(
          RecordsFailureKind::kFieldTooLong, databaseName,
          std::string(column.name) + " over " + std::to_string(kMaxTextLength) + " characters",
          kMaxTextLength);
    }
  }
  return values;
}

// A correction must name a record that exists and that no other correction
// has replaced, so that the history of a reading stays one line.
void CheckReplaced(const StoreConnection& connection, std::int64_t replaced) {
  QSqlQuery query = connection.Run(
      QStringLiteral("SELECT (SELECT count(*) FROM overpin_records WHERE number = ?), "
                     "(SELECT count(*) FROM overpin_records WHERE replaces = ?)"),
      {qint64{replaced}, qint64{replaced}}, RecordsFailureKind::kWriteFailed);
  query.next();
  if (query.value(0).toLongLong() == 0) {
    throw RecordsFailure(RecordsFailureKind::kUnknownReplaced, connection.DisplayName(),
                         "record " + std::to_string(replaced), replaced);
  }
  if (query.value(1).toLongLong() != 0) {
    throw RecordsFailure(RecordsFailureKind::kAlreadyReplaced, connection.DisplayName(),
                         "record " + std::to_string(replaced), replaced);
  }
}

// Two writers must not both take the same largest number. SQLite's
// immediate transaction already holds the only write lock; on a server the
// table lock makes writers queue while readers go on.
void TakeNumberingLock(const StoreConnection& connection) {
  if (connection.Backend() == StoreLocation::Backend::kPostgresql) {
    connection.Run(QStringLiteral("LOCK TABLE overpin_records IN SHARE ROW EXCLUSIVE MODE"), {},
                   RecordsFailureKind::kWriteFailed);
  }
}

// Adds one record with the prepared insert; its number once inserted.
std::int64_t Insert(const StoreConnection& connection, QSqlQuery& insert,
                    std::optional<std::int64_t> replaces, const QVariantList& values) {
  if (replaces) {
    CheckReplaced(connection, *replaces);
  }
  try {
    connection.Execute(insert, values, RecordsFailureKind::kWriteFailed);
  } catch (const RecordsFailure&) {
    // On a server another station's correction of the same record may have
    // committed after the check; the unique index refuses the second one.
    if (replaces && insert.lastError().nativeErrorCode() == QStringLiteral("23505")) {
      throw RecordsFailure(RecordsFailureKind::kAlreadyReplaced, connection.DisplayName(),
                           "record " + std::to_string(*replaces), *replaces);
    }
    throw;
  }
  if (!insert.next()) {
    connection.Fail(RecordsFailureKind::kWriteFailed, insert.lastError());
  }
  const std::int64_t number = insert.value(0).toLongLong();
  insert.finish();
  return number;
}

// The filter's "since" as the stored times are written, so that comparing
// the texts compares the times. Qt's ISO parsing accepts trailing text and
// times without an offset, so the shape is checked first.
QString SinceText(const std::string& since, const std::string& databaseName) {
  static const QRegularExpression dateShape(QStringLiteral(R"(^\d{4}-\d\d-\d\d$)"));
  static const QRegularExpression timeShape(
      QStringLiteral(R"(^\d{4}-\d\d-\d\dT\d\d:\d\d(:\d\d(\.\d{1,3})?)?(Z|[+-]\d\d:\d\d)$)"));
  const QString text = QString::fromStdString(since);
  if (dateShape.match(text).hasMatch()) {
    const QDate date = QDate::fromString(text, Qt::ISODate);
    if (date.isValid()) {
      return date.toString(Qt::ISODate);
    }
  } else if (timeShape.match(text).hasMatch()) {
    const QDateTime time = QDateTime::fromString(text, Qt::ISODateWithMs);
    if (time.isValid()) {
      return time.toUTC().toString(Qt::ISODateWithMs);
    }
  }
  throw RecordsFailure(RecordsFailureKind::kBadDate, databaseName, since);
}

struct Selection {
  QString sql;
  QVariantList values;
};

Selection Select(const RecordFilter& filter, RecordOrder order, bool currentOnly,
                 const std::string& databaseName) {
  QStringList conditions{QStringLiteral("1 = 1")};
  QVariantList values;
  const auto equal = [&](const char* column, const std::string& value) {
    if (!value.empty()) {
      conditions << QStringLiteral("r.%1 = ?").arg(QString::fromLatin1(column));
      values << QString::fromStdString(value);
    }
  };
  equal("gear_name", filter.gearName);
  equal("part_id", filter.partId);
  equal("lot", filter.lot);
  if (!filter.since.empty()) {
    conditions << QStringLiteral("r.taken_at >= ?");
    values << SinceText(filter.since, databaseName);
  }
  if (currentOnly) {
    conditions << QStringLiteral("c.number IS NULL");
  }
  // The newest few are found newest first; List turns them round after.
  const bool newestFirst = order == RecordOrder::kNewestFirst || filter.newest > 0;
  const QString direction = newestFirst ? QStringLiteral("DESC") : QStringLiteral("ASC");
  QString limit;
  if (filter.newest > 0) {
    limit = QStringLiteral(" LIMIT ?");
    values << static_cast<qlonglong>(filter.newest);
  }
  QString columns = ColumnList();
  columns.replace(QStringLiteral(", "), QStringLiteral(", r."));
  return {QStringLiteral("SELECT r.number, r.%1, c.number FROM overpin_records r "
                         "LEFT JOIN overpin_records c ON c.replaces = r.number "
                         "WHERE %2 ORDER BY r.taken_at %3, r.number %3%4")
              .arg(columns, conditions.join(QStringLiteral(" AND ")), direction, limit),
          values};
}

std::vector<Record> List(const StoreConnection& connection, const RecordFilter& filter,
                         RecordOrder order, bool currentOnly) {
  const Selection selection = Select(filter, order, currentOnly, connection.DisplayName());
  QSqlQuery query =
      connection.Run(selection.sql, selection.values, RecordsFailureKind::kReadFailed);
  const auto columns = RecordColumns();
  const int replacedByField = static_cast<int>(columns.size()) + 1;
  std::vector<Record> records;
  while (query.next()) {
    Record record;
    record.number = query.value(0).toLongLong();
    for (std::size_t i = 0; i < columns.size(); ++i) {
      columns[i].set(record, query.value(static_cast<int>(i) + 1));
    }
    const QVariant replacedBy = query.value(replacedByField);
    if (!replacedBy.isNull()) {
      record.replacedBy = replacedBy.toLongLong();
    }
    records.push_back(std::move(record));
  }
  if (query.lastError().isValid()) {
    connection.Fail(RecordsFailureKind::kReadFailed, query.lastError());
  }
  if (filter.newest > 0 && order == RecordOrder::kTimeOrder) {
    std::reverse(records.begin(), records.end());
  }
  return records;
}

}  // namespace

RecordStore RecordStore::Open(std::string_view location) {
  auto connection = std::make_unique<StoreConnection>(ParseStoreLocation(location));
  PrepareSchema(*connection);
  return RecordStore(std::move(connection));
}

RecordStore::RecordStore(std::unique_ptr<StoreConnection> connection)
    : connection_(std::move(connection)) {}
RecordStore::RecordStore(RecordStore&&) noexcept = default;
RecordStore& RecordStore::operator=(RecordStore&&) noexcept = default;
RecordStore::~RecordStore() = default;

const std::string& RecordStore::DatabaseName() const { return connection_->DisplayName(); }

std::int64_t RecordStore::Add(const Record& record, const CommitGate& mayCommit) {
  return AddGroup({record}, mayCommit).front();
}

std::vector<std::int64_t> RecordStore::AddGroup(const std::vector<Record>& records,
                                                const CommitGate& mayCommit) {
  const Stamp stamp{QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs).toStdString(),
                    QSysInfo::machineHostName().toStdString()};
  std::vector<QVariantList> rows;
  rows.reserve(records.size());
  for (const Record& record : records) {
    rows.push_back(StoredValues(record, stamp, DatabaseName()));
  }
  std::vector<std::int64_t> numbers;
  numbers.reserve(records.size());
  connection_->BeginWriting();
  try {
    TakeNumberingLock(*connection_);
    QSqlQuery insert = connection_->Prepare(InsertStatement(), RecordsFailureKind::kWriteFailed);
    for (std::size_t i = 0; i < records.size(); ++i) {
      numbers.push_back(Insert(*connection_, insert, records[i].replaces, rows[i]));
    }
    if (mayCommit && !mayCommit()) {
      throw RecordsFailure(RecordsFailureKind::kNoAnswer, DatabaseName(), "given up before commit");
    }
    connection_->Commit();
  } catch (...) {
    connection_->RollBack();
    throw;
  }
  return numbers;
}

std::vector<Record> RecordStore::Current(const RecordFilter& filter, RecordOrder order) const {
  return List(*connection_, filter, order, true);
}

std::vector<Record> RecordStore::History(const RecordFilter& filter, RecordOrder order) const {
  return List(*connection_, filter, order, false);
}

std::int64_t RecordStore::Count() const {
  QSqlQuery query = connection_->Run(QStringLiteral("SELECT count(*) FROM overpin_records"), {},
                                     RecordsFailureKind::kReadFailed);
  if (!query.next()) {
    connection_->Fail(RecordsFailureKind::kReadFailed, query.lastError());
  }
  return query.value(0).toLongLong();
}

}  // namespace overpin::records
