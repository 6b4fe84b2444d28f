#include "records_probe.h"

#include "records_location.h"

namespace overpin {

RecordsProbe ProbeRecords(const QString& location) {
  RecordsProbe probe;
  try {
    probe.recordCount = OpenRecordsAt(location).Count();
  } catch (const records::RecordsFailure& failure) {
    probe.failure = failure;
  }
  return probe;
}

}  // namespace overpin
