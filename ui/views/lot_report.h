#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include "control_chart.h"
#include "deviation_chart.h"
#include "inspection_report.h"

class QPainter;
class QRectF;

namespace overpin {

// The columns of the lot report's table of records.
inline constexpr int kLotReportColumns = 11;

// Everything the lot report writes, already in words (the caller words it
// in its reader's language). Texts are written as plain text.
struct LotReportContent {
  QString title;
  QList<ReportField> heading;  // drawing number, part name, lot, period, printed
  QString gearHeading;
  QList<ReportField> gear;  // the newest record's gear inputs, with their units
  QString limitsHeading;
  QList<ReportField> limits;  // each method's printed limits, with its pin, ball or k
  QString countsHeading;
  QList<ReportField> counts;  // each verdict and how many records have it
  QString chartHeading;
  ControlChartModel chart;
  ControlChartWords chartWords;
  QString figuresHeading;
  QList<ReportField> figures;   // every capability figure; "—" for one not defined
  QStringList flaggedReadings;  // one sentence each, bounded by the caller
  // What the bench read besides the thickness, part by part: the verdicts
  // counted and a chart of each deviation. No page of its own when empty.
  QString benchHeading;
  QList<ReportField> benchCounts;
  QList<DeviationSeries> benchCharts;
  QString recordsHeading;
  // Number, part, time, method, reading, actual thickness, verdict, runout,
  // cumulative pitch, inspector, correction.
  QStringList recordColumns;
  QList<QStringList> records;  // kLotReportColumns texts each, in time order
  QStringList signatureLabels;
  QString pageNumber;  // "Page %1 of %2"
  char32_t decimalSeparator = U'.';
};

// The pages the report takes: the summary page, the bench's page when
// there is one, then as many pages as the table of records needs (at
// least one when there are records).
int LotReportPageCount(const LotReportContent& content);

// Paints page `index` (from 0) into `page`, in device coordinates as
// WriteLotReport gives them: page 1 holds the title, the heading fields, the
// verdict counts, the control chart, the capability figures, the flagged
// readings and the signature lines; then the bench's counts and charts;
// the pages after it the table of records with its column headings
// repeated on each. Every page ends with
// its number. Font sizes are in points, lines follow the device's dpi.
void PaintLotReportPage(QPainter& painter, const QRectF& page, const LotReportContent& content,
                        int index);

// Writes the report to `path` as an A4 PDF in which every value is text
// (WriteA4Pdf: replaced only when complete; false with *error set on any
// failure).
bool WriteLotReport(const QString& path, const LotReportContent& content, QString* error);

}  // namespace overpin
