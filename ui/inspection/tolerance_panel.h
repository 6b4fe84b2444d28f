#pragma once

#include <QGroupBox>
#include <optional>
#include <vector>

#include "calc/inspection.h"

class QGridLayout;
class QLabel;
class QScrollArea;

namespace overpin {

// The tolerances of the drawing's accuracy code at the gear's sizes, one
// row each: name, symbol, grade and value in micrometres ("—" where the
// standard's tables do not reach the gear, with the reason as the value's
// tool tip and accessible description, and once below the rows). Above
// them the standard the code names. Hidden while there is no code or no
// result.
//
// Each value is a label named by the tolerance's key ("single_pitch",
// "total_profile", ...) with its name and symbol as its accessible name.
class TolerancePanel : public QGroupBox {
  Q_OBJECT

 public:
  explicit TolerancePanel(QWidget* parent = nullptr);

  void ShowResult(const InspectionResult& result, char32_t decimalSeparator);
  void ShowNoResult();
  void Retranslate();

 private:
  void Rebuild();
  QLabel* SetCell(int row, int column, const QString& text, Qt::Alignment alignment);
  void RemoveCellsNotSet();

  void FitWidth();

  QScrollArea* scroll_ = nullptr;
  QLabel* code_ = nullptr;
  QWidget* table_ = nullptr;
  QGridLayout* grid_ = nullptr;
  QLabel* reasons_ = nullptr;  // why values are missing, each once
  std::vector<QLabel*> cells_;
  std::vector<QLabel*> set_;  // the cells the rebuild under way has set
  std::optional<InspectionResult> shown_;
  char32_t decimalSeparator_ = U'.';
};

}  // namespace overpin
