#include "cli/csv_reader.h"

#include <gtest/gtest.h>

#include <sstream>

namespace overpin::cli {
namespace {

TEST(CsvReaderTest, Placeholder) {
  std::istringstream input("a,b\n");
  CsvReader reader(input, ',');
  std::vector<std::string> cells;
  EXPECT_TRUE(reader.ReadRecord(cells));
}

}  // namespace
}  // namespace overpin::cli
