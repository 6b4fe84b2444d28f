#include "records/record_store.h"

#include <QDate>
#include <QDateTime>
#include <QRegularExpression>
#include <QStringList>
#include <QSysInfo>
#include <algorithm>
#include <iterator>
#include <tuple>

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

QString ColumnList(std::span<const RecordColumn> columns, const QString& prefix = {}) {
  QStringList names;
  for (const RecordColumn& column : columns) {
    names << prefix + QString::fromLatin1(column.name);
  }
  return names.join(QStringLiteral(", "));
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
        .arg(ColumnList(RecordColumns()), placeholders.join(QStringLiteral(", ")));
  }();
  return statement;
}

void CheckLabelLengths(const Record& record, const std::string& databaseName) {
  const std::pair<const char*, const std::string*> labels[] = {{"part_id", &record.partId},
                                                               {"lot", &record.lot},
                                                               {"inspector", &record.inspector},
                                                               {"machine", &record.machine}};
  for (const auto& [name, text] : labels) {
    if (static_cast<std::size_t>(QString::fromStdString(*text).toUcs4().size()) > kMaxLabelLength) {
      throw RecordsFailure(RecordsFailureKind::kFieldTooLong, databaseName, name,
                           static_cast<std::int64_t>(kMaxLabelLength));
    }
  }
}

// The values of one record as they are bound, stamped with the time,
// station and version; refuses a record without a part ID or with a text
// longer than a record may hold.
QVariantList StoredValues(Record record, const Stamp& stamp, const std::string& databaseName) {
  if (QString::fromStdString(record.partId).trimmed().isEmpty()) {
    throw RecordsFailure(RecordsFailureKind::kMissingPartId, databaseName);
  }
  CheckLabelLengths(record, databaseName);
  record.takenAt = stamp.takenAt;
  record.station = stamp.station;
  record.programVersion = OVERPIN_VERSION;
  QVariantList values;
  for (const RecordColumn& column : RecordColumns()) {
    values << column.get(record);
    if (values.back().typeId() == QMetaType::QString &&
        values.back().toString().size() > kMaxTextLength) {
      throw RecordsFailure(RecordsFailureKind::kFieldTooLong, databaseName,
                           std::string(column.name), kMaxTextLength);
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

// What a listing reads of each record.
enum class Listing {
  kCurrent,      // the records no correction has replaced
  kHistory,      // every record, with the number of the one replacing it
  kThicknesses,  // the time, number, thickness and verdict of the current judged ones
};

// A record no correction names. As a LEFT JOIN filtered on the missing
// correction, a server's planner took nearly every record for replaced and
// planned for one row; told that only corrections take part, it hashes
// those few instead of reading the whole table.
const QString kNotReplaced = QStringLiteral(
    "NOT EXISTS (SELECT 1 FROM overpin_records c WHERE c.replaces = r.number AND c.replaces IS "
    "NOT NULL)");

// `columns`: those the database has.
QString SelectedColumns(Listing listing, std::span<const RecordColumn> columns) {
  if (listing == Listing::kThicknesses) {
    return QStringLiteral("r.taken_at, r.number, r.actual_tooth_thickness, r.verdict");
  }
  return QStringLiteral("r.number, %1, %2")
      .arg(ColumnList(columns, QStringLiteral("r.")),
           listing == Listing::kHistory ? QStringLiteral("c.number") : QStringLiteral("NULL"));
}

Selection Select(const RecordFilter& filter, RecordOrder order, Listing listing,
                 std::span<const RecordColumn> columns, const std::string& databaseName) {
  QStringList conditions{QStringLiteral("1 = 1")};
  QVariantList values;
  // A part has a few records, a gear thousands. With a part given, the gear
  // and the lot only check what the part's index finds: SQLite, without
  // statistics, would rather walk the gear's index for the order it gives.
  // An expression of a column is not looked up in its index.
  const bool byPart = !filter.partId.empty();
  const auto equal = [&](const char* column, const std::string& value, bool indexed) {
    if (!value.empty()) {
      const QString condition =
          indexed ? QStringLiteral("r.%1 = ?") : QStringLiteral("r.%1 || '' = ?");
      conditions << condition.arg(QString::fromLatin1(column));
      values << QString::fromStdString(value);
    }
  };
  equal("part_id", filter.partId, true);
  equal("gear_name", filter.gearName, !byPart);
  equal("lot", filter.lot, !byPart);
  if (!filter.since.empty()) {
    conditions << QStringLiteral("r.taken_at >= ?");
    values << SinceText(filter.since, databaseName);
  }
  if (filter.number) {
    conditions << QStringLiteral("r.number = ?");
    values << qint64{*filter.number};
  }
  if (filter.judged || listing == Listing::kThicknesses) {
    conditions << QStringLiteral("r.actual_tooth_thickness IS NOT NULL");
  }
  if (listing != Listing::kHistory) {
    conditions << kNotReplaced;
  }
  // The newest few are found newest first; the caller turns them round after.
  const bool newestFirst = order == RecordOrder::kNewestFirst || filter.newest > 0;
  const QString direction = newestFirst ? QStringLiteral("DESC") : QStringLiteral("ASC");
  QString ordering;
  // A gear's years of thicknesses are put in order by the caller: a server
  // sorting them spilled to disk, which took longer than reading them.
  if (listing != Listing::kThicknesses || filter.newest > 0) {
    ordering = QStringLiteral(" ORDER BY r.taken_at %1, r.number %1").arg(direction);
  }
  if (filter.newest > 0) {
    ordering += QStringLiteral(" LIMIT ?");
    values << static_cast<qlonglong>(filter.newest);
  }
  const QString replacing = listing == Listing::kHistory
                                ? QStringLiteral(
                                      " LEFT JOIN overpin_records c ON c.replaces = "
                                      "r.number")
                                : QString();
  return {QStringLiteral("SELECT %1 FROM overpin_records r%2 WHERE %3%4")
              .arg(SelectedColumns(listing, columns), replacing,
                   conditions.join(QStringLiteral(" AND ")), ordering),
          values};
}

// Runs the listing and hands each row to `read`, in the order asked for.
template <typename Row, typename ReadRow>
std::vector<Row> Read(const StoreConnection& connection, const RecordFilter& filter,
                      RecordOrder order, Listing listing, std::span<const RecordColumn> columns,
                      const ReadRow& read) {
  const Selection selection = Select(filter, order, listing, columns, connection.DisplayName());
  QSqlQuery query =
      connection.Run(selection.sql, selection.values, RecordsFailureKind::kReadFailed);
  std::vector<Row> rows;
  while (query.next()) {
    rows.push_back(read(query));
  }
  if (query.lastError().isValid()) {
    connection.Fail(RecordsFailureKind::kReadFailed, query.lastError());
  }
  if (filter.newest > 0 && order == RecordOrder::kTimeOrder) {
    std::reverse(rows.begin(), rows.end());
  }
  return rows;
}

// `columns`: those the database has; a record of an older schema lacks the rest.
std::vector<Record> List(const StoreConnection& connection, const RecordFilter& filter,
                         RecordOrder order, Listing listing,
                         std::span<const RecordColumn> columns) {
  const int replacedByField = static_cast<int>(columns.size()) + 1;
  return Read<Record>(connection, filter, order, listing, columns, [&](const QSqlQuery& query) {
    Record record;
    record.number = query.value(0).toLongLong();
    for (std::size_t i = 0; i < columns.size(); ++i) {
      columns[i].set(record, query.value(static_cast<int>(i) + 1));
    }
    const QVariant replacedBy = query.value(replacedByField);
    if (!replacedBy.isNull()) {
      record.replacedBy = replacedBy.toLongLong();
    }
    return record;
  });
}

}  // namespace

RecordStore RecordStore::Open(std::string_view location) {
  auto connection = std::make_unique<StoreConnection>(ParseStoreLocation(location));
  const int version = PrepareSchema(*connection);
  return RecordStore(std::move(connection), version);
}

RecordStore::RecordStore(std::unique_ptr<StoreConnection> connection, int schemaVersion)
    : connection_(std::move(connection)), schemaVersion_(schemaVersion) {}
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
  return List(*connection_, filter, order, Listing::kCurrent, RecordColumnsOf(schemaVersion_));
}

std::vector<Record> RecordStore::History(const RecordFilter& filter, RecordOrder order) const {
  return List(*connection_, filter, order, Listing::kHistory, RecordColumnsOf(schemaVersion_));
}

std::vector<JudgedThickness> RecordStore::CurrentThicknesses(const RecordFilter& filter) const {
  struct Row {
    QString takenAt;
    std::int64_t number = 0;
    JudgedThickness judged;
  };
  std::vector<Row> rows =
      Read<Row>(*connection_, filter, RecordOrder::kTimeOrder, Listing::kThicknesses, {},
                [](const QSqlQuery& query) {
                  const QVariant verdict = query.value(3);
                  return Row{query.value(0).toString(), query.value(1).toLongLong(),
                             JudgedThickness{query.value(2).toDouble(),
                                             verdict.isNull()
                                                 ? std::nullopt
                                                 : VerdictOfKey(verdict.toString().toStdString())}};
                });
  // The stored times all have one shape, so their characters order them as
  // the database's ORDER BY does. The index read them in this order already.
  const auto earlier = [](const Row& a, const Row& b) {
    return std::tie(a.takenAt, a.number) < std::tie(b.takenAt, b.number);
  };
  if (!std::is_sorted(rows.begin(), rows.end(), earlier)) {
    std::sort(rows.begin(), rows.end(), earlier);
  }
  std::vector<JudgedThickness> thicknesses;
  thicknesses.reserve(rows.size());
  for (const Row& row : rows) {
    thicknesses.push_back(row.judged);
  }
  return thicknesses;
}

std::int64_t RecordStore::Count() const {
  QSqlQuery query = connection_->Run(QStringLiteral("SELECT count(*) FROM overpin_records"), {},
                                     RecordsFailureKind::kReadFailed);
  if (!query.next()) {
    connection_->Fail(RecordsFailureKind::kReadFailed, query.lastError());
  }
  return query.value(0).toLongLong();
}

std::vector<Record> CurrentOf(const std::vector<Record>& history) {
  std::vector<Record> current;
  std::copy_if(history.begin(), history.end(), std::back_inserter(current),
               [](const Record& record) { return !record.replacedBy; });
  return current;
}

}  // namespace overpin::records
