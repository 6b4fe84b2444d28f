#pragma once

#include <QString>
#include <QWidget>
#include <optional>
#include <vector>

class QLabel;
class QLineEdit;
class QTableWidget;

namespace overpin {

// A reading typed at the bench, read as the calculator reads a field; none
// where it is no finite number.
std::optional<double> ReadingOf(const QString& text, char32_t separator);

// One reading per tooth, typed or sent by a gauge into one entry: a value
// and Enter fills the tooth shown large and goes on to the next. The cells
// of the row show what was read; choosing a cell (click, or arrows and
// Enter) brings its tooth back to the entry to be read again. A text that
// is no number stays in the entry, selected, with the reason under it.
// Object names: "<name>_entry", "<name>_cells", "<name>_problem".
class ToothCells : public QWidget {
  Q_OBJECT

 public:
  ToothCells(const QString& name, QWidget* parent = nullptr);

  // A new count of teeth empties the row; the same keeps what was read.
  void SetTeeth(int teeth);
  void SetDecimalSeparator(char32_t decimalSeparator);
  // What the list is called: its caption, and the tooth cells' accessible
  // names.
  void SetListName(const QString& name);
  const QString& ListName() const { return listName_; }
  void Clear();

  int Teeth() const { return static_cast<int>(values_.size()); }
  int ReadCount() const;
  // The first tooth without a reading, 1 for the first; none when all are read.
  std::optional<int> FirstUnread() const;
  // One per tooth, once every tooth is read.
  std::vector<double> Readings() const;
  // The readings as typed, apart by the region's list separator, as the
  // record keeps them.
  QString ListText() const;

  // The cursor to a tooth's reading, its text selected.
  void FocusTooth(int tooth);
  QLineEdit* Entry() const { return entry_; }

 signals:
  void changed();
  // Every tooth is read, or Enter passed the list by unread: the cursor
  // may go on.
  void completed();

 private:
  void Enter();
  void ShowTooth();
  void ShowCell(int index);
  void FitHeight();
  void ShowProblem(const QString& problem);

  char32_t separator_ = U'.';
  QString listName_;
  int current_ = 0;  // index of the tooth in the entry
  std::vector<QString> texts_;
  std::vector<std::optional<double>> values_;
  QLabel* caption_ = nullptr;
  QLabel* tooth_ = nullptr;
  QLabel* problem_ = nullptr;  // why the entry was not taken, under it
  QLineEdit* entry_ = nullptr;
  QTableWidget* cells_ = nullptr;
};

}  // namespace overpin
