// Reads of a large records database on an open store, as the window keeps
// its store open: the readings area's newest 1,001 current records of a
// gear (newest first), which the command line has no listing for; what
// --capability reads of a gear, without starting the program or connecting;
// and the lot report's current records of a gear and lot in time order.
// Each is run RUNS times; prints the best time in seconds and the rows read.
// bench/records_scale.sh builds the database and runs this.
//
//   overpin_records_reads DATABASE GEAR LOT [RUNS]

#include <QCoreApplication>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <limits>
#include <string>

#include "records/record_store.h"
#include "records/records_failure.h"

namespace {

using overpin::records::RecordFilter;
using overpin::records::RecordOrder;
using overpin::records::RecordStore;

// The readings area lists this many and reads one more to tell whether the
// gear has more.
constexpr std::size_t kWindowRecords = 1001;

void TimeRead(const char* name, int runs, const std::function<std::size_t()>& read) {
  double best = std::numeric_limits<double>::infinity();
  std::size_t rows = 0;
  for (int run = 0; run < runs; ++run) {
    const auto start = std::chrono::steady_clock::now();
    rows = read();
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    best = std::min(best, took.count());
  }
  std::printf("%s\t%zu\t%.3f\n", name, rows, best);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 4 || argc > 5) {
    std::fprintf(stderr, "usage: overpin_records_reads DATABASE GEAR LOT [RUNS]\n");
    return 2;
  }
  const QCoreApplication application(argc, argv);
  const std::string gear = argv[2];
  const std::string lot = argv[3];
  const int runs = argc == 5 ? std::max(1, std::atoi(argv[4])) : 3;
  try {
    const RecordStore store = RecordStore::Open(argv[1]);
    TimeRead("window_newest_1001", runs, [&] {
      return store
          .Current(RecordFilter{.gearName = gear, .newest = kWindowRecords},
                   RecordOrder::kNewestFirst)
          .size();
    });
    TimeRead("capability_read", runs,
             [&] { return store.CurrentThicknesses(RecordFilter{.gearName = gear}).size(); });
    TimeRead("lot_report_read", runs, [&] {
      return store.Current(RecordFilter{.gearName = gear, .lot = lot}, RecordOrder::kTimeOrder)
          .size();
    });
  } catch (const overpin::records::RecordsFailure& failure) {
    std::fprintf(stderr, "overpin_records_reads: %s\n", failure.what());
    return 1;
  }
  return 0;
}
