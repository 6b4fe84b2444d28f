#include <array>
#include <string_view>
#include <variant>

#include "calc/inspection_fields.h"
#include "calc/number_text.h"
#include "calc/result_precision.h"
#include "cli/csv_writer.h"
#include "cli/reading_text.h"
#include "cli/recording.h"
#include "cli/records_session.h"
#include "records/gear_json.h"
#include "records/reading_record.h"
#include "records/records_failure.h"

namespace overpin::cli {
namespace {

using records::Record;

// The columns before the judged keys (JudgedReadingKeys), and after them and
// the bench's;
// the gear's texts follow under their field keys. The reading comes as a
// number and as it was typed, which is what the inspector wrote down.
constexpr std::array<std::string_view, 13> kLeadingColumns = {
    "record", "replaces",  "replaced_by", "part",          "lot",     "inspector",   "machine",
    "note",   "gear_name", "method",      "measured_over", "reading", "reading_text"};
constexpr std::array<std::string_view, 3> kTrailingColumns = {"taken_at", "station",
                                                              "program_version"};

// What the bench read besides the thickness, under the keys --inspect
// prints them with: lists as typed, lengths as the judging writes them.
using records::BenchValues;
using TextField = std::string BenchValues::*;
using LengthField = std::optional<double> BenchValues::*;
using CountField = std::optional<std::int64_t> BenchValues::*;
using VerdictField = std::optional<Verdict> BenchValues::*;

struct BenchColumn {
  std::string_view key;
  std::variant<TextField, LengthField, CountField, VerdictField> field;
};

constexpr BenchColumn kBenchColumns[] = {
    {"runout_readings", &BenchValues::runoutReadings},
    {"runout_deviation", &BenchValues::runoutDeviation},
    {"runout_verdict", &BenchValues::runoutVerdict},
    {"eccentricity", &BenchValues::eccentricity},
    {"pitch_readings", &BenchValues::pitchReadings},
    {"sector_pitches", &BenchValues::sectorPitches},
    {"single_pitch_deviation", &BenchValues::singlePitchDeviation},
    {"single_pitch_verdict", &BenchValues::singlePitchVerdict},
    {"cumulative_pitch_deviation", &BenchValues::cumulativePitchDeviation},
    {"cumulative_pitch_verdict", &BenchValues::cumulativePitchVerdict},
    {"sector_pitch_deviation", &BenchValues::sectorPitchDeviation},
    {"sector_pitch_verdict", &BenchValues::sectorPitchVerdict},
    {"adjacent_pitch_difference", &BenchValues::adjacentPitchDifference},
    {"radial_composite_total_deviation", &BenchValues::radialCompositeTotalDeviation},
    {"radial_composite_total_verdict", &BenchValues::radialCompositeTotalVerdict},
    {"radial_composite_tooth_deviation", &BenchValues::radialCompositeToothDeviation},
    {"radial_composite_tooth_verdict", &BenchValues::radialCompositeToothVerdict},
    {"part_verdict", &BenchValues::benchVerdict},
};

std::string BenchCell(const BenchValues& bench, const BenchColumn& column, char32_t separator) {
  struct Cell {
    const BenchValues& bench;
    char32_t separator;
    std::string operator()(TextField field) const { return bench.*field; }
    std::string operator()(LengthField field) const {
      const std::optional<double>& value = bench.*field;
      return value ? FormatWithPrecision(*value, ResultPrecision::FourDecimals, separator)
                   : std::string();
    }
    std::string operator()(CountField field) const {
      const std::optional<std::int64_t>& value = bench.*field;
      return value ? std::to_string(*value) : std::string();
    }
    std::string operator()(VerdictField field) const {
      const std::optional<Verdict>& value = bench.*field;
      return value ? std::string(VerdictKey(*value)) : std::string();
    }
  };
  return std::visit(Cell{bench, separator}, column.field);
}

std::string NumberCell(const std::optional<std::int64_t>& number) {
  return number ? std::to_string(*number) : std::string();
}

// The judged values as the judging writes them; a record holds all of them
// or, written by another program, none.
void AppendJudgedCells(const Record& record, char32_t separator, std::vector<std::string>& cells) {
  const std::optional<JudgedReading> judged = records::JudgedValuesOf(record);
  if (!judged) {
    cells.resize(cells.size() + JudgedReadingKeys().size());
    return;
  }
  AppendJudgedReadingCells(*judged, separator, cells);
}

std::vector<std::string> RecordCells(const Record& record, char32_t separator) {
  std::vector<std::string> cells = {std::to_string(record.number),
                                    NumberCell(record.replaces),
                                    NumberCell(record.replacedBy),
                                    record.partId,
                                    record.lot,
                                    record.inspector,
                                    record.machine,
                                    record.note,
                                    record.gearName,
                                    std::string(ReadingMethodKey(record.method)),
                                    record.measuringElement,
                                    FormatResultText(record.readingValue, separator),
                                    record.readingText};
  AppendJudgedCells(record, separator, cells);
  for (const BenchColumn& column : kBenchColumns)
    cells.push_back(BenchCell(record.bench, column, separator));
  cells.insert(cells.end(), {record.takenAt, record.station, record.programVersion});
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
  std::vector<std::string> header(kLeadingColumns.begin(), kLeadingColumns.end());
  header.insert(header.end(), JudgedReadingKeys().begin(), JudgedReadingKeys().end());
  for (const BenchColumn& column : kBenchColumns) header.emplace_back(column.key);
  header.insert(header.end(), kTrailingColumns.begin(), kTrailingColumns.end());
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
    const records::RecordFilter filter{options.gearName, options.part, options.lot, options.since};
    const std::vector<Record> list =
        options.history ? session.Store().History(filter, records::RecordOrder::kNewestFirst)
                        : session.Store().Current(filter, records::RecordOrder::kNewestFirst);
    WriteRow(output, HeaderCells(), delimiter);
    for (const Record& record : list)
      WriteRow(output, RecordCells(record, decimalSeparator), delimiter);
    return 0;
  } catch (const records::RecordsFailure& failure) {
    return RecordsFailed(failure, errors);
  }
}

}  // namespace overpin::cli
