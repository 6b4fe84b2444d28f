#pragma once

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "calc/capability.h"
#include "calc/inspection.h"
#include "calc/reading.h"
#include "cli/command_line.h"
#include "cli/lot_report_request.h"
#include "records/record.h"
#include "records/records_failure.h"

namespace overpin::cli {

// The exit status when the records cannot be opened, read or written.
inline constexpr int kRecordsFailed = 4;

// The record of one judged reading of `gear`, as --record keeps it
// (records::RecordOfJudgedReading) with the options' texts. Throws
// UsageError for a --replaces that is no record number.
records::Record RecordOfReading(const RecordOptions& options, const InspectionTexts& gear,
                                const MeasuredReading& reading, const JudgedReading& judged,
                                char32_t decimalSeparator);

// --replaces N as a record number; throws UsageError for anything else,
// an empty text too: a correction that names no record is a typing slip.
std::int64_t ReplacedRecordNumber(const std::string& text);

// The record a reading replaces: none for an empty text (--replaces not
// given), else ReplacedRecordNumber.
std::optional<std::int64_t> ReplacedRecord(const std::string& text);

// What --since must be, said when it is not.
inline constexpr const char* kSinceUsage =
    "--since takes an ISO 8601 date or time: 2026-12-01 or 2026-12-01T08:00:00Z";

// The status of a command whose records failed: a --since the records
// cannot read is the user's typing, thrown as UsageError with kSinceUsage;
// any other failure is said on `errors`, naming the database, and gives
// kRecordsFailed.
int RecordsFailed(const records::RecordsFailure& failure, std::ostream& errors);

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

// The drawing's thickness limits, from a record's gear; absent without
// allowances or when its gear does not inspect.
std::optional<ThicknessLimits> RecordThicknessLimits(const records::Record& record);

// --records --report FILE: the lot report of the current records of one
// gear, in time order, through `writer`. Status 0; 1 with "nothing to
// report" when no record matches (no file is written); 2 when the records
// are of more than one gear; 3 when the file cannot be written;
// kRecordsFailed when the records cannot be read.
int WriteLotReport(const CommandLine& commandLine, char32_t decimalSeparator,
                   const LotReportWriter& writer, std::ostream& errors);

}  // namespace overpin::cli
