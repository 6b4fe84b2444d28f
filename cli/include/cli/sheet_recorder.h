#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "records/record.h"
#include "records/record_store.h"

namespace overpin::cli {

// Keeps the judged rows of a sheet: each row waits until its record is
// committed, so a row that shows a record number is stored, and the
// records go in groups of one transaction each, for speed.
class SheetRecorder {
 public:
  // Writes one output row: the sheet's cells and the appended ones, the
  // record number last.
  using RowWriter =
      std::function<void(const std::vector<std::string>&, const std::vector<std::string>&)>;

  // A group is stored when it holds this many rows or bytes of cells,
  // whichever comes first: each commit waits for the disk, and the bytes
  // bound the memory a sheet of long rows may take.
  static constexpr std::size_t kGroupRows = 1000;
  static constexpr std::size_t kGroupBytes = std::size_t{8} << 20;

  SheetRecorder(records::RecordStore& store, RowWriter writer);

  // Queues a row with its record (none for a row that stores nothing).
  // Throws records::RecordsFailure when the group it completes cannot be
  // stored; none of that group's rows is written then.
  void Add(std::vector<std::string> cells, std::vector<std::string> appended,
           std::optional<records::Record> record);

  // Stores and writes whatever is queued.
  void Flush();

 private:
  struct Row {
    std::vector<std::string> cells;
    std::vector<std::string> appended;
    bool stored;
  };

  records::RecordStore& store_;
  RowWriter writer_;
  std::vector<Row> rows_;
  std::vector<records::Record> records_;
  std::size_t bytes_ = 0;
};

}  // namespace overpin::cli
