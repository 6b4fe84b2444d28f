#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "records/record.h"

namespace overpin::records {

// Which records a listing returns. Empty texts do not filter.
struct RecordFilter {
  std::string gearName{};
  std::string partId{};
  std::string lot{};
  // Taken on or after this UTC date or time, ISO 8601: "2026-12-01" or
  // "2026-12-01T08:00:00Z" (an offset is converted to UTC). A time without
  // an offset ("2026-12-01T08:00:00") is ambiguous and refused as kBadDate,
  // like anything else.
  std::string since{};
  // At most this many, the newest (whichever order they come in); 0: all.
  std::size_t newest = 0;
  // Only records with an actual tooth thickness: judged readings.
  bool judged = false;
  // Only the record of this number.
  std::optional<std::int64_t> number = std::nullopt;
};

// What a gear's statistics read of a judged record.
struct JudgedThickness {
  double actualToothThickness = 0;
  std::optional<Verdict> verdict;

  friend bool operator==(const JudgedThickness&, const JudgedThickness&) = default;
};

enum class RecordOrder {
  kNewestFirst,  // a listing
  kTimeOrder,    // oldest first, as control charts read them
};

class StoreConnection;

// Asked once a write is ready to commit: false rolls it back instead
// (RecordsFailureKind::kNoAnswer), as when its caller has stopped waiting.
using CommitGate = std::function<bool()>;

// The records of one database, SQLite or PostgreSQL (see store_location.h).
// Records are only ever added: a correction is a new record that names the
// one it replaces, and the schema itself refuses UPDATE and DELETE.
//
// Every call either succeeds or throws RecordsFailure; a record number is
// returned only after its transaction has committed. Qt's SQL drivers are
// plugins, so a QCoreApplication must exist while a store is open, and a
// store is used from the thread that opened it.
class RecordStore {
 public:
  // Connects, creates the database on first use (with its folder) and
  // brings an older schema forward. A database written by a newer program
  // is refused before anything is written to it.
  static RecordStore Open(std::string_view location);

  RecordStore(RecordStore&&) noexcept;
  RecordStore& operator=(RecordStore&&) noexcept;
  ~RecordStore();

  // The path, or the URL without any password.
  const std::string& DatabaseName() const;

  // Stores one record and returns its number. The record's number, time,
  // station and program version are set here; replacedBy is ignored.
  std::int64_t Add(const Record& record, const CommitGate& mayCommit = {});

  // Stores all of them in one transaction, or none: the numbers in the
  // order given. The records of one group share their time.
  std::vector<std::int64_t> AddGroup(const std::vector<Record>& records,
                                     const CommitGate& mayCommit = {});

  // The records no correction has replaced.
  std::vector<Record> Current(const RecordFilter& filter, RecordOrder order) const;

  // Every record, the replaced ones with replacedBy set.
  std::vector<Record> History(const RecordFilter& filter, RecordOrder order) const;

  // The thickness and verdict of each current judged record, in time order:
  // Current(filter with judged) without the rest of each record, so that a
  // gear's statistics read them from its index alone.
  std::vector<JudgedThickness> CurrentThicknesses(const RecordFilter& filter) const;

  // How many records the database holds, corrections and the records they
  // replace alike, without reading them.
  std::int64_t Count() const;

 private:
  RecordStore(std::unique_ptr<StoreConnection> connection, int schemaVersion);

  std::unique_ptr<StoreConnection> connection_;
  int schemaVersion_;
};

// The records of `history` that no correction replaced, in their order:
// what Current lists of the same filter.
std::vector<Record> CurrentOf(const std::vector<Record>& history);

// The schema version this program writes; a database carries its own.
inline constexpr int kSchemaVersion = 4;

}  // namespace overpin::records
