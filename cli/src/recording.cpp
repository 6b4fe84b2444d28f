#include "cli/recording.h"

#include <QCoreApplication>
#include <charconv>

#include "cli/records_session.h"
#include "records/reading_record.h"
#include "records/records_failure.h"
#include "records/store_thread.h"

namespace overpin::cli {

records::Record RecordOfReading(const RecordOptions& options, const InspectionTexts& gear,
                                const MeasuredReading& reading, const JudgedReading& judged,
                                char32_t decimalSeparator) {
  const records::ReadingLabels labels{ReplacedRecord(options.replaces),
                                      options.part,
                                      options.lot,
                                      options.inspector,
                                      options.machine,
                                      options.note,
                                      options.gearName,
                                      {}};
  return records::RecordOfJudgedReading(labels, gear, reading.method, reading.text, judged,
                                        decimalSeparator);
}

std::int64_t ReplacedRecordNumber(const std::string& text) {
  std::int64_t number = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, number);
  if (text.empty() || error != std::errc() || stop != end || number <= 0) {
    throw UsageError("--replaces takes a record number (a whole number from 1 on)");
  }
  return number;
}

std::optional<std::int64_t> ReplacedRecord(const std::string& text) {
  if (text.empty()) return std::nullopt;
  return ReplacedRecordNumber(text);
}

int RecordsFailed(const records::RecordsFailure& failure, std::ostream& errors) {
  if (failure.Kind() == records::RecordsFailureKind::kBadDate) throw UsageError(kSinceUsage);
  errors << "overpin-cli: " << failure.what() << '\n';
  return kRecordsFailed;
}

namespace {

// A correction that reads nothing at the bench corrects the thickness
// alone: the part keeps what the bench read of it.
records::Record WithReplacedBench(records::StoreThread& store, records::Record record) {
  if (!record.replaces || record.bench != records::BenchValues{}) return record;
  const std::vector<records::Record> replaced =
      store.History({.number = record.replaces}, records::RecordOrder::kTimeOrder);
  if (!replaced.empty()) record.bench = replaced.front().bench;
  return record;
}

}  // namespace

int StoreRecord(const RecordOptions& options, const records::Record& record, std::ostream& output,
                std::ostream& errors) {
  try {
    const auto application = RecordsApplication();
    // A server that stops answering is given up on after a few seconds,
    // and a record given up on is never committed later.
    records::StoreThread store(options.database);
    // Nothing of the line is written before the commit has succeeded.
    const std::int64_t number = store.Add(WithReplacedBench(store, record));
    output << "record: " << number << '\n';
    return 0;
  } catch (const records::RecordsFailure& failure) {
    return RecordsFailed(failure, errors);
  }
}

}  // namespace overpin::cli
