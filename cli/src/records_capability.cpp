#include "calc/capability.h"
#include "calc/inspection_fields.h"
#include "cli/capability_text.h"
#include "cli/recording.h"
#include "cli/records_session.h"
#include "records/gear_json.h"
#include "records/reading_record.h"
#include "records/records_failure.h"

namespace overpin::cli {

using records::Record;

std::optional<ThicknessLimits> RecordThicknessLimits(const Record& record) {
  InspectionTexts texts;
  for (const auto& [key, text] : records::GearJsonTexts(record.gearTexts)) {
    for (const InspectionFieldInfo& info : kInspectionFields) {
      if (info.key == key) texts.*info.text = text;
    }
  }
  try {
    return ThicknessLimitsOf(InspectFromTexts(texts, U'.'));
  } catch (const InspectionFailure&) {
    return std::nullopt;
  }
}

int PrintCapability(const CommandLine& commandLine, char32_t decimalSeparator, std::ostream& output,
                    std::ostream& errors) {
  const RecordOptions& options = commandLine.records;
  std::vector<Record> judged;
  try {
    RecordsSession session(options.database);
    const records::RecordFilter filter{options.gearName, {}, options.lot, options.since};
    for (Record& record : session.Store().Current(filter, records::RecordOrder::kTimeOrder)) {
      if (record.actualToothThickness) judged.push_back(std::move(record));
    }
  } catch (const records::RecordsFailure& failure) {
    return RecordsFailed(failure, errors);
  }
  try {
    // The records of one gear name carry one drawing: the newest one's.
    const std::optional<ThicknessLimits> limits =
        judged.empty() ? std::nullopt : RecordThicknessLimits(judged.back());
    output << CapabilityReport(ComputeCapability(records::CapabilityReadingsOf(judged), limits),
                               decimalSeparator);
    return 0;
  } catch (const CapabilityFailure& failure) {
    errors << "overpin-cli: --capability of gear '" << options.gearName
           << "': " << CapabilityFailureText(failure) << '\n';
    return 1;
  }
}

}  // namespace overpin::cli
