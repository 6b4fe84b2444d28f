#include "texts/bench_text.h"

#include <string_view>

#include "calc/diametral_pitch.h"
#include "calc/inspection.h"
#include "calc/result_precision.h"
#include "calc/utf8.h"
#include "texts/tolerance_text.h"

namespace overpin::texts {
namespace {

std::string NoToleranceText(const JudgedDeviation& judged, char32_t separator) {
  switch (judged.noTolerance.value_or(NoToleranceBecause::NoAccuracyCode)) {
    case NoToleranceBecause::NoAccuracyCode:
      return "the gear has no accuracy code (--accuracy)";
    case NoToleranceBecause::OldCode:
      return "GB 10095-88 gives its tolerances in tables, not formulas";
    case NoToleranceBecause::NotGraded:
      return "the accuracy code gives it no grade";
    case NoToleranceBecause::NotDefined:
      return "the accuracy code's edition defines no such tolerance";
    case NoToleranceBecause::OutsideScope:
      break;
  }
  return judged.outsideScope ? ToleranceFailureText(*judged.outsideScope, separator)
                             : std::string("outside the standard's tables");
}

std::string VerdictText(DeviationVerdict verdict) {
  switch (verdict) {
    case DeviationVerdict::Accept:
      return "accept";
    case DeviationVerdict::Reject:
      return "reject";
    case DeviationVerdict::Unjudged:
      break;
  }
  return "not judged";
}

class Lines {
 public:
  Lines(char32_t separator, bool inInches) : separator_(separator), inInches_(inInches) {}

  std::string Length(double value) const {
    return FormatWithPrecision(value, ResultPrecision::FourDecimals, separator_);
  }

  void Add(std::string_view key, const std::string& value) {
    text_ += std::string(key) + ": " + value + '\n';
  }

  // The deviation under its key, then "<name>_tolerance" as a length of
  // the gear where there is one, and "<name>_verdict".
  void AddJudged(std::string_view key, std::string_view name, const JudgedDeviation& judged) {
    Add(key, Length(judged.value));
    if (judged.tolerance) {
      const double millimetres = *judged.tolerance / 1000;
      Add(std::string(name) + "_tolerance",
          Length(inInches_ ? millimetres / kMillimetresPerInch : millimetres));
    }
    const std::string verdict = VerdictText(judged.verdict);
    Add(std::string(name) + "_verdict", judged.verdict == DeviationVerdict::Unjudged
                                            ? verdict + ": " + NoToleranceText(judged, separator_)
                                            : verdict);
  }

  std::string List(const std::vector<double>& values) const {
    const std::string apart = Utf8Encoded(PinsListSeparator(separator_)) + " ";
    std::string text;
    for (const double value : values) text += (text.empty() ? "" : apart) + Length(value);
    return text;
  }

  const std::string& Text() const { return text_; }

 private:
  char32_t separator_;
  bool inInches_;
  std::string text_;
};

void AddPitch(const JudgedPitch& pitch, Lines& lines) {
  lines.AddJudged("single_pitch_deviation", "single_pitch", pitch.single);
  lines.AddJudged("cumulative_pitch_deviation", "cumulative_pitch", pitch.cumulative);
  lines.Add("sector_pitches", std::to_string(pitch.evaluation.sectorPitches));
  lines.AddJudged("sector_pitch_deviation", "sector_pitch", pitch.sector);
  lines.Add("adjacent_pitch_difference", lines.Length(pitch.evaluation.adjacentPitchDifference));
  lines.Add("pitch_deviations", lines.List(pitch.evaluation.singleDeviations));
}

}  // namespace

std::string BenchJudgementText(const BenchJudgement& judgement, char32_t decimalSeparator,
                               bool inInches) {
  Lines lines(decimalSeparator, inInches);
  if (judgement.runout) {
    lines.AddJudged("runout_deviation", "runout", judgement.runout->runout);
    lines.Add("eccentricity", lines.Length(judgement.runout->evaluation.eccentricity));
  }
  if (judgement.pitch) AddPitch(*judgement.pitch, lines);
  if (judgement.radialCompositeTotal) {
    lines.AddJudged("radial_composite_total_deviation", "radial_composite_total",
                    *judgement.radialCompositeTotal);
  }
  if (judgement.radialCompositeTooth) {
    lines.AddJudged("radial_composite_tooth_deviation", "radial_composite_tooth",
                    *judgement.radialCompositeTooth);
  }
  lines.Add("part_verdict", VerdictText(judgement.Verdict()));
  return lines.Text();
}

std::string ToothReadingsFailureText(const ToothReadingsFailure& failure, std::size_t teeth) {
  const std::string tooth = std::to_string(failure.Tooth());
  switch (failure.Problem()) {
    case ToothReadingsProblem::Empty:
      return "gives no reading: give one per tooth, " + std::to_string(teeth) + " in all";
    case ToothReadingsProblem::TooFew:
      return "gives " + std::to_string(failure.Tooth() - 1) + " readings for " +
             std::to_string(teeth) + " teeth: tooth " + tooth + " has none";
    case ToothReadingsProblem::TooMany:
      return "gives more readings than the " + std::to_string(teeth) + " teeth: reading " + tooth +
             " has no tooth";
    case ToothReadingsProblem::NotNumber:
      return "the reading of tooth " + tooth + " is no number";
    case ToothReadingsProblem::NotFinite:
      return "the reading of tooth " + tooth + " is not a finite number";
    case ToothReadingsProblem::TooManyTeeth:
      return "is not read tooth by tooth on a gear of more than " +
             std::to_string(kMaxToothReadings) + " teeth";
  }
  return "is not one reading per tooth";
}

}  // namespace overpin::texts
