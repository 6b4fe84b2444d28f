#include "sheet_report.h"

#include <QLocale>

#include "sheet_words.h"

namespace overpin {

ReportContent SheetReport::Content(const QList<ReportField>& gearData,
                                   const InspectionResult& result, char32_t decimalSeparator,
                                   const QDateTime& when) {
  ReportContent content;
  content.title = tr("Tooth thickness inspection");
  content.dateLine = tr("Date: %1").arg(when.toString(QStringLiteral("yyyy-MM-dd HH:mm")));
  content.gearDataHeading = tr("Gear data");
  content.gearData = gearData;
  content.measurementsHeading = tr("Readings");
  content.measurementColumns = {tr("Reading"), tr("Nominal"), tr("Max"),
                                tr("Min"),     tr("With"),    tr("Measured")};
  MeasurementWords words;
  words.overPins = tr("Over pins M");
  words.span = tr("Span Wₖ");
  words.chordal = tr("Chordal thickness");
  words.ballDiameter = tr("pin %1");
  words.spanTeeth = tr("k = %1");
  words.chordalHeight = tr("height %1");
  content.measurements = ReportMeasurementsOf(result, words, decimalSeparator);
  for (const UnavailableValue& missing : result.unavailable) {
    const QString key =
        QString::fromUtf8(missing.key.data(), static_cast<qsizetype>(missing.key.size()));
    content.notes.append(SheetWords::UnavailableText(key, missing, decimalSeparator));
  }
  content.notes.append(SheetWords::ReadingNotes(result));
  content.warningsHeading = tr("Warnings");
  for (const InspectionCheck check : result.warnings) {
    content.warnings.append(SheetWords::CheckText(check));
  }
  content.drawingHeading = tr("Setup drawing");
  content.drawing = result;
  content.decimalSeparator = decimalSeparator;
  content.signatureLabels = {tr("Inspector"), tr("Date"), tr("Signature")};
  return content;
}

}  // namespace overpin
