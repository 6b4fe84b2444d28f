#pragma once

#include <QString>
#include <cstdint>
#include <optional>

#include "records/records_failure.h"

namespace overpin {

// What a test connection to a records location found: how many records
// the database holds, or why it could not be opened or read.
struct RecordsProbe {
  std::int64_t recordCount = 0;
  std::optional<records::RecordsFailure> failure;
};

// Opens the records at location (as KeepRecordsLocation takes it), counts
// them and closes them again. Creates the database, as the first record
// would, where there is none yet. Safe on a thread of its own: the
// connection is made, used and closed there.
RecordsProbe ProbeRecords(const QString& location);

}  // namespace overpin
