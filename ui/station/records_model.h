#pragma once

#include <QAbstractTableModel>
#include <cstddef>
#include <vector>

#include "records/record.h"

namespace overpin {

// A gear's current records, newest first, as the readings area lists them:
// part, lot, time (local), reading as typed, actual tooth thickness and
// verdict. Texts are made only for the rows a view asks for, so a list of
// thousands of records costs no more to show than the rows on screen.
class RecordsModel : public QAbstractTableModel {
  Q_OBJECT

 public:
  explicit RecordsModel(QObject* parent = nullptr);

  // Replaces the rows; records newest first.
  void SetRecords(std::vector<records::Record> records);
  void SetPresentation(char32_t decimalSeparator, bool inches);

  const records::Record& RecordAt(int row) const { return records_[static_cast<std::size_t>(row)]; }
  const std::vector<records::Record>& Records() const { return records_; }

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

 private:
  static QString Elided(const QString& text);
  QString Text(const records::Record& record, int column) const;

  std::vector<records::Record> records_;
  char32_t decimalSeparator_ = U'.';
  bool inches_ = false;
};

}  // namespace overpin
