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

void TolerancePanel::ClearRows() {
  for (QLabel* cell : cells_) delete cell;
  cells_.clear();
}

QLabel* TolerancePanel::AddCell(int row, int column, const QString& text, Qt::Alignment alignment) {
  auto* cell = new QLabel(text, table_);
  cell->setTextFormat(Qt::PlainText);
  grid_->addWidget(cell, row, column, alignment);
  // Shown now, not when the layout gets to it, so that FitWidth counts it.
  cell->show();
  cells_.push_back(cell);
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
  ClearRows();
  const bool shown = shown_ && shown_->accuracyCode;
  setVisible(shown);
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
  if (lines.isEmpty()) return;
  AddCell(0, 2, ToleranceWords::GradeHeading(), Qt::AlignRight);
  int row = 1;
  for (const ToleranceLine& line : lines) {
    AddCell(row, 0, line.name, Qt::AlignLeft);
    AddCell(row, 1, line.symbol, Qt::AlignLeft);
    AddCell(row, 2, line.grade, Qt::AlignRight);
    QLabel* value = AddCell(row, 3, line.value, Qt::AlignRight);
    value->setObjectName(line.key);
    value->setAccessibleName(line.name + QLatin1Char(' ') + line.symbol);
    value->setAccessibleDescription(line.why.isEmpty() ? line.value : line.why);
    value->setToolTip(line.why);
    ++row;
  }
  FitWidth();
}

}  // namespace overpin
