#include <cmath>
#include <set>

#include "calc/capability.h"
#include "calc/inspection_fields.h"
#include "calc/result_precision.h"
#include "cli/recording.h"
#include "cli/records_session.h"
#include "records/gear_json.h"
#include "records/records_failure.h"

namespace overpin::cli {
namespace {

using records::Record;

std::optional<Verdict> VerdictOf(const Record& record) {
  if (!record.verdict) return std::nullopt;
  const std::string_view key = records::VerdictKey(*record.verdict);
  for (const Verdict verdict : {Verdict::Accept, Verdict::Rework, Verdict::Reject}) {
    if (VerdictKey(verdict) == key) return verdict;
  }
  return std::nullopt;
}

// The drawing's thickness limits, from the newest record's gear: the
// records of one gear name carry one drawing.
std::optional<ThicknessLimits> LimitsOf(const Record& newest) {
  InspectionTexts texts;
  for (const auto& [key, text] : records::GearJsonTexts(newest.gearTexts)) {
    for (const InspectionFieldInfo& info : kInspectionFields) {
      if (info.key == key) texts.*info.text = text;
    }
  }
  try {
    const InspectionResult result = InspectFromTexts(texts, U'.');
    if (!result.toothThicknessMin || !result.toothThicknessMax) return std::nullopt;
    return ThicknessLimits{*result.toothThicknessMin, *result.toothThicknessMax};
  } catch (const InspectionFailure&) {
    return std::nullopt;
  }
}

std::string ValueText(std::string_view key, double value, char32_t separator) {
  static const std::set<std::string_view> kCounts = {"n", "accepted", "reworked", "rejected"};
  if (kCounts.contains(key)) return FormatWithPrecision(value, ResultPrecision::Integer, separator);
  // Only a spread of nearly nothing gives a Cp this large; fixed decimals
  // would print hundreds of digits.
  const ResultPrecision precision = std::fabs(value) < 1e15 ? ResultPrecision::FourDecimals
                                                              : ResultPrecision::SignificantDigits;
  return FormatWithPrecision(value, precision, separator);
}

void PrintFigures(const Capability& capability, const std::vector<Record>& inOrder,
                  char32_t separator, std::ostream& output) {
  for (const CapabilityValue& value : CapabilityValues(capability)) {
    if (!value.value) continue;
    output << value.key << ": " << ValueText(value.key, *value.value, separator) << '\n';
  }
  for (const ControlSignal& signal : capability.signals) {
    const Record& record = inOrder[signal.point];
    output << "signal: reading " << signal.point + 1 << " (record " << record.number << ", part "
           << record.partId << "): " << ControlRuleKey(signal.rule) << '\n';
  }
}

}  // namespace

int PrintCapability(const CommandLine& commandLine, char32_t decimalSeparator,
                    std::ostream& output, std::ostream& errors) {
  const RecordOptions& options = commandLine.records;
  std::vector<Record> judged;
  try {
    RecordsSession session(options.database);
    const records::RecordFilter filter{options.gearName, {}, options.lot, options.since};
    for (Record& record : session.Store().Current(filter, records::RecordOrder::kTimeOrder)) {
      if (record.actualToothThickness) judged.push_back(std::move(record));
    }
  } catch (const records::RecordsFailure& failure) {
    errors << "overpin-cli: " << failure.what() << '\n';
    return kRecordsFailed;
  }
  if (judged.size() < kMinimumCapabilityReadings) {
    errors << "overpin-cli: --capability needs at least " << kMinimumCapabilityReadings
           << " judged readings of gear '" << options.gearName << "'; the records hold "
           << judged.size() << '\n';
    return 1;
  }
  std::vector<CapabilityReading> readings;
  for (const Record& record : judged) {
    readings.push_back({*record.actualToothThickness, VerdictOf(record)});
  }
  try {
    PrintFigures(ComputeCapability(readings, LimitsOf(judged.back())), judged, decimalSeparator,
                 output);
    return 0;
  } catch (const CapabilityFailure& failure) {
    errors << "overpin-cli: --capability: record " << judged[failure.Point()].number
           << " holds no finite tooth thickness\n";
    return 1;
  }
}

}  // namespace overpin::cli
