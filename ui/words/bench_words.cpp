#include "bench_words.h"

#include <cmath>
#include <numbers>

#include "calc/diametral_pitch.h"
#include "number_strings.h"
#include "tolerance_words.h"

namespace overpin {

QString BenchWords::Heading() { return tr("Runout and pitch"); }

QString BenchWords::ToggleText() { return tr("Run&out and pitch"); }

QString BenchWords::Unit(bool inches) { return inches ? tr("(in)") : tr("(mm)"); }

QString BenchWords::RunoutCaption(bool inches) {
  return tr("Runout: dial over a ball in each space %1").arg(Unit(inches));
}

QString BenchWords::PitchCaption(bool inches) {
  return tr("Pitch: each against the first %1").arg(Unit(inches));
}

QString BenchWords::RadialCompositeCaption(GearTolerance tolerance, bool inches) {
  return tr("%1 %2 %3")
      .arg(ToleranceWords::Name(tolerance), ToleranceWords::Symbol(tolerance), Unit(inches));
}

QString BenchWords::ToothText(int tooth, int teeth) {
  return tr("Tooth %1 / %2").arg(tooth).arg(teeth);
}

QString BenchWords::CellName(const QString& list, int tooth) {
  return tr("%1, tooth %2").arg(list).arg(tooth);
}

QString BenchWords::VerdictWord(DeviationVerdict verdict) {
  switch (verdict) {
    case DeviationVerdict::Accept:
      return tr("accept");
    case DeviationVerdict::Reject:
      return tr("reject");
    case DeviationVerdict::Unjudged:
      break;
  }
  return tr("not judged");
}

QString BenchWords::WhyNotJudged(const JudgedDeviation& judged) {
  switch (judged.noTolerance.value_or(NoToleranceBecause::NoAccuracyCode)) {
    case NoToleranceBecause::NoAccuracyCode:
      return tr("the gear has no accuracy code");
    case NoToleranceBecause::OldCode:
      return tr("GB 10095-88 gives its tolerances in tables");
    case NoToleranceBecause::NotGraded:
      return tr("the accuracy code gives it no grade");
    case NoToleranceBecause::NotDefined:
      return tr("the code's edition defines no such tolerance");
    case NoToleranceBecause::OutsideScope:
      break;
  }
  return tr("the gear lies outside the standard's tables");
}

QString BenchWords::JudgedValue(const JudgedDeviation& judged, char32_t decimalSeparator,
                                bool inches) {
  const QString unit = inches ? tr("in") : tr("mm");
  QString value = tr("%1 %2").arg(LengthString(judged.value, decimalSeparator), unit);
  if (judged.tolerance) {
    const double millimetres = *judged.tolerance / 1000;
    value = tr("%1 (tolerance %2)")
                .arg(value, LengthString(inches ? millimetres / kMillimetresPerInch : millimetres,
                                         decimalSeparator));
  }
  if (judged.verdict == DeviationVerdict::Unjudged) {
    return tr("%1, not judged: %2").arg(value, WhyNotJudged(judged));
  }
  return tr("%1, %2").arg(value, VerdictWord(judged.verdict));
}

QList<ReportField> BenchWords::ReportFields(const BenchJudgement& judgement,
                                            char32_t decimalSeparator, bool inches) {
  QList<ReportField> fields;
  const auto judged = [&](GearTolerance tolerance, const JudgedDeviation& deviation,
                          const QString& after = {}) {
    fields.append({ToleranceWords::Name(tolerance) + QLatin1Char(' ') +
                       ToleranceWords::Symbol(tolerance) + after,
                   JudgedValue(deviation, decimalSeparator, inches)});
  };
  const QString unit = inches ? tr("in") : tr("mm");
  if (const auto& runout = judgement.runout) {
    judged(GearTolerance::Runout, runout->runout);
    fields.append(
        {tr("Eccentricity e"),
         tr("%1 %2").arg(LengthString(runout->evaluation.eccentricity, decimalSeparator), unit)});
  }
  if (const auto& pitch = judgement.pitch) {
    judged(GearTolerance::SinglePitch, pitch->single);
    judged(GearTolerance::CumulativePitch, pitch->cumulative);
    judged(GearTolerance::SectorPitch, pitch->sector,
           tr(" over k = %1").arg(pitch->evaluation.sectorPitches));
  }
  if (judgement.radialCompositeTotal) {
    judged(GearTolerance::RadialCompositeTotal, *judgement.radialCompositeTotal);
  }
  if (judgement.radialCompositeTooth) {
    judged(GearTolerance::RadialCompositeTooth, *judgement.radialCompositeTooth);
  }
  if (!fields.isEmpty()) fields.append({Heading(), VerdictWord(judgement.Verdict())});
  return fields;
}

QStringList BenchWords::ResultLines(const BenchJudgement& judgement, char32_t decimalSeparator,
                                    bool inches) {
  QStringList lines;
  for (const ReportField& field : ReportFields(judgement, decimalSeparator, inches)) {
    lines << tr("%1: %2").arg(field.label, field.value);
  }
  return lines;
}

QString BenchWords::TooManyTeethText(int most) {
  return tr("Runout and pitch are read here tooth by tooth on gears of up to %1 teeth.").arg(most);
}

QString BenchWords::ProgressText(const QString& list, int read, int teeth) {
  return tr("%1: %2 of %3 teeth read").arg(list).arg(read).arg(teeth);
}

QString BenchWords::MissingText(const QString& list, int tooth, int teeth) {
  return tr("%1: tooth %2 of %3 has no reading yet; read every tooth, or clear the list.")
      .arg(list)
      .arg(tooth)
      .arg(teeth);
}

QString BenchWords::NotNumberText(const QString& typed, char32_t decimalSeparator) {
  return tr("“%1” is not a number: here the decimal separator is “%2”.")
      .arg(typed, CharacterString(decimalSeparator));
}

QString BenchWords::NegativeText(const QString& typed) {
  return tr("“%1” is below zero: a deviation read from the chart is 0 or more.").arg(typed);
}

QString BenchWords::RunoutFigureName() { return tr("Runout, polar"); }

QString BenchWords::PitchFigureName() { return tr("Cumulative pitch deviation"); }

QString BenchWords::RunoutFigureText(const RunoutEvaluation& evaluation, char32_t decimalSeparator,
                                     bool inches) {
  const QString unit = inches ? tr("in") : tr("mm");
  const double degrees = evaluation.eccentricityAngle * 180 / std::numbers::pi;
  return tr("Runout Fr %1 %2, highest at space %3; eccentricity %4 %2 towards %5°.")
      .arg(LengthString(evaluation.runout, decimalSeparator), unit)
      .arg(evaluation.highestSpace)
      .arg(LengthString(evaluation.eccentricity, decimalSeparator),
           FixedString(std::fmod(degrees + 360, 360), 0, decimalSeparator));
}

QString BenchWords::PitchFigureText(const PitchEvaluation& evaluation, char32_t decimalSeparator,
                                    bool inches) {
  const QString unit = inches ? tr("in") : tr("mm");
  QStringList values;
  for (const double value : evaluation.cumulativeDeviations) {
    values << LengthString(value, decimalSeparator);
  }
  return tr("Cumulative pitch deviation Fp %1 %2; by tooth: %3.")
      .arg(LengthString(evaluation.cumulativePitchDeviation, decimalSeparator), unit,
           values.join(tr(", ")));
}

}  // namespace overpin
