#pragma once

#include <QGroupBox>
#include <QString>
#include <optional>

#include "calc/bench_readings.h"
#include "calc/inspection.h"

class QLabel;
class QLineEdit;

namespace overpin {

class PitchPlot;
class RunoutPlot;
class ToothCells;

// The bench's runout and pitch of the part being read, tooth by tooth, and
// the radial composite deviations from a double-flank tester's chart,
// judged as they come against the window's gear (its accuracy code) and
// drawn. The readings area keeps them with the part's thickness reading.
class BenchPanel : public QGroupBox {
  Q_OBJECT

 public:
  explicit BenchPanel(QWidget* parent = nullptr);

  // The gear the readings are judged against: its teeth, sizes, unit and
  // accuracy code, as typed.
  void SetGear(const InspectionTexts& gear, char32_t decimalSeparator, bool inches);
  void Retranslate();
  // Empties every list and value after the part is recorded.
  void Clear();

  // What is read, ready to be kept: nothing when nothing is read. When a
  // list is begun but not finished, or a value is no number, `refusal`
  // says so and `focus` is where to read on.
  struct Outcome {
    std::optional<BenchJudgement> judgement;
    QString refusal;
    QWidget* focus = nullptr;
  };
  Outcome Judged() const;
  QString RunoutText() const;
  QString PitchText() const;

  // The first of the bench's inputs.
  QWidget* FirstInput() const;
  // The cursor to the first tooth of the runout.
  void FocusFirstInput();

 signals:
  // Every reading is in and Enter was pressed in the last value: the part
  // may be recorded.
  void finished();

 private:
  void Update();
  BenchReadings Readings() const;
  std::optional<double> ValueOf(const QLineEdit& edit) const;

  InspectionTexts gear_;
  char32_t separator_ = U'.';
  bool inches_ = false;
  bool tooMany_ = false;  // the gear has more teeth than are read here
  ToothCells* runout_ = nullptr;
  ToothCells* pitch_ = nullptr;
  QLabel* totalCaption_ = nullptr;
  QLabel* toothCaption_ = nullptr;
  QLineEdit* total_ = nullptr;
  QLineEdit* tooth_ = nullptr;
  QLabel* results_ = nullptr;
  RunoutPlot* runoutPlot_ = nullptr;
  PitchPlot* pitchPlot_ = nullptr;
};

}  // namespace overpin
