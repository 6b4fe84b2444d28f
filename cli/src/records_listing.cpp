#include <array>
#include <string_view>

#include "calc/inspection_fields.h"
#include "calc/number_text.h"
#include "calc/result_precision.h"
#include "cli/csv_writer.h"
#include "cli/recording.h"
#include "cli/records_session.h"
#include "records/gear_json.h"
#include "records/records_failure.h"

namespace overpin::cli {
namespace {

using records::Record;

// The columns before the gear's texts, which follow under their field keys.
constexpr std::array<std::string_view, 23> kRecordColumns = {
    "record",          "replaces",
    "replaced_by",     "part",
    "lot",             "inspector",
    "machine",         "note",
    "gear_name",       "method",
    "measured_over",   "reading",
    "actual_tooth_thickness", "actual_allowance",
    "actual_shift",    "verdict",
    "infeed_correction",      "equivalent_measurement",
    "equivalent_span", "equivalent_chordal_thickness",
    "taken_at",        "station",
    "program_version"};

std::string NumberCell(const std::optional<std::int64_t>& number) {
  return number ? std::to_string(*number) : std::string();
}

std::string LengthCell(const std::optional<double>& value, char32_t separator) {
  return value ? FormatWithPrecision(*value, ResultPrecision::FourDecimals, separator)
               : std::string();
}

// Six decimals, as the judging rounds the shift.
std::string ShiftCell(const std::optional<double>& value, char32_t separator) {
  return value ? FormatFixedText(*value, 6, separator) : std::string();
}

std::vector<std::string> RecordCells(const Record& record, char32_t separator) {
  std::vector<std::string> cells = {
      std::to_string(record.number),
      NumberCell(record.replaces),
      NumberCell(record.replacedBy),
      record.partId,
      record.lot,
      record.inspector,
      record.machine,
      record.note,
      record.gearName,
      std::string(records::MethodKey(record.method)),
      record.measuringElement,
      FormatResultText(record.readingValue, separator),
      LengthCell(record.actualToothThickness, separator),
      LengthCell(record.actualAllowance, separator),
      ShiftCell(record.actualShift, separator),
      record.verdict ? std::string(records::VerdictKey(*record.verdict)) : std::string(),
      LengthCell(record.infeedCorrection, separator),
      LengthCell(record.equivalentMeasurement, separator),
      LengthCell(record.equivalentSpan, separator),
      LengthCell(record.equivalentChordalThickness, separator),
      record.takenAt,
      record.station,
      record.programVersion};
  const records::GearTextList texts = records::GearJsonTexts(record.gearTexts);
  for (const InspectionFieldInfo& info : kInspectionFields) {
    std::string cell;
    for (const auto& [key, text] : texts) {
      if (key == info.key) cell = text;
    }
    cells.push_back(std::move(cell));
  }
  return cells;
}

void WriteRow(std::ostream& output, const std::vector<std::string>& cells, char delimiter) {
  std::string line;
  for (std::size_t index = 0; index < cells.size(); ++index) {
    if (index > 0) line += delimiter;
    AppendCsvCell(line, cells[index], delimiter);
  }
  line += '\n';
  output << line;
}

std::vector<std::string> HeaderCells() {
  std::vector<std::string> header(kRecordColumns.begin(), kRecordColumns.end());
  for (const InspectionFieldInfo& info : kInspectionFields) header.emplace_back(info.key);
  return header;
}

}  // namespace

int ListRecords(const CommandLine& commandLine, char32_t decimalSeparator, std::ostream& output,
                std::ostream& errors) {
  const RecordOptions& options = commandLine.records;
  const char delimiter = commandLine.delimiter.value_or(decimalSeparator == U',' ? ';' : ',');
  try {
    RecordsSession session(options.database);
    const records::RecordFilter filter{options.gearName, options.part, options.lot,
                                       options.since};
    const std::vector<Record> list =
        options.history ? session.Store().History(filter, records::RecordOrder::kNewestFirst)
                        : session.Store().Current(filter, records::RecordOrder::kNewestFirst);
    WriteRow(output, HeaderCells(), delimiter);
    for (const Record& record : list) WriteRow(output, RecordCells(record, decimalSeparator), delimiter);
    return 0;
  } catch (const records::RecordsFailure& failure) {
    errors << "overpin-cli: " << failure.what() << '\n';
    return kRecordsFailed;
  }
}

}  // namespace overpin::cli
