#include "records/reading_record.h"

#include "calc/inspection_fields.h"
#include "calc/number_text.h"
#include "calc/portable_text.h"
#include "calc/result_precision.h"

namespace overpin::records {
namespace {

GearTextList PortableGearTexts(const InspectionTexts& gear, const GearTextList& labels,
                               char32_t separator) {
  GearTextList texts;
  for (const InspectionFieldInfo& info : kInspectionFields) {
    const std::string& text = gear.*info.text;
    if (text.empty()) continue;
    texts.emplace_back(info.key,
                       HoldsNumbers(info.syntax) ? PortableFieldText(text, separator) : text);
  }
  for (const auto& [key, text] : labels) {
    if (!text.empty()) texts.emplace_back(key, text);
  }
  return texts;
}

// Part after part of one gear is recorded: its JSON is made once.
const std::string& GearJsonOf(const InspectionTexts& gear, const GearTextList& labels,
                              char32_t separator) {
  thread_local GearTextList lastTexts;
  thread_local std::string lastJson;
  GearTextList texts = PortableGearTexts(gear, labels, separator);
  if (lastJson.empty() || texts != lastTexts) {
    lastJson = GearJson(texts);
    lastTexts = std::move(texts);
  }
  return lastJson;
}

// What the reading was taken over, in the portable form: the pin or ball,
// the number of teeth spanned, or the chordal height the caliper was set to.
std::string MeasuredOver(ReadingMethod method, const InspectionResult& inspection) {
  switch (method) {
    case ReadingMethod::OverBalls:
      return FormatWithPrecision(inspection.pinDiameter, ResultPrecision::AtLeastFourDecimals);
    case ReadingMethod::Span:
      return inspection.spanTeeth ? std::to_string(*inspection.spanTeeth) : std::string();
    case ReadingMethod::Chordal:
      return inspection.chordalHeight
                 ? FormatWithPrecision(*inspection.chordalHeight, ResultPrecision::FourDecimals)
                 : std::string();
  }
  return {};
}

std::optional<Verdict> KeptVerdict(DeviationVerdict verdict) {
  switch (verdict) {
    case DeviationVerdict::Accept:
      return Verdict::Accept;
    case DeviationVerdict::Reject:
      return Verdict::Reject;
    case DeviationVerdict::Unjudged:
      break;
  }
  return std::nullopt;
}

void KeepDeviation(const JudgedDeviation& judged, std::optional<double>& deviation,
                   std::optional<Verdict>& verdict) {
  deviation = judged.value;
  verdict = KeptVerdict(judged.verdict);
}

}  // namespace

BenchValues BenchValuesOf(const BenchJudgement& judgement, const std::string& runoutText,
                          const std::string& pitchText) {
  BenchValues bench;
  if (const auto& runout = judgement.runout) {
    bench.runoutReadings = runoutText;
    KeepDeviation(runout->runout, bench.runoutDeviation, bench.runoutVerdict);
    bench.eccentricity = runout->evaluation.eccentricity;
  }
  if (const auto& pitch = judgement.pitch) {
    bench.pitchReadings = pitchText;
    bench.sectorPitches = static_cast<std::int64_t>(pitch->evaluation.sectorPitches);
    KeepDeviation(pitch->single, bench.singlePitchDeviation, bench.singlePitchVerdict);
    KeepDeviation(pitch->cumulative, bench.cumulativePitchDeviation, bench.cumulativePitchVerdict);
    KeepDeviation(pitch->sector, bench.sectorPitchDeviation, bench.sectorPitchVerdict);
    bench.adjacentPitchDifference = pitch->evaluation.adjacentPitchDifference;
  }
  if (judgement.radialCompositeTotal) {
    KeepDeviation(*judgement.radialCompositeTotal, bench.radialCompositeTotalDeviation,
                  bench.radialCompositeTotalVerdict);
  }
  if (judgement.radialCompositeTooth) {
    KeepDeviation(*judgement.radialCompositeTooth, bench.radialCompositeToothDeviation,
                  bench.radialCompositeToothVerdict);
  }
  bench.benchVerdict = KeptVerdict(judgement.Verdict());
  return bench;
}

Record RecordOfJudgedReading(const ReadingLabels& labels, const InspectionTexts& gear,
                             ReadingMethod method, const std::string& readingText,
                             const JudgedReading& judged, char32_t decimalSeparator) {
  Record record;
  record.replaces = labels.replaces;
  record.partId = labels.partId;
  record.lot = labels.lot;
  record.inspector = labels.inspector;
  record.machine = labels.machine;
  record.note = labels.note;
  record.gearName = labels.gearName;
  record.gearTexts = GearJsonOf(gear, labels.gearLabels, decimalSeparator);
  record.method = method;
  record.measuringElement = MeasuredOver(method, judged.inspection);
  record.readingText = readingText;
  record.readingValue = ParseRealText(readingText, decimalSeparator);
  record.actualToothThickness = judged.actualToothThickness;
  record.actualAllowance = judged.actualAllowance;
  record.actualShift = judged.actualShift;
  record.verdict = judged.verdict;
  record.infeedCorrection = judged.infeedCorrection;
  record.equivalentMeasurement = judged.equivalentMeasurement;
  record.equivalentSpan = judged.equivalentSpan;
  record.equivalentChordalThickness = judged.equivalentChordalThickness;
  return record;
}

std::optional<JudgedReading> JudgedValuesOf(const Record& record) {
  if (!record.actualToothThickness || !record.actualAllowance || !record.actualShift) {
    return std::nullopt;
  }
  JudgedReading judged;
  judged.method = record.method;
  judged.actualToothThickness = *record.actualToothThickness;
  judged.actualAllowance = *record.actualAllowance;
  judged.actualShift = *record.actualShift;
  judged.verdict = record.verdict;
  judged.infeedCorrection = record.infeedCorrection;
  judged.equivalentMeasurement = record.equivalentMeasurement;
  judged.equivalentSpan = record.equivalentSpan;
  judged.equivalentChordalThickness = record.equivalentChordalThickness;
  return judged;
}

std::vector<CapabilityReading> CapabilityReadingsOf(const std::vector<Record>& records) {
  std::vector<CapabilityReading> readings;
  readings.reserve(records.size());
  for (const Record& record : records) {
    if (!record.actualToothThickness) continue;
    readings.push_back({*record.actualToothThickness, record.verdict});
  }
  return readings;
}

std::vector<CapabilityReading> CapabilityReadingsOfThicknesses(
    const std::vector<JudgedThickness>& thicknesses) {
  std::vector<CapabilityReading> readings;
  readings.reserve(thicknesses.size());
  for (const JudgedThickness& judged : thicknesses) {
    readings.push_back({judged.actualToothThickness, judged.verdict});
  }
  return readings;
}

}  // namespace overpin::records
