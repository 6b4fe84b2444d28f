#include "cli/batch.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "cli/csv_reader.h"

namespace overpin::cli {
namespace {

struct SheetCase {
  const char* name;
  std::string input;
  SheetFormat format;
  BatchOutcome outcome;
  std::string output;
  std::string errors;
};

class BatchTest : public ::testing::TestWithParam<SheetCase> {};

TEST_P(BatchTest, WritesTheSheetWithItsResults) {
  std::istringstream input(GetParam().input);
  std::ostringstream output;
  std::ostringstream errors;

  const BatchOutcome outcome = RunBatch(input, output, errors, GetParam().format);

  EXPECT_EQ(outcome, GetParam().outcome);
  EXPECT_EQ(output.str(), GetParam().output);
  EXPECT_EQ(errors.str(), GetParam().errors);
}

const std::string kHeader = "teeth,module,pressure_angle,helix_angle,shift,pin_diameter";
const std::string kAppended = ",measurement,error_kind,error\n";
constexpr SheetFormat kPoint{',', U'.'};
constexpr SheetFormat kComma{';', U','};

INSTANTIATE_TEST_SUITE_P(
    Sheets, BatchTest,
    ::testing::Values(
        SheetCase{"OneGear", kHeader + "\n20,2,20,0,0,3.5\n", kPoint, BatchOutcome::AllComputed,
                  kHeader + kAppended + "20,2,20,0,0,3.5,44.9293,,\n", ""},
        SheetCase{"ColumnsInAnyOrderWithOthersCarried",
                  "part,pin_diameter,shift,\"note, free\",helix_angle,pressure_angle,module,"
                  "teeth\r\n"
                  "\"A-1\",5.5,0.2,\"say \"\"ok\"\"\",15,20,3,30\r\n"
                  "B,3.5,0,\"two\nlines\",0,20,2,21",
                  kPoint, BatchOutcome::AllComputed,
                  "part,pin_diameter,shift,\"note, free\",helix_angle,pressure_angle,module,"
                  "teeth" +
                      kAppended +
                      "A-1,5.5,0.2,\"say \"\"ok\"\"\",15,20,3,30,102.5146,,\n"
                      "B,3.5,0,\"two\nlines\",0,20,2,21,46.8139,,\n",
                  ""},
        SheetCase{"CommaSeparatorSheet",
                  "teeth;module;pressure_angle;helix_angle;shift;pin_diameter\n"
                  "17;1,5;20;0;0,1;2,5\n"
                  "50;4;20;20;-0,1;7\n",
                  kComma, BatchOutcome::AllComputed,
                  "teeth;module;pressure_angle;helix_angle;shift;pin_diameter;measurement;"
                  "error_kind;error\n"
                  "17;1,5;20;0;0,1;2,5;28,8907;;\n"
                  "50;4;20;20;-0,1;7;222,1576;;\n",
                  ""},
        SheetCase{"FailingRowsAmongGoodOnes",
                  kHeader + "\n20,2,20,0,0,3.5\n20,\"2,5\",20,0,0,3.5\n0,2,20,0,0,3.5\n"
                            "20,2,20,0,0,0.5\n20,1e400,20,0,0,3.5\n21,2,20,0,0,3.5\n",
                  kPoint, BatchOutcome::SomeFailed,
                  kHeader + kAppended + "20,2,20,0,0,3.5,44.9293,,\n" +
                      "20,\"2,5\",20,0,0,3.5,,EConvertError,\"'2,5' is 不是一个有效的浮点值.\"\n" +
                      "0,2,20,0,0,3.5,,EZeroDivide,浮点指针被 0 除.\n" +
                      "20,2,20,0,0,0.5,,EInvalidOp,无效的浮点值指针操作.\n" +
                      "20,1e400,20,0,0,3.5,,EOverflow,浮点指针溢出.\n" +
                      "21,2,20,0,0,3.5,46.8139,,\n",
                  ""},
        SheetCase{
            "InverseSheet",
            "teeth,module,pressure_angle,helix_angle,measured,pin_diameter\n"
            "20,2,20,0,44.95,3.5\n"
            "20,2,20,0,40,3.5\n",
            kPoint, BatchOutcome::SomeFailed,
            "teeth,module,pressure_angle,helix_angle,measured,pin_diameter,shift,"
            "tooth_thickness,error_kind,error\n"
            "20,2,20,0,44.95,3.5,0.006374,3.1509,,\n"
            "20,2,20,0,40,3.5,,,EDomainError,\"the measured value is out of reach: with "
            "these inputs it must be greater than 41.0877048314363, where the pins' centres reach "
            "the base circle\"\n",
            ""},
        SheetCase{"MeasuredColumnCarriedWhenShiftPresent",
                  kHeader + ",measured\n20,2,20,0,0,3.5,44.93\n", kPoint, BatchOutcome::AllComputed,
                  kHeader + ",measured" + kAppended + "20,2,20,0,0,3.5,44.93,44.9293,,\n", ""},
        SheetCase{"ByteOrderMarkBeforeHeader", "\xEF\xBB\xBF" + kHeader + "\n20,2,20,0,0,3.5\n",
                  kPoint, BatchOutcome::AllComputed,
                  "\xEF\xBB\xBF" + kHeader + kAppended + "20,2,20,0,0,3.5,44.9293,,\n", ""},
        SheetCase{"HeaderOnly", kHeader + "\n", kPoint, BatchOutcome::AllComputed,
                  kHeader + kAppended, ""},
        SheetCase{"MissingColumn", "teeth,module,pressure_angle,helix_angle,shift\n20,2,20,0,0\n",
                  kPoint, BatchOutcome::Unreadable, "",
                  "overpin-cli: line 1: the header has no column named pin_diameter\n"},
        SheetCase{"MissingShiftAndMeasured",
                  "\n\nteeth,module,pressure_angle,helix_angle,pin_diameter\n", kPoint,
                  BatchOutcome::Unreadable, "",
                  "overpin-cli: line 3: the header has no column named shift (or measured)\n"},
        SheetCase{"ColumnTwice", kHeader + ",teeth\n", kPoint, BatchOutcome::Unreadable, "",
                  "overpin-cli: line 1: the column teeth appears twice in the header\n"},
        SheetCase{"WrongCellCountStopsAfterWholeRows",
                  kHeader + "\n20,2,20,0,0,3.5\n21,2,20,0,0\n20,2,20,0,0,3.5\n", kPoint,
                  BatchOutcome::Unreadable, kHeader + kAppended + "20,2,20,0,0,3.5,44.9293,,\n",
                  "overpin-cli: line 3: 5 cells where the header has 6\n"},
        SheetCase{"UnterminatedQuote", kHeader + "\n20,2,20,0,0,3.5\n\"21,2,20,0,0,3.5\n", kPoint,
                  BatchOutcome::Unreadable, kHeader + kAppended + "20,2,20,0,0,3.5,44.9293,,\n",
                  "overpin-cli: line 3: a quoted cell is not closed before the end of the "
                  "input\n"},
        SheetCase{"Empty", "", kPoint, BatchOutcome::Unreadable, "",
                  "overpin-cli: line 1: the sheet is empty: it needs a header line\n"}),
    [](const ::testing::TestParamInfo<SheetCase>& row) { return row.param.name; });

// Accepts `capacity` bytes, then refuses every write: a disk filling up.
class FillingBuffer : public std::streambuf {
 public:
  explicit FillingBuffer(std::size_t capacity) : room_(capacity) {}

 protected:
  int_type overflow(int_type byte) override {
    if (room_ == 0) return traits_type::eof();
    --room_;
    return byte;
  }
  std::streamsize xsputn(const char*, std::streamsize count) override {
    if (room_ < static_cast<std::size_t>(count)) {
      room_ = 0;
      return 0;
    }
    room_ -= static_cast<std::size_t>(count);
    return count;
  }

 private:
  std::size_t room_;
};

// A long sheet whose output fails early stops there: the rest of its rows
// are neither read nor computed.
TEST(BatchOutputTest, StopsAtTheFirstFailedWrite) {
  std::string sheet = kHeader + "\n";
  for (int row = 0; row < 100000; ++row) {
    sheet += "20,2,20,0,0,3.5\n";
  }
  std::istringstream input(sheet);
  FillingBuffer filling(1000);
  std::ostream output(&filling);
  std::ostringstream errors;

  const BatchOutcome outcome = RunBatch(input, output, errors, kPoint);

  EXPECT_EQ(outcome, BatchOutcome::OutputFailed);
  EXPECT_EQ(errors.str(),
            "overpin-cli: the output could not be written (disk full or pipe closed?)\n");
  // The reader takes 64 KiB at a time; all but that one block stays unread.
  EXPECT_LT(input.tellg(), std::streampos(70000));
}

// The output sheet read back as a reader keyed by column name reads it.
struct ReadSheet {
  std::vector<std::string> header;
  std::vector<std::map<std::string, std::string>> rows;
};

ReadSheet ReadBack(const std::string& text) {
  std::istringstream input(text);
  CsvReader reader(input, ',');
  ReadSheet sheet;
  reader.ReadRecord(sheet.header);
  std::vector<std::string> cells;
  while (reader.ReadRecord(cells)) {
    std::map<std::string, std::string> row;
    for (std::size_t index = 0; index < cells.size(); ++index)
      row[sheet.header[index]] = cells[index];
    sheet.rows.push_back(row);
  }
  return sheet;
}

constexpr SheetFormat kInspection{',', U'.', true};

TEST(InspectionSheetTest, NamesEveryColumnOnceAndKeepsTheGivenInputs) {
  std::istringstream input(
      "teeth,module,pressure_angle,helix_angle,shift,pin_diameter,tip_diameter,root_diameter,"
      "span_teeth\n"
      "20,2,20,0,0,3.5,44.5,35,3\n");
  std::ostringstream output;
  std::ostringstream errors;

  EXPECT_EQ(RunBatch(input, output, errors, kInspection), BatchOutcome::AllComputed)
      << errors.str();
  const ReadSheet sheet = ReadBack(output.str());
  const std::set<std::string> names(sheet.header.begin(), sheet.header.end());
  EXPECT_EQ(names.size(), sheet.header.size()) << output.str();
  ASSERT_EQ(sheet.rows.size(), 1U);
  const std::map<std::string, std::string>& row = sheet.rows.front();
  EXPECT_EQ(row.at("pin_diameter"), "3.5");
  EXPECT_EQ(row.at("pin_diameter_used"), "3.5000");
  EXPECT_EQ(row.at("tip_diameter"), "44.5");
  EXPECT_EQ(row.at("tip_diameter_used"), "44.5000");
  EXPECT_EQ(row.at("root_diameter_used"), "35.0000");
  EXPECT_EQ(row.at("span_teeth_used"), "3");
}

TEST(InspectionSheetTest, RefusesAColumnTheResultsWouldRepeat) {
  std::istringstream input("teeth,module,pressure_angle,helix_angle,shift,measurement\n");
  std::ostringstream output;
  std::ostringstream errors;

  EXPECT_EQ(RunBatch(input, output, errors, kInspection), BatchOutcome::Unreadable);
  EXPECT_EQ(output.str(), "");
  EXPECT_EQ(errors.str(),
            "overpin-cli: line 1: the column measurement would appear twice: the results add a "
            "column of that name; rename or remove it\n");
}

// Teeth 24, m 3, x 0, A_sni -2: only the lower limit's reading fails.
TEST(InspectionSheetTest, FillsTheRowAndNamesTheLimitThatFailed) {
  std::istringstream input(
      "teeth,module,pressure_angle,helix_angle,shift,upper_allowance,lower_allowance\n"
      "24,3,20,0,0,0,-2\n");
  std::ostringstream output;
  std::ostringstream errors;

  EXPECT_EQ(RunBatch(input, output, errors, kInspection), BatchOutcome::SomeFailed);
  const ReadSheet sheet = ReadBack(output.str());
  ASSERT_EQ(sheet.rows.size(), 1U);
  const std::map<std::string, std::string>& row = sheet.rows.front();
  EXPECT_NE(row.at("measurement"), "");
  EXPECT_EQ(row.at("measurement_max"), row.at("measurement"));
  EXPECT_EQ(row.at("measurement_min"), "");
  EXPECT_EQ(row.at("tooth_thickness_min"), "2.7124");
  EXPECT_NE(row.at("span_min"), "");
  EXPECT_EQ(row.at("error_kind"), "EInvalidOp");
  EXPECT_EQ(row.at("error"),
            "not computed: measurement_min: lower_allowance: 无效的浮点值指针操作.");
}

}  // namespace
}  // namespace overpin::cli
