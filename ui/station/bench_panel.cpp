#include "bench_panel.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>
#include <cstdlib>

#include "bench_plots.h"
#include "bench_words.h"
#include "calc/inspection.h"
#include "calc/tooth_readings.h"
#include "tooth_cells.h"

namespace overpin {
namespace {

// A row of cells per list stays quick to make and to read through up to
// the most teeth read one by one; the inspection takes gears far larger.
constexpr int kMostTeethRead = static_cast<int>(kMaxToothReadings);

// The gear's teeth as typed, or 0 while they are not a whole number of 2
// or more.
int TeethOf(const InspectionTexts& gear) {
  bool ok = false;
  const int teeth = std::abs(QString::fromStdString(gear.teeth).trimmed().toInt(&ok));
  return ok && teeth >= 2 ? teeth : 0;
}

}  // namespace

BenchPanel::BenchPanel(QWidget* parent) : QGroupBox(parent) {
  setObjectName(QStringLiteral("bench"));
  auto* rows = new QVBoxLayout(this);
  const auto addList = [&](ToothCells*& cells, const char* name) {
    cells = new ToothCells(QString::fromLatin1(name), this);
    rows->addWidget(cells);
    connect(cells, &ToothCells::changed, this, &BenchPanel::Update);
  };
  addList(runout_, "runout");
  addList(pitch_, "pitch");
  auto* form = new QFormLayout;
  const auto addValue = [&](QLineEdit*& edit, QLabel*& caption, const char* name) {
    edit = new QLineEdit(this);
    edit->setObjectName(QString::fromLatin1(name));
    edit->setFixedWidth(edit->fontMetrics().averageCharWidth() * 12);
    caption = new QLabel(this);
    caption->setBuddy(edit);
    form->addRow(caption, edit);
    connect(edit, &QLineEdit::textChanged, this, &BenchPanel::Update);
  };
  addValue(total_, totalCaption_, "radial_composite_total");
  addValue(tooth_, toothCaption_, "radial_composite_tooth");
  rows->addLayout(form);
  auto* plots = new QHBoxLayout;
  runoutPlot_ = new RunoutPlot(this);
  pitchPlot_ = new PitchPlot(this);
  plots->addWidget(runoutPlot_);
  plots->addWidget(pitchPlot_);
  plots->addStretch(1);
  rows->addLayout(plots);
  results_ = new QLabel(this);
  results_->setObjectName(QStringLiteral("bench_results"));
  results_->setTextFormat(Qt::PlainText);
  results_->setWordWrap(true);
  results_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  results_->setAlignment(Qt::AlignTop | Qt::AlignLeft);
  // Long sentences wrap rather than widening the readings area.
  results_->setMinimumWidth(results_->fontMetrics().averageCharWidth() * 30);
  results_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
  rows->addWidget(results_);
  rows->addStretch(1);

  // A value and Enter reads on: runout, pitch, the two composite values,
  // then the part may be recorded.
  connect(runout_, &ToothCells::completed, this, [this] { pitch_->FocusTooth(1); });
  connect(pitch_, &ToothCells::completed, this, [this] { total_->setFocus(); });
  connect(total_, &QLineEdit::returnPressed, this, [this] { tooth_->setFocus(); });
  connect(tooth_, &QLineEdit::returnPressed, this, &BenchPanel::finished);
  Retranslate();
}

QWidget* BenchPanel::FirstInput() const { return runout_->Entry(); }

void BenchPanel::FocusFirstInput() { runout_->FocusTooth(runout_->FirstUnread().value_or(1)); }

void BenchPanel::SetGear(const InspectionTexts& gear, char32_t decimalSeparator, bool inches) {
  gear_ = gear;
  separator_ = decimalSeparator;
  const bool unitChanged = inches != inches_;
  inches_ = inches;
  const int teeth = TeethOf(gear);
  tooMany_ = teeth > kMostTeethRead;
  for (ToothCells* cells : {runout_, pitch_}) {
    cells->SetDecimalSeparator(decimalSeparator);
    cells->SetTeeth(tooMany_ ? 0 : teeth);
  }
  if (unitChanged) Retranslate();
  Update();
}

void BenchPanel::Retranslate() {
  setTitle(BenchWords::Heading());
  runout_->SetListName(BenchWords::RunoutCaption(inches_));
  pitch_->SetListName(BenchWords::PitchCaption(inches_));
  totalCaption_->setText(
      BenchWords::RadialCompositeCaption(GearTolerance::RadialCompositeTotal, inches_));
  toothCaption_->setText(
      BenchWords::RadialCompositeCaption(GearTolerance::RadialCompositeTooth, inches_));
  total_->setAccessibleName(totalCaption_->text());
  tooth_->setAccessibleName(toothCaption_->text());
  runoutPlot_->setAccessibleName(BenchWords::RunoutFigureName());
  pitchPlot_->setAccessibleName(BenchWords::PitchFigureName());
  Update();
}

void BenchPanel::Clear() {
  runout_->Clear();
  pitch_->Clear();
  total_->clear();
  tooth_->clear();
  Update();
}

QString BenchPanel::RunoutText() const {
  return runout_->ReadCount() ? runout_->ListText() : QString();
}

QString BenchPanel::PitchText() const {
  return pitch_->ReadCount() ? pitch_->ListText() : QString();
}

std::optional<double> BenchPanel::ValueOf(const QLineEdit& edit) const {
  const std::optional<double> value = ReadingOf(edit.text(), separator_);
  return value && *value >= 0 ? value : std::nullopt;
}

BenchReadings BenchPanel::Readings() const {
  BenchReadings readings;
  readings.runout = runout_->Readings();
  readings.pitch = pitch_->Readings();
  readings.radialCompositeTotal = ValueOf(*total_);
  readings.radialCompositeTooth = ValueOf(*tooth_);
  return readings;
}

BenchPanel::Outcome BenchPanel::Judged() const {
  for (const ToothCells* cells : {runout_, pitch_}) {
    const std::optional<int> unread = cells->FirstUnread();
    if (cells->ReadCount() > 0 && unread) {
      return {std::nullopt, BenchWords::MissingText(cells->ListName(), *unread, cells->Teeth()),
              cells->Entry()};
    }
  }
  for (QLineEdit* edit : {total_, tooth_}) {
    const QString typed = edit->text().trimmed();
    if (typed.isEmpty()) continue;
    const std::optional<double> value = ReadingOf(typed, separator_);
    if (!value) return {std::nullopt, BenchWords::NotNumberText(typed, separator_), edit};
    if (*value < 0) return {std::nullopt, BenchWords::NegativeText(typed), edit};
  }
  const BenchReadings readings = Readings();
  if (readings.runout.empty() && readings.pitch.empty() && !readings.radialCompositeTotal &&
      !readings.radialCompositeTooth) {
    return {};
  }
  try {
    return {JudgeBenchReadings(gear_, separator_, readings), {}, nullptr};
  } catch (const InspectionFailure&) {
    return {};
  } catch (const ToothReadingsFailure&) {
    return {};
  }
}

void BenchPanel::Update() {
  QStringList lines;
  if (tooMany_) lines << BenchWords::TooManyTeethText(kMostTeethRead);
  for (const ToothCells* cells : {runout_, pitch_}) {
    if (cells->ReadCount() > 0 && cells->FirstUnread()) {
      lines << BenchWords::ProgressText(cells->ListName(), cells->ReadCount(), cells->Teeth());
    }
  }
  const Outcome outcome = Judged();
  if (outcome.judgement) {
    lines << BenchWords::ResultLines(*outcome.judgement, separator_, inches_);
  }
  results_->setText(lines.join(QLatin1Char('\n')));
  const auto& runout = outcome.judgement ? outcome.judgement->runout : std::nullopt;
  runoutPlot_->SetRunout(runout ? runout_->Readings() : std::vector<double>{},
                         runout ? std::optional(runout->evaluation) : std::nullopt);
  runoutPlot_->setAccessibleDescription(
      runout ? BenchWords::RunoutFigureText(runout->evaluation, separator_, inches_) : QString());
  const auto& pitch = outcome.judgement ? outcome.judgement->pitch : std::nullopt;
  pitchPlot_->SetPitch(pitch ? std::optional(pitch->evaluation) : std::nullopt);
  pitchPlot_->setAccessibleDescription(
      pitch ? BenchWords::PitchFigureText(pitch->evaluation, separator_, inches_) : QString());
}

}  // namespace overpin
