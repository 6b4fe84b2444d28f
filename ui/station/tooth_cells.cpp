#include "tooth_cells.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "bench_words.h"
#include "calc/inspection.h"
#include "calc/tooth_readings.h"

namespace overpin {
// One reading read as a list of one, so that a cell takes exactly the
// numbers a list of readings takes.
std::optional<double> ReadingOf(const QString& text, char32_t separator) {
  try {
    return ReadToothReadings(text.trimmed().toStdString(), separator, 1).front();
  } catch (const ToothReadingsFailure&) {
    return std::nullopt;
  }
}

ToothCells::ToothCells(const QString& name, QWidget* parent) : QWidget(parent) {
  auto* rows = new QVBoxLayout(this);
  rows->setContentsMargins(0, 0, 0, 0);
  auto* line = new QHBoxLayout;
  caption_ = new QLabel(this);
  tooth_ = new QLabel(this);
  QFont large = font();
  large.setPointSizeF(large.pointSizeF() * 1.4);
  large.setBold(true);
  tooth_->setFont(large);
  entry_ = new QLineEdit(this);
  entry_->setObjectName(name + QStringLiteral("_entry"));
  entry_->setFixedWidth(entry_->fontMetrics().averageCharWidth() * 12);
  caption_->setBuddy(entry_);
  line->addWidget(caption_, 1);
  line->addWidget(tooth_);
  line->addWidget(entry_);
  rows->addLayout(line);
  problem_ = new QLabel(this);
  problem_->setObjectName(name + QStringLiteral("_problem"));
  problem_->setTextFormat(Qt::PlainText);
  problem_->setWordWrap(true);
  problem_->hide();
  rows->addWidget(problem_);
  cells_ = new QTableWidget(1, 0, this);
  cells_->setObjectName(name + QStringLiteral("_cells"));
  cells_->verticalHeader()->hide();
  cells_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  cells_->setSelectionMode(QAbstractItemView::SingleSelection);
  cells_->horizontalHeader()->setDefaultSectionSize(cells_->fontMetrics().averageCharWidth() * 8);
  cells_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  cells_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  // Room for a row of a dozen teeth; more scroll.
  cells_->setMinimumWidth(cells_->fontMetrics().averageCharWidth() * 40);
  cells_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
  rows->addWidget(cells_);
  FitHeight();
  connect(entry_, &QLineEdit::returnPressed, this, &ToothCells::Enter);
  connect(cells_, &QTableWidget::cellClicked, this,
          [this](int, int column) { FocusTooth(column + 1); });
  connect(cells_, &QTableWidget::cellActivated, this,
          [this](int, int column) { FocusTooth(column + 1); });
  ShowTooth();
}

// Exactly one row high, with its header and scroll bar, at any font.
void ToothCells::FitHeight() {
  const int line = cells_->fontMetrics().height() + 8;
  cells_->horizontalHeader()->setFixedHeight(line);
  cells_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  cells_->verticalHeader()->setDefaultSectionSize(line);
  cells_->setFixedHeight(2 * line + cells_->horizontalScrollBar()->sizeHint().height() +
                         2 * cells_->frameWidth());
}

void ToothCells::SetTeeth(int teeth) {
  teeth = std::max(teeth, 0);
  if (teeth == Teeth()) return;
  texts_.assign(static_cast<std::size_t>(teeth), QString());
  values_.assign(static_cast<std::size_t>(teeth), std::nullopt);
  cells_->setColumnCount(teeth);
  for (int column = 0; column < teeth; ++column) {
    cells_->setHorizontalHeaderItem(column, new QTableWidgetItem(QString::number(column + 1)));
    ShowCell(column);
  }
  current_ = 0;
  ShowTooth();
  emit changed();
}

void ToothCells::SetDecimalSeparator(char32_t decimalSeparator) { separator_ = decimalSeparator; }

void ToothCells::SetListName(const QString& name) {
  listName_ = name;
  caption_->setText(name);
  cells_->setAccessibleName(name);
  for (int column = 0; column < Teeth(); ++column) ShowCell(column);
  ShowTooth();
}

void ToothCells::Clear() {
  std::fill(texts_.begin(), texts_.end(), QString());
  std::fill(values_.begin(), values_.end(), std::nullopt);
  for (int column = 0; column < Teeth(); ++column) ShowCell(column);
  current_ = 0;
  entry_->clear();
  ShowProblem({});
  ShowTooth();
  emit changed();
}

int ToothCells::ReadCount() const {
  return static_cast<int>(
      std::count_if(values_.begin(), values_.end(),
                    [](const std::optional<double>& v) { return v.has_value(); }));
}

std::optional<int> ToothCells::FirstUnread() const {
  const auto unread = std::find(values_.begin(), values_.end(), std::nullopt);
  if (unread == values_.end()) return std::nullopt;
  return static_cast<int>(unread - values_.begin()) + 1;
}

std::vector<double> ToothCells::Readings() const {
  std::vector<double> readings;
  if (FirstUnread()) return readings;
  for (const std::optional<double>& value : values_) readings.push_back(*value);
  return readings;
}

QString ToothCells::ListText() const {
  QStringList texts;
  for (const QString& text : texts_) texts << text.trimmed();
  const char32_t apart = PinsListSeparator(separator_);
  return texts.join(QString::fromUcs4(&apart, 1) + u' ');
}

void ToothCells::ShowProblem(const QString& problem) {
  problem_->setText(problem);
  problem_->setVisible(!problem.isEmpty());
  entry_->setAccessibleDescription(problem);
}

void ToothCells::FocusTooth(int tooth) {
  if (tooth < 1 || tooth > Teeth()) return;
  ShowProblem({});
  current_ = tooth - 1;
  entry_->setText(texts_[static_cast<std::size_t>(current_)]);
  ShowTooth();
  entry_->setFocus();
  entry_->selectAll();
}

void ToothCells::Enter() {
  if (Teeth() == 0) return;
  if (entry_->text().trimmed().isEmpty()) {
    // Enter on a list not begun passes it by: this part has no such reading.
    if (ReadCount() == 0) emit completed();
    return;
  }
  const std::optional<double> value = ReadingOf(entry_->text(), separator_);
  if (!value) {
    ShowProblem(BenchWords::NotNumberText(entry_->text().trimmed(), separator_));
    entry_->selectAll();
    return;
  }
  ShowProblem({});
  const auto index = static_cast<std::size_t>(current_);
  texts_[index] = entry_->text().trimmed();
  values_[index] = value;
  ShowCell(current_);
  entry_->clear();
  const std::optional<int> unread = FirstUnread();
  // The next tooth; after a tooth read again, the first still unread.
  if (current_ + 1 < Teeth() && !values_[index + 1]) {
    ++current_;
  } else if (unread) {
    current_ = *unread - 1;
  }
  ShowTooth();
  emit changed();
  if (!unread) emit completed();
}

void ToothCells::ShowTooth() {
  const int teeth = Teeth();
  tooth_->setText(teeth == 0 ? QString() : BenchWords::ToothText(current_ + 1, teeth));
  entry_->setEnabled(teeth > 0);
  entry_->setAccessibleName(teeth == 0 ? listName_ : BenchWords::CellName(listName_, current_ + 1));
  if (teeth > 0) {
    cells_->setCurrentCell(0, current_);
    cells_->scrollToItem(cells_->item(0, current_));
  }
}

void ToothCells::ShowCell(int index) {
  auto* item = cells_->item(0, index);
  if (!item) {
    item = new QTableWidgetItem;
    cells_->setItem(0, index, item);
  }
  item->setText(texts_[static_cast<std::size_t>(index)]);
  item->setData(Qt::AccessibleTextRole,
                BenchWords::CellName(listName_, index + 1) + QStringLiteral(": ") + item->text());
}

}  // namespace overpin
