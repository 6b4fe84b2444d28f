#include "cli/sheet_recorder.h"

#include <cstdint>
#include <utility>

namespace overpin::cli {

SheetRecorder::SheetRecorder(records::RecordStore& store, RowWriter writer)
    : store_(store), writer_(std::move(writer)) {}

void SheetRecorder::Add(std::vector<std::string> cells, std::vector<std::string> appended,
                        std::optional<records::Record> record) {
  for (const std::vector<std::string>* part : {&cells, &appended}) {
    for (const std::string& cell : *part) bytes_ += cell.size();
  }
  rows_.push_back({std::move(cells), std::move(appended), record.has_value()});
  if (record) records_.push_back(std::move(*record));
  if (rows_.size() >= kGroupRows || bytes_ >= kGroupBytes) Flush();
}

void SheetRecorder::Flush() {
  const std::vector<std::int64_t> numbers =
      records_.empty() ? std::vector<std::int64_t>() : store_.AddGroup(records_);
  std::size_t next = 0;
  for (Row& row : rows_) {
    row.appended.push_back(row.stored ? std::to_string(numbers.at(next++)) : std::string());
    writer_(row.cells, row.appended);
  }
  rows_.clear();
  records_.clear();
  bytes_ = 0;
}

}  // namespace overpin::cli
