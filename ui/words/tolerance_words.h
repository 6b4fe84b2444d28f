#pragma once

#include <QCoreApplication>
#include <QList>
#include <QString>

#include "calc/accuracy_code.h"
#include "calc/inspection.h"
#include "inspection_report.h"

namespace overpin {

// One tolerance as the window and the report show it.
struct ToleranceLine {
  QString key;     // the tolerance's key: "total_profile"
  QString name;    // "Total profile"
  QString symbol;  // "Fα", as handbooks write it on one line
  QString grade;   // "7"
  QString value;   // "16", "±12", or "—" with `why`
  QString why;     // why the standard gives no value here; empty when it does
};

// The words of the drawing's accuracy code and its tolerances (context
// "ToleranceWords"), the window's panel and the report's alike.
class ToleranceWords {
  Q_DECLARE_TR_FUNCTIONS(ToleranceWords)

 public:
  // "Tolerances (µm)".
  static QString Heading();
  // Above the grades: "Grade".
  static QString GradeHeading();
  // What the code is: "GB/T 10095.1-2008", or for GB 10095-88, that its
  // tolerances come from tables this program does not compute; empty
  // without a code.
  static QString CodeLine(const InspectionResult& result);
  // "Minimum backlash jbn,min: 0.1420 mm" when the allowances came from the
  // backlash; empty otherwise.
  static QString BacklashLine(const InspectionResult& result, char32_t decimalSeparator);
  // A characteristic's name and symbol: "Runout", "Fr".
  static QString Name(GearTolerance tolerance);
  static QString Symbol(GearTolerance tolerance);
  static QList<ToleranceLine> Lines(const InspectionResult& result, char32_t decimalSeparator);
  // The report's part: the heading, the standard, a field per tolerance
  // ("Total profile Fα (grade 7)", "16") and a note per missing value.
  static void AddToReport(const InspectionResult& result, char32_t decimalSeparator,
                          ReportContent& content);

 private:
  static QString OutsideText(const ToleranceFailure& failure, char32_t decimalSeparator);
};

}  // namespace overpin
