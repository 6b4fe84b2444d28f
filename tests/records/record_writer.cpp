// Usage: overpin_record_writer LOCATION COUNT PART_PREFIX
//
// Records COUNT readings (without end when COUNT is 0) one by one, printing
// each record number on its own line as soon as the store has reported it
// stored. The kill and two-station tests start it and check that every
// number it printed is in the database.

#include <QCoreApplication>
#include <cstdio>
#include <string>

#include "records/record_store.h"
#include "records/records_failure.h"

int main(int argc, char** argv) {
  QCoreApplication application(argc, argv);
  if (argc != 4) {
    std::fputs("usage: overpin_record_writer LOCATION COUNT PART_PREFIX\n", stderr);
    return 2;
  }
  const long long count = std::stoll(argv[2]);
  try {
    overpin::records::RecordStore store = overpin::records::RecordStore::Open(argv[1]);
    overpin::records::Record record;
    record.gearName = "Z20-M2";
    record.readingText = "44.9293";
    record.readingValue = 44.9293;
    for (long long i = 0; count == 0 || i < count; ++i) {
      record.partId = std::string(argv[3]) + std::to_string(i);
      const std::int64_t number = store.Add(record);
      if (std::printf("%lld\n", static_cast<long long>(number)) < 0 || std::fflush(stdout) != 0) {
        return 1;
      }
    }
  } catch (const overpin::records::RecordsFailure& failure) {
    std::fprintf(stderr, "%s\n", failure.what());
    return 1;
  }
  return 0;
}
