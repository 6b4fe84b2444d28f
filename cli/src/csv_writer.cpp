#include "cli/csv_writer.h"

namespace overpin::cli {

void AppendCsvCell(std::string& record, std::string_view cell, char delimiter) {
  const char special[] = {delimiter, '"', '\r', '\n'};
  if (cell.find_first_of(std::string_view(special, sizeof special)) == std::string_view::npos) {
    record.append(cell);
    return;
  }
  record.push_back('"');
  for (const char byte : cell) {
    if (byte == '"') {
      record.push_back('"');
    }
    record.push_back(byte);
  }
  record.push_back('"');
}

}  // namespace overpin::cli
