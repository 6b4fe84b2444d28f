#include "cli_run.h"

#include <sstream>

#include "cli/csv_reader.h"
#include "cli/run_cli.h"

namespace overpin::cli::run_support {

Finished RunWith(const std::vector<std::string_view>& arguments, const std::string& input,
                 char32_t regionalSeparator) {
  std::istringstream in(input);
  std::ostringstream out;
  std::ostringstream err;
  const int status = RunCli(arguments, in, out, err, regionalSeparator);
  return {status, out.str(), err.str()};
}

std::vector<Row> RowsOf(const std::string& csv) {
  std::istringstream input(csv);
  CsvReader reader(input, ',');
  std::vector<std::string> header;
  std::vector<std::string> cells;
  std::vector<Row> rows;
  if (!reader.ReadRecord(header)) return rows;
  while (reader.ReadRecord(cells)) {
    Row row;
    for (std::size_t index = 0; index < header.size() && index < cells.size(); ++index) {
      row[header[index]] = cells[index];
    }
    rows.push_back(row);
  }
  return rows;
}

}  // namespace overpin::cli::run_support
