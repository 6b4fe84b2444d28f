#pragma once

#include <QCoreApplication>
#include <QDateTime>
#include <QList>

#include "calc/inspection.h"
#include "inspection_report.h"

namespace overpin {

// The report of the sheet in the sheet's words (context "SheetReport"):
// title, date, the gear data as the caller lists it (caption and text as
// typed), the readings with their limits and setup, the warnings, the
// drawing and the inspector's lines.
class SheetReport {
  Q_DECLARE_TR_FUNCTIONS(SheetReport)

 public:
  static ReportContent Content(const QList<ReportField>& gearData, const InspectionResult& result,
                               char32_t decimalSeparator, const QDateTime& when);
};

}  // namespace overpin
