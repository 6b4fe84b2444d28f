#include "tolerance_panel.h"

#include <QGridLayout>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QVBoxLayout>
#include <algorithm>

#include "tolerance_words.h"

namespace overpin {

TolerancePanel::TolerancePanel(QWidget* parent) : QGroupBox(parent) {
  setObjectName(QStringLiteral("tolerances"));
  // The list scrolls rather than taking height from the readings area
  // below, whose verdict must show whole.
  scroll_ = new QScrollArea(this);
  scroll_->setWidgetResizable(true);
  scroll_->setFrameShape(QFrame::NoFrame);
  scroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  auto* content = new QWidget(scroll_);
  auto* rows = new QVBoxLayout(content);
  rows->setContentsMargins(0, 0, 0, 0);
  code_ = new QLabel(content);
  code_->setObjectName(QStringLiteral("accuracy_standard"));
  code_->setTextFormat(Qt::PlainText);
  code_->setWordWrap(true);
  rows->addWidget(code_);
  table_ = new QWidget(content);
  grid_ = new QGridLayout(table_);
  grid_->setContentsMargins(0, 0, 0, 0);
  // The grade and the value are numbers side by side: apart enough not to
  // read as one.
  grid_->setHorizontalSpacing(2 * style()->pixelMetric(QStyle::PM_LayoutHorizontalSpacing));
  rows->addWidget(table_);
  reasons_ = new QLabel(content);
  reasons_->setObjectName(QStringLiteral("tolerance_reasons"));
  reasons_->setTextFormat(Qt::PlainText);
  reasons_->setWordWrap(true);
  rows->addWidget(reasons_);
  rows->addStretch(1);
  scroll_->setWidget(content);
  auto* frame = new QVBoxLayout(this);
  frame->addWidget(scroll_);
  hide();
}

void TolerancePanel::ShowResult(const InspectionResult& result, char32_t decimalSeparator) {
  decimalSeparator_ = decimalSeparator;
  shown_ = result;
  Rebuild();
}

void TolerancePanel::ShowNoResult() {
  shown_.reset();
  Rebuild();
}

void TolerancePanel::Retranslate() { Rebuild(); }

// Removes the cells this rebuild did not set; the others stay where they
// are, so that a screen reader resting on a value keeps its place while the
// gear is typed.
void TolerancePanel::RemoveCellsNotSet() {
  std::vector<QLabel*> kept;
  for (QLabel* cell : cells_) {
    if (std::find(set_.begin(), set_.end(), cell) != set_.end()) {
      kept.push_back(cell);
    } else {
      delete cell;
    }
  }
  cells_ = std::move(kept);
  set_.clear();
}

QLabel* TolerancePanel::SetCell(int row, int column, const QString& text, Qt::Alignment alignment) {
  QLabel* cell = nullptr;
  if (QLayoutItem* item = grid_->itemAtPosition(row, column)) {
    cell = qobject_cast<QLabel*>(item->widget());
  }
  if (!cell) {
    cell = new QLabel(table_);
    cell->setTextFormat(Qt::PlainText);
    grid_->addWidget(cell, row, column, alignment);
    // Shown now, not when the layout gets to it, so that FitWidth counts it.
    cell->show();
    cells_.push_back(cell);
  }
  if (cell->text() != text) cell->setText(text);
  set_.push_back(cell);
  return cell;
}

// As wide as its rows and a scroll bar, however little height it has.
void TolerancePanel::FitWidth() {
  grid_->invalidate();
  QLayout* rows = scroll_->widget()->layout();
  rows->invalidate();
  const int widest = std::max(grid_->sizeHint().width(), rows->sizeHint().width());
  scroll_->setMinimumWidth(widest + scroll_->verticalScrollBar()->sizeHint().width());
}

void TolerancePanel::Rebuild() {
  const bool shown = shown_ && shown_->accuracyCode;
  setVisible(shown);
  // Hidden while a field is typed wrong, the rows wait for the next result.
  if (!shown) return;
  setTitle(ToleranceWords::Heading());
  const QString backlash = ToleranceWords::BacklashLine(*shown_, decimalSeparator_);
  code_->setText(backlash.isEmpty()
                     ? ToleranceWords::CodeLine(*shown_)
                     : ToleranceWords::CodeLine(*shown_) + QLatin1Char('\n') + backlash);
  const QList<ToleranceLine> lines = ToleranceWords::Lines(*shown_, decimalSeparator_);
  table_->setVisible(!lines.isEmpty());
  QStringList reasons;
  for (const ToleranceLine& line : lines) {
    if (!line.why.isEmpty() && !reasons.contains(line.why)) reasons.append(line.why);
  }
  reasons_->setText(reasons.join(QLatin1Char('\n')));
  reasons_->setVisible(!reasons.isEmpty());
  if (lines.isEmpty()) {
    RemoveCellsNotSet();
    return;
  }
  SetCell(0, 2, ToleranceWords::GradeHeading(), Qt::AlignRight);
  int row = 1;
  for (const ToleranceLine& line : lines) {
    SetCell(row, 0, line.name, Qt::AlignLeft);
    SetCell(row, 1, line.symbol, Qt::AlignLeft);
    SetCell(row, 2, line.grade, Qt::AlignRight);
    QLabel* value = SetCell(row, 3, line.value, Qt::AlignRight);
    value->setObjectName(line.key);
    const QString name = line.name + QLatin1Char(' ') + line.symbol;
    const QString description = line.why.isEmpty() ? line.value : line.why;
    if (value->accessibleName() != name) value->setAccessibleName(name);
    if (value->accessibleDescription() != description) {
      value->setAccessibleDescription(description);
    }
    value->setToolTip(line.why);
    ++row;
  }
  RemoveCellsNotSet();
  FitWidth();
}

}  // namespace overpin
