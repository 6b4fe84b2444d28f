#pragma once

#include <QCoreApplication>
#include <QString>
#include <cstddef>

#include "calc/inspection.h"
#include "calc/reading.h"
#include "records/record.h"
#include "records/records_failure.h"

namespace overpin {

// The words of the readings area: captions, the verdict and the correction
// in words, and why a reading was not recorded. Translated in the context
// "StationWords".
class StationWords {
  Q_DECLARE_TR_FUNCTIONS(StationWords)

 public:
  // A shape that tells the verdicts apart without colour: ✓, ↻, ✗ (the
  // verdicts' and methods' words are ReadingWords').
  static QString VerdictSymbol(Verdict verdict);

  // What to do with the part and the cutter, in the unit of the gear's
  // lengths, as the command line's correction line advises:
  //   rework: "Teeth too thick: cut 0.0725 mm deeper." (the infeed)
  //   reject: "Teeth too thin: the part cannot be reworked. For the next
  //            part, set the cutter 0.0737 mm less deep (away from the
  //            gear's axis)."
  //   accept: "Within the limits; the teeth are thinner than the middle of
  //            their tolerance. For the next part, set the cutter ...", or
  //            "Within the limits: no correction." in the very middle.
  // A reading without allowances has no verdict: "No allowances: no verdict."
  static QString CorrectionText(const JudgedReading& judged, char32_t decimalSeparator,
                                bool inches);
  // "Actual tooth thickness 3.0662 mm" and "Deviation -0.0754 mm".
  static QString ActualThicknessText(double thickness, char32_t decimalSeparator, bool inches);
  // The deviation to four decimals, or to six where four would print an
  // allowance of the drawing the deviation is not.
  static QString DeviationText(const JudgedReading& judged, char32_t decimalSeparator, bool inches);
  // Which printed limit of its own method the reading passed or failed, and
  // by how much, with the reading as typed and as many decimals as it has
  // (four at least): "Over pins M 82.0069 is 0.0001 above Max 82.0068."
  // Empty without limits.
  static QString LimitText(const JudgedReading& judged, double reading, const QString& readingText,
                           char32_t decimalSeparator, bool inches);

  // Why a reading no gear of these inputs gives was not recorded;
  // readingText is the reading as typed, quoted when it is no number.
  static QString ReadingFailureText(const ReadingFailure& failure, const QString& readingText,
                                    char32_t decimalSeparator);

  static QString NoGearNameText();
  static QString NoPartText();
  static QString GearNotAcceptedText();
  // What stands in large print instead of a verdict.
  static QString NotRecordedText();
  // While the store is asked, and when it went silent once asked to commit.
  static QString StoringText();
  static QString NotConfirmedText();
  // Once a commit not confirmed in time is answered after all: "Stored
  // late", and "The records server answered late: record 12, part A-17, was
  // stored." or "… part A-17 was not stored." with why.
  static QString StoredLateText();
  static QString StoredLateSentence(qint64 number, const QString& part);
  static QString NotStoredLateSentence(const QString& part, const QString& why);
  static QString NoVerdictText();
  // "Record 12, part A-17"
  static QString RecordedText(qint64 number, const QString& part);

  // The captions of the inputs, with their mnemonics.
  static QString AreaTitle();
  static QString MethodCaption();
  static QString PartCaption();
  static QString LotCaption();
  static QString InspectorCaption();
  static QString ReadingCaption();
  static QString VerdictCaption();
  // `shown` is the number of records listed when the gear has more than
  // that; 0 when every record is listed.
  static QString RecordsCaption(std::size_t shown);
  static QString RecordCorrection();

  // The records list's column headers.
  // Bench: the verdict over the runout and pitch read of the part.
  enum class Column { Part, Lot, Time, Reading, ActualThickness, Verdict, Bench };
  static constexpr int kColumnCount = 7;
  static QString ColumnCaption(Column column, bool inches);

  // The correction dialog.
  static QString CorrectionTitle();
  static QString CorrectionIntro(const records::Record& record);
  static QString NewReadingCaption();
  static QString NoteCaption();

 private:
  static QString Length(double value, char32_t decimalSeparator, bool inches);
};

}  // namespace overpin
