#include "database_words.h"

#include <string_view>
#include <utility>

// Every database name and typed text is put in with one arg() call of
// QStrings, so that a "%2" in a path cannot take the place of a number.

namespace overpin {
namespace {

using records::RecordsFailure;
using records::RecordsFailureKind;

QString DatabaseOf(const RecordsFailure& failure) {
  return QString::fromStdString(failure.Database());
}

// The driver's own words, first line only: libpq adds hints on further
// lines that speak of its own options, not of the bench.
QString DriverDetail(const RecordsFailure& failure) {
  const QString detail = QString::fromStdString(failure.Detail()).trimmed();
  return detail.section(QLatin1Char('\n'), 0, 0).trimmed();
}

// "TEXT: DETAIL." where the driver said something, else "TEXT.", with the
// language's own punctuation.
QString WithDetail(const QString& text, const RecordsFailure& failure) {
  QString detail = DriverDetail(failure);
  if (detail.endsWith(QLatin1Char('.'))) detail.chop(1);
  if (detail.isEmpty()) return DatabaseWords::tr("%1.").arg(text);
  return DatabaseWords::tr("%1: %2.").arg(text, detail);
}

// The labels a person types are named; any other text is a file's.
QString TooLongText(const RecordsFailure& failure) {
  static constexpr std::pair<std::string_view, const char*> kLabels[] = {
      {"part_id",
       QT_TRANSLATE_NOOP("DatabaseWords",
                         "The part ID is longer than the %1 characters a record may hold.")},
      {"lot", QT_TRANSLATE_NOOP("DatabaseWords",
                                "The lot is longer than the %1 characters a record may hold.")},
      {"inspector",
       QT_TRANSLATE_NOOP("DatabaseWords",
                         "The inspector is longer than the %1 characters a record may hold.")},
      {"machine",
       QT_TRANSLATE_NOOP("DatabaseWords",
                         "The machine is longer than the %1 characters a record may hold.")}};
  const char* sentence = QT_TRANSLATE_NOOP(
      "DatabaseWords", "A text is longer than the %1 characters a record may hold.");
  for (const auto& [column, label] : kLabels) {
    if (failure.Detail() == column) sentence = label;
  }
  return DatabaseWords::tr(sentence).arg(failure.Number());
}

bool IsServer(const RecordsFailure& failure) {
  return QString::fromStdString(failure.Database()).startsWith(QStringLiteral("postgresql:"));
}

}  // namespace

// One sentence for each kind, with no default, so that a new kind of
// failure cannot go unworded.
QString DatabaseWords::FailureText(const RecordsFailure& failure) {
  const QString database = DatabaseOf(failure);
  switch (failure.Kind()) {
    case RecordsFailureKind::kBadLocation:
      return tr("“%1” is not a records database: give a file’s path or a server’s address "
                "as postgresql://user@host:port/database.")
          .arg(database);
    case RecordsFailureKind::kPasswordInLocation:
      return tr("%1 holds a password, which is never taken from the address or kept in the "
                "settings: give it in the PGPASSWORD environment variable or in the "
                "~/.pgpass file.")
          .arg(database);
    case RecordsFailureKind::kDriverMissing:
      return tr("The records database %1 cannot be opened: Qt’s database driver for it is not "
                "installed.")
          .arg(database);
    case RecordsFailureKind::kCannotOpen:
      return WithDetail(tr("The records database %1 cannot be opened").arg(database), failure);
    case RecordsFailureKind::kFolderNotWritable:
      return tr("The records file %1 cannot be made: its folder cannot be created or written.")
          .arg(database);
    case RecordsFailureKind::kReadOnly:
      return tr("The records database %1 may be read but not written.").arg(database);
    case RecordsFailureKind::kNotADatabase:
      return tr("%1 is not an overpin records database; it was left untouched.").arg(database);
    case RecordsFailureKind::kNewerSchema:
      return tr("The records database %1 was written by a newer overpin (its version %2); it "
                "was left untouched. Use the newer overpin with it.")
          .arg(database, QString::number(failure.Number()));
    case RecordsFailureKind::kServerUnreachable:
      return tr("Cannot reach the records server %1: nothing answers at that address and port.")
          .arg(database);
    case RecordsFailureKind::kWrongPassword:
      return tr("The records server %1 refused the password, or none was given: give it in the "
                "PGPASSWORD environment variable or in the ~/.pgpass file.")
          .arg(database);
    case RecordsFailureKind::kServerRefused:
      return WithDetail(tr("The records server %1 refused the connection").arg(database), failure);
    case RecordsFailureKind::kWriteFailed:
      return WithDetail(tr("Writing to the records database %1 failed").arg(database), failure);
    case RecordsFailureKind::kReadFailed:
      return WithDetail(tr("Reading the records database %1 failed").arg(database), failure);
    case RecordsFailureKind::kMissingPartId:
      return tr("A record needs a part ID.");
    case RecordsFailureKind::kUnknownReplaced:
      return tr("Record %1 does not exist in %2, so it cannot be corrected.")
          .arg(QString::number(failure.Number()), database);
    case RecordsFailureKind::kAlreadyReplaced:
      return tr("Record %1 was corrected already; correct its correction instead.")
          .arg(failure.Number());
    case RecordsFailureKind::kBadDate:
      return tr("“%1” is not a date: write it as 2026-12-01 or 2026-12-01T08:00:00Z.")
          .arg(QString::fromStdString(failure.Detail()));
    case RecordsFailureKind::kFieldTooLong:
      return TooLongText(failure);
    case RecordsFailureKind::kNoAnswer:
      return IsServer(failure) ? tr("The records server %1 did not answer.").arg(database)
                               : tr("The records file %1 did not answer.").arg(database);
    case RecordsFailureKind::kOutcomeUnknown:
      return tr("The records server %1 did not answer once asked to store the record: whether "
                "it was stored is not known until it answers again. Look for the part in the "
                "list then before measuring it again.")
          .arg(database);
  }
  return WithDetail(tr("The records database %1 failed").arg(database), failure);
}

QString DatabaseWords::NotRecordedText(const RecordsFailure& failure) {
  // Whether a space parts the sentences is the language's affair.
  return tr("%1 Nothing was stored.").arg(FailureText(failure));
}

QString DatabaseWords::ConnectedText(const QString& database, std::int64_t recordCount) {
  if (recordCount == 1) return tr("Connected to %1: it holds 1 record.").arg(database);
  return tr("Connected to %1: it holds %2 records.").arg(database, QString::number(recordCount));
}

QString DatabaseWords::ConnectingText(const QString& database) {
  return tr("Connecting to %1…").arg(database);
}

}  // namespace overpin
