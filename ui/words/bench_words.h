#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include "calc/bench_readings.h"
#include "inspection_report.h"

namespace overpin {

// The words of the bench's runout and pitch readings (context
// "BenchWords"): captions, the tooth being read, each characteristic
// judged, and why a list cannot be judged yet.
class BenchWords {
  Q_DECLARE_TR_FUNCTIONS(BenchWords)

 public:
  // "Runout and pitch".
  static QString Heading();
  // The button that shows them: "Run&out and pitch".
  static QString ToggleText();
  // "Runout: dial over a ball in each space (mm)"; "in" for an inch gear.
  static QString RunoutCaption(bool inches);
  // "Pitch: each against the first (mm)".
  static QString PitchCaption(bool inches);
  // "Radial composite Fi'' (mm)" and "… fi'' (mm)".
  static QString RadialCompositeCaption(GearTolerance tolerance, bool inches);
  // Shown large above the cell being typed: "Tooth 5 / 24".
  static QString ToothText(int tooth, int teeth);
  // A cell's accessible name: "Runout, tooth 5".
  static QString CellName(const QString& list, int tooth);
  // "Accept", "Reject", "Not judged".
  static QString VerdictWord(DeviationVerdict verdict);
  // One line per field of ReportFields, "label: value":
  //   "Runout Fr: 0.0260 mm (tolerance 0.0300), accept"
  //   "Single pitch fpt: 0.0040 mm, not judged: the gear has no accuracy code"
  static QStringList ResultLines(const BenchJudgement& judgement, char32_t decimalSeparator,
                                 bool inches);
  // The same as a report's fields: "Runout Fr" and its judged value, the
  // eccentricity, the sector's k, and "Runout and pitch" with the verdict.
  static QList<ReportField> ReportFields(const BenchJudgement& judgement, char32_t decimalSeparator,
                                         bool inches);
  // "Runout and pitch are read here tooth by tooth on gears of up to 1000
  // teeth."
  static QString TooManyTeethText(int most);
  // While a list is being read: "Runout: 5 of 24 teeth read".
  static QString ProgressText(const QString& list, int read, int teeth);
  // Why the part is not recorded: "Runout: tooth 6 of 24 has no reading yet;
  // read every tooth, or clear the list."
  static QString MissingText(const QString& list, int tooth, int teeth);
  // A cell's text that is not a number: "“0,01” is not a number: here the
  // decimal separator is “.”."
  static QString NotNumberText(const QString& typed, char32_t decimalSeparator);
  // A deviation read below zero: "“-0.01” is below zero: a deviation read
  // from the chart is 0 or more."
  static QString NegativeText(const QString& typed);
  // The figures' descriptions for a screen reader.
  static QString RunoutFigureText(const RunoutEvaluation& evaluation, char32_t decimalSeparator,
                                  bool inches);
  static QString PitchFigureText(const PitchEvaluation& evaluation, char32_t decimalSeparator,
                                 bool inches);
  // The figures' names: "Runout, polar" and "Cumulative pitch deviation".
  static QString RunoutFigureName();
  static QString PitchFigureName();
  // "(mm)" or "(in)".
  static QString Unit(bool inches);

 private:
  // "0.0260 mm (tolerance 0.0300): accept", or why it is not judged.
  static QString JudgedValue(const JudgedDeviation& judged, char32_t decimalSeparator, bool inches);
  static QString WhyNotJudged(const JudgedDeviation& judged);
};

}  // namespace overpin
