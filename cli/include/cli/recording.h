#pragma once

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>

#include "calc/inspection.h"
#include "calc/reading.h"
#include "cli/command_line.h"
#include "records/record.h"

namespace overpin::cli {

// The exit status when the records cannot be opened, read or written.
inline constexpr int kRecordsFailed = 4;

// The record of one judged reading of `gear`, as --record keeps it
// (records::RecordOfJudgedReading) with the options' texts. Throws
// UsageError for a --replaces that is no record number.
records::Record RecordOfReading(const RecordOptions& options, const InspectionTexts& gear,
                                const MeasuredReading& reading, const JudgedReading& judged,
                                char32_t decimalSeparator);

// --replaces N as a record number; throws UsageError for anything else.
std::optional<std::int64_t> ReplacedRecord(const std::string& text);

// Stores `record` in --db and prints "record: N" once it is committed.
// Returns 0, or kRecordsFailed with the database's failure on `errors`.
int StoreRecord(const RecordOptions& options, const records::Record& record, std::ostream& output,
                std::ostream& errors);

// --records: the records kept, newest first, as a sheet (RecordsSheet).
int ListRecords(const CommandLine& commandLine, char32_t decimalSeparator, std::ostream& output,
                std::ostream& errors);

// --capability: the statistics of a gear's current records in time order
// as "key: value" lines, then a "signal: ..." line per flagged reading.
int PrintCapability(const CommandLine& commandLine, char32_t decimalSeparator, std::ostream& output,
                    std::ostream& errors);

}  // namespace overpin::cli
