#include "cli/recording.h"

#include <charconv>

#include "calc/inspection_fields.h"
#include "calc/number_text.h"
#include "calc/portable_text.h"
#include "calc/result_precision.h"
#include "cli/records_session.h"
#include "records/gear_json.h"
#include "records/records_failure.h"

namespace overpin::cli {
namespace {

records::GearTextList PortableGearTexts(const InspectionTexts& gear, char32_t separator) {
  records::GearTextList texts;
  for (const InspectionFieldInfo& info : kInspectionFields) {
    const std::string& text = gear.*info.text;
    if (text.empty()) continue;
    texts.emplace_back(info.key, PortableFieldText(text, separator));
  }
  return texts;
}

// A sheet records part after part of one gear: its JSON is made once.
const std::string& GearJsonOf(const InspectionTexts& gear, char32_t separator) {
  thread_local records::GearTextList lastTexts;
  thread_local std::string lastJson;
  records::GearTextList texts = PortableGearTexts(gear, separator);
  if (lastJson.empty() || texts != lastTexts) {
    lastJson = records::GearJson(texts);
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

}  // namespace

records::Record RecordOfReading(const RecordOptions& options, const InspectionTexts& gear,
                                const MeasuredReading& reading, const InspectionResult& inspection,
                                const JudgedReading& judged, char32_t decimalSeparator) {
  records::Record record;
  record.replaces = ReplacedRecord(options.replaces);
  record.partId = options.part;
  record.lot = options.lot;
  record.inspector = options.inspector;
  record.machine = options.machine;
  record.note = options.note;
  record.gearName = options.gearName;
  record.gearTexts = GearJsonOf(gear, decimalSeparator);
  record.method = records::MethodFromKey(ReadingMethodKey(reading.method)).value();
  record.measuringElement = MeasuredOver(reading.method, inspection);
  record.readingText = reading.text;
  record.readingValue = ParseRealText(reading.text, decimalSeparator);
  record.actualToothThickness = judged.actualToothThickness;
  record.actualAllowance = judged.actualAllowance;
  record.actualShift = judged.actualShift;
  if (judged.verdict) record.verdict = records::VerdictFromKey(VerdictKey(*judged.verdict));
  record.infeedCorrection = judged.infeedCorrection;
  record.equivalentMeasurement = judged.equivalentMeasurement;
  record.equivalentSpan = judged.equivalentSpan;
  record.equivalentChordalThickness = judged.equivalentChordalThickness;
  return record;
}

std::optional<std::int64_t> ReplacedRecord(const std::string& text) {
  if (text.empty()) return std::nullopt;
  std::int64_t number = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, number);
  if (error != std::errc() || stop != end || number <= 0) {
    throw UsageError("--replaces takes a record number (a whole number from 1 on)");
  }
  return number;
}

int StoreRecord(const RecordOptions& options, const records::Record& record, std::ostream& output,
                std::ostream& errors) {
  try {
    RecordsSession session(options.database);
    // Nothing of the line is written before the commit has succeeded.
    const std::int64_t number = session.Store().Add(record);
    output << "record: " << number << '\n';
    return 0;
  } catch (const records::RecordsFailure& failure) {
    errors << "overpin-cli: " << failure.what() << '\n';
    return kRecordsFailed;
  }
}

}  // namespace overpin::cli
