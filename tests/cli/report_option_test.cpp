// --inspect --report FILE: the command line hands the report to the writer
// the program gives it, says when there is none or when it fails, and
// refuses --report outside --inspect.

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "calc/inspection.h"
#include "calc/number_text.h"
#include "calc/reading.h"
#include "cli/help_text.h"
#include "cli/inspection_report_request.h"
#include "cli/run_cli.h"

namespace overpin::cli {
namespace {

struct Finished {
  int status;
  std::string output;
  std::string errors;
};

Finished RunWith(const std::vector<std::string_view>& arguments, const ReportWriter& writer) {
  std::istringstream in;
  std::ostringstream out;
  std::ostringstream err;
  const int status = RunCli(arguments, in, out, err, U'.', writer);
  return {status, out.str(), err.str()};
}

// z 24, m 3, alpha 20, x 0.4 with the allowances -0.05 / -0.1.
std::vector<std::string_view> Inspection(std::initializer_list<std::string_view> more) {
  std::vector<std::string_view> arguments = {
      "--inspect", "--teeth",           "24",  "--module", "3",   "--pressure-angle",
      "20",        "--helix-angle",     "0",   "--shift",  "0.4", "--upper-allowance",
      "-0.05",     "--lower-allowance", "-0.1"};
  arguments.insert(arguments.end(), more);
  return arguments;
}

// Keeps what it was asked to write and answers as told.
struct FakeWriter {
  std::optional<ReportRequest> received;
  bool succeeds = true;

  ReportWriter Writer() {
    return [this](const ReportRequest& request, std::string& error) {
      received = request;
      if (!succeeds) error = "No space left on device";
      return succeeds;
    };
  }
};

TEST(ReportOption, HandsTheInspectionToTheWriter) {
  FakeWriter fake;
  const Finished run = RunWith(Inspection({"--report", "sheet.pdf"}), fake.Writer());
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.errors, "");
  const Finished plain = RunWith(Inspection({}), {});
  EXPECT_EQ(run.output, plain.output);
  ASSERT_TRUE(fake.received);
  EXPECT_EQ(fake.received->path, "sheet.pdf");
  EXPECT_EQ(fake.received->decimalSeparator, U'.');
  // The result is the printed one.
  const InspectionResult& result = fake.received->result;
  EXPECT_NE(run.output.find("measurement: " + FormatResultText(result.measurement) + "\n"),
            std::string::npos);
  ASSERT_TRUE(result.spanMax);
  EXPECT_NE(run.output.find("span_max: " + FormatResultText(*result.spanMax) + "\n"),
            std::string::npos);
  EXPECT_EQ(result.geometry.teethCount, 24);
}

// The report lists the gear data as typed, so the request carries the
// texts themselves ("4.17010", not 4.1701); the ball of 4.1701 does
// not reach past the tip of this gear (80.4), and that warning goes along
// as the check, for the writer to word.
TEST(ReportOption, CarriesTheTextsAsTypedAndTheChecks) {
  FakeWriter fake;
  const Finished run = RunWith(Inspection({"--pin", "4.17010", "--report=r.pdf"}), fake.Writer());
  EXPECT_EQ(run.status, 0);
  ASSERT_TRUE(fake.received);
  const InspectionTexts& texts = fake.received->texts;
  EXPECT_EQ(texts.teeth, "24");
  EXPECT_EQ(texts.module, "3");
  EXPECT_EQ(texts.pressureAngle, "20");
  EXPECT_EQ(texts.helixAngle, "0");
  EXPECT_EQ(texts.shift, "0.4");
  EXPECT_EQ(texts.pinDiameter, "4.17010");
  EXPECT_EQ(texts.upperAllowance, "-0.05");
  EXPECT_EQ(texts.lowerAllowance, "-0.1");
  EXPECT_EQ(texts.diametralPitch, "");
  EXPECT_EQ(texts.tipDiameter, "");
  EXPECT_EQ(texts.spanTeeth, "");
  EXPECT_EQ(fake.received->result.warnings, std::vector{InspectionCheck::BallBelowTip});
  EXPECT_NE(run.output.find("\nwarning: "), std::string::npos);
}

// The part and the inspector go to the report as typed, and the reading
// with its judgement: 32.79 over k = 4 of this gear is s = 5.5469, too
// thick for its largest 5.5359 (the hand derivation in report_run.cmake).
TEST(ReportOption, CarriesThePartAndTheJudgedReading) {
  FakeWriter fake;
  const Finished run =
      RunWith(Inspection({"--drawing-number", " ZC-2041,5 ", "--part-name", "从动齿轮",
                          "--inspector", "王工", "--measured-span", "32.79", "--report", "r.pdf"}),
              fake.Writer());
  EXPECT_EQ(run.status, 0);
  ASSERT_TRUE(fake.received);
  EXPECT_EQ(fake.received->drawingNumber, " ZC-2041,5 ");
  EXPECT_EQ(fake.received->partName, "从动齿轮");
  EXPECT_EQ(fake.received->inspector, "王工");
  EXPECT_EQ(fake.received->part, "");
  ASSERT_TRUE(fake.received->reading);
  EXPECT_EQ(fake.received->reading->value, 32.79);
  EXPECT_EQ(fake.received->reading->judged.method, ReadingMethod::Span);
  EXPECT_EQ(fake.received->reading->judged.actualToothThickness, 5.5469);
  EXPECT_EQ(fake.received->reading->judged.verdict, Verdict::Rework);

  // Without a reading the report has none.
  FakeWriter plain;
  RunWith(Inspection({"--report", "r.pdf"}), plain.Writer());
  ASSERT_TRUE(plain.received);
  EXPECT_FALSE(plain.received->reading);
}

// The date of the report is the time of the run.
TEST(ReportOption, IsDatedNow) {
  FakeWriter fake;
  const auto before = std::chrono::system_clock::now();
  RunWith(Inspection({"--report", "r.pdf"}), fake.Writer());
  const auto after = std::chrono::system_clock::now();
  ASSERT_TRUE(fake.received);
  EXPECT_LE(before, fake.received->time);
  EXPECT_LE(fake.received->time, after);
}

TEST(ReportOption, AFailedWriteIsStatusThreeAfterTheResults) {
  FakeWriter fake;
  fake.succeeds = false;
  const Finished run = RunWith(Inspection({"--report", "/full/r.pdf"}), fake.Writer());
  EXPECT_EQ(run.status, 3);
  EXPECT_EQ(run.output, RunWith(Inspection({}), {}).output);
  EXPECT_EQ(run.errors,
            "overpin-cli: cannot write the report /full/r.pdf: No space left on device\n");
}

TEST(ReportOption, WithoutAWriterItIsAUsageErrorBeforeAnyResult) {
  const Finished run = RunWith(Inspection({"--report", "r.pdf"}), {});
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(run.output, "");
  EXPECT_EQ(run.errors,
            "overpin-cli: --report is not available in this build\n" + std::string(UsageText()));
}

TEST(ReportOption, AFailedInspectionWritesNoReport) {
  FakeWriter fake;
  const Finished run = RunWith(Inspection({"--pin", "x", "--report", "r.pdf"}), fake.Writer());
  EXPECT_EQ(run.status, 2);
  EXPECT_FALSE(fake.received);
}

struct MisplacedReport {
  const char* name;
  std::vector<std::string_view> arguments;
  const char* error;
};

class MisplacedReportTest : public ::testing::TestWithParam<MisplacedReport> {};

TEST_P(MisplacedReportTest, IsAUsageError) {
  FakeWriter fake;
  const Finished run = RunWith(GetParam().arguments, fake.Writer());
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(run.output, "");
  EXPECT_EQ(run.errors,
            "overpin-cli: " + std::string(GetParam().error) + "\n" + std::string(UsageText()));
  EXPECT_FALSE(fake.received);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MisplacedReportTest,
    ::testing::Values(
        MisplacedReport{
            "Forward",
            {"--teeth", "20", "--module", "2", "--pressure-angle", "20", "--helix-angle", "0",
             "--shift", "0", "--pin", "3.5", "--report", "r.pdf"},
            "--report does not go with this mode: it writes the report of --inspect or --records"},
        MisplacedReport{"Batch",
                        {"--batch", "-", "--inspect", "--report", "r.pdf"},
                        "--report does not go with --batch: it writes the report of one gear"},
        MisplacedReport{"EmptyPath", Inspection({"--report="}), "--report needs a file name"},
        MisplacedReport{"NoPath", Inspection({"--report"}), "--report needs a value"},
        MisplacedReport{"Twice", Inspection({"--report", "a.pdf", "--report", "b.pdf"}),
                        "--report is given twice"},
        MisplacedReport{"DrawingNumberWithoutReport", Inspection({"--drawing-number", "A-7"}),
                        "--drawing-number does not go with a run without --report: it names "
                        "the part on the report"},
        MisplacedReport{"PartNameInBatch",
                        {"--batch", "-", "--inspect", "--part-name", "Pinion"},
                        "--part-name does not go with a run without --report: it names the "
                        "part on the report"},
        MisplacedReport{"InspectorWithoutReading",
                        Inspection({"--inspector", "Wang", "--report", "r.pdf"}),
                        "--inspector does not go with a report without a reading: it names who "
                        "measured the reading"}),
    [](const ::testing::TestParamInfo<MisplacedReport>& testCase) { return testCase.param.name; });

}  // namespace
}  // namespace overpin::cli
