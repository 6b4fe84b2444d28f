#pragma once

#include <QCoreApplication>
#include <QDateTime>
#include <QString>
#include <optional>

#include "calc/bench_readings.h"
#include "calc/inspection.h"
#include "calc/reading.h"
#include "gear_file.h"
#include "inspection_report.h"

namespace overpin {

// A judged reading as the report shows it: what was measured, its verdict
// and who measured it.
struct ReportReading {
  JudgedReading judged;  // its method, the actual tooth thickness, the verdict
  double value = 0;      // the reading, in the unit of the gear's lengths
  QString part;          // the part's ID; empty: none named
  QString inspector;     // empty: none named
  // What the bench read of the part besides, judged; none: nothing read.
  std::optional<BenchJudgement> bench = std::nullopt;
};

// The report of the sheet in the sheet's words (context "SheetReport"):
// title, date, the part (drawing number and part name), the gear data
// (caption with its unit and text as typed), the readings with their
// limits, setup and units, the reading given with its verdict, the
// warnings, the drawing and the inspector's lines.
class SheetReport {
  Q_DECLARE_TR_FUNCTIONS(SheetReport)

 public:
  static ReportContent Content(const GearFileContents& gear, const InspectionResult& result,
                               const std::optional<ReportReading>& reading,
                               char32_t decimalSeparator, const QDateTime& when);

 private:
  static QList<ReportField> ReadingFields(const ReportReading& reading, bool inches,
                                          char32_t decimalSeparator);
};

}  // namespace overpin
