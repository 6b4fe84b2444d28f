#include "records_model.h"

#include <QDateTime>
#include <optional>

#include "bench_words.h"
#include "calc/reading.h"
#include "calc/result_precision.h"
#include "number_strings.h"
#include "reading_words.h"
#include "station_words.h"

namespace overpin {
namespace {

using Column = StationWords::Column;

// The store keeps UTC; a person at the bench reads the local time.
QString LocalTime(const std::string& takenAt) {
  const QDateTime time = QDateTime::fromString(QString::fromStdString(takenAt), Qt::ISODateWithMs);
  if (!time.isValid()) return QString::fromStdString(takenAt);
  return time.toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

// What the bench read of the part, judged: empty where nothing was read.
QString BenchVerdictText(const records::BenchValues& bench) {
  if (bench == records::BenchValues{}) return {};
  const std::optional<Verdict>& verdict = bench.benchVerdict;
  if (!verdict) return BenchWords::VerdictWord(DeviationVerdict::Unjudged);
  return StationWords::VerdictSymbol(*verdict) + QLatin1Char(' ') +
         BenchWords::VerdictWord(*verdict == Verdict::Reject ? DeviationVerdict::Reject
                                                             : DeviationVerdict::Accept);
}

}  // namespace

RecordsModel::RecordsModel(QObject* parent) : QAbstractTableModel(parent) {}

void RecordsModel::SetRecords(std::vector<records::Record> records) {
  beginResetModel();
  records_ = std::move(records);
  endResetModel();
}

void RecordsModel::SetPresentation(char32_t decimalSeparator, bool inches) {
  if (decimalSeparator == decimalSeparator_ && inches == inches_) return;
  decimalSeparator_ = decimalSeparator;
  inches_ = inches;
  if (!records_.empty()) emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
  emit headerDataChanged(Qt::Horizontal, 0, columnCount() - 1);
}

int RecordsModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(records_.size());
}

int RecordsModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : StationWords::kColumnCount;
}

QString RecordsModel::Text(const records::Record& record, int column) const {
  switch (static_cast<Column>(column)) {
    case Column::Part:
      return QString::fromStdString(record.partId);
    case Column::Lot:
      return QString::fromStdString(record.lot);
    case Column::Time:
      return LocalTime(record.takenAt);
    case Column::Reading:
      return QString::fromStdString(record.readingText);
    case Column::ActualThickness:
      return record.actualToothThickness
                 ? ResultString(*record.actualToothThickness, ResultPrecision::FourDecimals,
                                decimalSeparator_)
                 : QString();
    case Column::Verdict: {
      const std::optional<Verdict> verdict = record.verdict;
      return verdict ? StationWords::VerdictSymbol(*verdict) + QLatin1Char(' ') +
                           ReadingWords::VerdictWord(*verdict)
                     : QString();
    }
    case Column::Bench:
      return BenchVerdictText(record.bench);
  }
  return {};
}

// A label up to the longest a record holds would widen its column past the
// chart; the list shows its start, the tool tip and a screen reader all.
QString RecordsModel::Elided(const QString& text) {
  constexpr qsizetype kShown = 20;
  if (text.size() <= kShown) return text;
  return text.left(kShown - 1) + QChar(0x2026);
}

QVariant RecordsModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= rowCount()) return {};
  const records::Record& record = RecordAt(index.row());
  if (role == Qt::DisplayRole) return Elided(Text(record, index.column()));
  if (role == Qt::AccessibleTextRole) return Text(record, index.column());
  if (role == Qt::ToolTipRole) {
    const QString text = Text(record, index.column());
    return Elided(text) == text ? QVariant() : QVariant(text);
  }
  if (role == Qt::TextAlignmentRole) {
    const auto column = static_cast<Column>(index.column());
    const bool number = column == Column::Reading || column == Column::ActualThickness;
    return QVariant::fromValue(Qt::AlignVCenter | (number ? Qt::AlignRight : Qt::AlignLeft));
  }
  return {};
}

QVariant RecordsModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (role != Qt::DisplayRole) return {};
  if (orientation == Qt::Vertical) return {};
  return StationWords::ColumnCaption(static_cast<Column>(section), inches_);
}

}  // namespace overpin
