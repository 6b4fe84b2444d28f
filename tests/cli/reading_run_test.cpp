// A reading judged on the command line and in an inspection sheet.

#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "cli/batch.h"
#include "cli/csv_reader.h"
#include "cli/run_cli.h"
#include "cli_run.h"

namespace overpin::cli {
namespace {

using run_support::Finished;
using run_support::Row;
using run_support::RowsOf;

// z 24, m 3, alpha 20, x 0.4, allowances -0.05 / -0.10; then the reading.
Finished InspectShopGear(std::vector<std::string_view> reading) {
  std::vector<std::string_view> arguments = {
      "--inspect", "--teeth",           "24",  "--module", "3",   "--pressure-angle",
      "20",        "--helix-angle",     "0",   "--shift",  "0.4", "--upper-allowance",
      "-0.05",     "--lower-allowance", "-0.1"};
  arguments.insert(arguments.end(), reading.begin(), reading.end());
  return run_support::RunWith(arguments);
}

// The hand-worked span of tests/calc/reading_test.cpp: 32.79 over 4 teeth
// lies above the largest span allowed, 32.8266 - 0.05 cos 20 = 32.7796:
// s = 5.5469, thicker than the largest 5.5359.
TEST(JudgedReadingRunTest, PrintsTheInspectionThenTheJudgedReading) {
  const Finished inspection = InspectShopGear({});
  const Finished run = InspectShopGear({"--measured-span", "32.79"});

  EXPECT_EQ(run.status, 0) << run.errors;
  EXPECT_EQ(run.errors, "");
  EXPECT_EQ(run.output,
            inspection.output +
                "actual_tooth_thickness: 5.5469\n"
                "actual_allowance: -0.0390\n"
                "actual_shift: 0.382152\n"
                "verdict: rework\n"
                "infeed_correction: 0.0495\n"
                "equivalent_measurement: 82.4923\n"
                "equivalent_span: 32.7900\n"
                "equivalent_chordal_thickness: 5.5415\n"
                "correction: feed the cutter 0.0495 deeper (towards the gear's axis)\n");
}

TEST(JudgedReadingRunTest, SaysWhichWayAnInternalGearsCutterMoves) {
  const std::vector<std::string_view> arguments = {
      "--inspect", "--teeth",           "-40", "--module",          "2",    "--pressure-angle",
      "20",        "--helix-angle",     "0",   "--shift",           "0",    "--pin",
      "3.25",      "--upper-allowance", "0.1", "--lower-allowance", "-0.1", "--measured",
      "-76.9"};
  std::istringstream in;
  std::ostringstream out;
  std::ostringstream err;
  EXPECT_EQ(RunCli(arguments, in, out, err, U'.'), 0) << err.str();
  const std::string output = out.str();
  EXPECT_NE(output.find("\nverdict: reject\ninfeed_correction: -0.5110\n"), std::string::npos);
  EXPECT_EQ(output.find("equivalent_span"), std::string::npos);
  // Cutting an internal gear deeper moves the cutter outwards, so less deep is inwards.
  EXPECT_TRUE(output.ends_with(
      "correction: the teeth are thinner than the middle of their tolerance; set the cutter "
      "0.5110 less deep (towards the gear's axis) for the next part\n"))
      << output;
}

// Gears whose balls the over-pin formula's fixed passes cannot reach are
// measured over the balls placed exactly, and a reading of any method is
// judged. Expected values from tests/calc/judged_readings.py (50 digits,
// by bisection): z 12, m 2, alpha 30, x 0.68 over its ideal ball 5.4658
// reads 35.8276 / 35.7074 at its limits, and 35.80 means s 4.6118; z 8,
// m_n 1.5, alpha_n 25, beta 18.09, x 0.45 has W_2 7.3520 with limits
// 7.3039 / 7.2477, and a span of 7.5 means s 3.1490.
struct PlacedBallRun {
  const char* name;
  std::vector<std::string_view> arguments;
  std::vector<std::string> lines;  // among the output's lines
};

class PlacedBallRunTest : public ::testing::TestWithParam<PlacedBallRun> {};

TEST_P(PlacedBallRunTest, JudgesTheReadingOverThePlacedBall) {
  const Finished run = run_support::RunWith(GetParam().arguments);

  EXPECT_EQ(run.status, 0) << run.errors;
  EXPECT_EQ(run.errors, "");
  EXPECT_EQ(run.output.find("not computed"), std::string::npos) << run.output;
  for (const std::string& line : GetParam().lines) {
    EXPECT_NE(("\n" + run.output).find("\n" + line + "\n"), std::string::npos) << line << "\n"
                                                                               << run.output;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Readings, PlacedBallRunTest,
    ::testing::Values(
        PlacedBallRun{"BallsAtTheLimits",
                      {"--inspect", "--teeth", "12", "--module", "2", "--pressure-angle", "30",
                       "--helix-angle", "0", "--shift", "0.68", "--upper-allowance", "-0.077",
                       "--lower-allowance", "-0.178", "--measured", "35.80"},
                      {"measurement: 35.9189", "measurement_max: 35.8276",
                       "measurement_min: 35.7074", "actual_tooth_thickness: 4.6118",
                       "verdict: accept", "equivalent_measurement: 35.8000"}},
        PlacedBallRun{"SpanBesideThePlacedBall",
                      {"--inspect", "--teeth", "8", "--module", "1.5", "--pressure-angle", "25",
                       "--helix-angle", "18.09", "--shift", "0.45", "--upper-allowance", "-0.053",
                       "--lower-allowance", "-0.115", "--measured-span", "7.5"},
                      {"span_teeth: 2", "span: 7.3520", "span_max: 7.3039", "span_min: 7.2477",
                       "actual_tooth_thickness: 3.1490", "verdict: rework"}},
        PlacedBallRun{"SpanWithoutAllowances",
                      {"--inspect", "--teeth", "8", "--module", "1.5", "--pressure-angle", "25",
                       "--helix-angle", "18.09", "--shift", "0.45", "--measured-span", "7.5"},
                      {"span_teeth: 2", "span: 7.3520", "actual_tooth_thickness: 3.1490"}}),
    [](const auto& row) { return std::string(row.param.name); });

struct RefusedRun {
  const char* name;
  std::vector<std::string_view> reading;
  int status;
  std::string errors;
};

class RefusedReadingRunTest : public ::testing::TestWithParam<RefusedRun> {};

TEST_P(RefusedReadingRunTest, NamesTheReadingAndPrintsNothing) {
  const Finished run = InspectShopGear(GetParam().reading);

  EXPECT_EQ(run.status, GetParam().status);
  EXPECT_EQ(run.output, "");
  EXPECT_TRUE(run.errors.starts_with(GetParam().errors)) << run.errors;
}

INSTANTIATE_TEST_SUITE_P(
    Readings, RefusedReadingRunTest,
    ::testing::Values(
        RefusedRun{"SpanLeavesNoTooth",
                   {"--measured-span", "27.5"},
                   1,
                   "overpin-cli: --measured-span: the reading leaves no tooth on the reference "
                   "circle: it must be greater than 27.5776\n"},
        RefusedRun{
            "BallInsideBaseCircle",
            {"--measured", "70"},
            1,
            "overpin-cli: --measured: the measured value is out of reach: with these "
            "inputs it must be greater than 73.3061686965854, where the pins' centres reach the "
            "base circle\n"},
        RefusedRun{"NoNumber",
                   {"--measured-chordal", "5,5"},
                   2,
                   "overpin-cli: --measured-chordal: '5,5' is 不是一个有效的浮点值.\n"},
        RefusedRun{"TwoReadings",
                   {"--measured", "82.43", "--measured-chordal", "5.5"},
                   2,
                   "overpin-cli: --measured-chordal does not go with --measured: give one "
                   "reading\nusage: "}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(JudgedReadingRunTest, AReadingOtherThanOverBallsNeedsInspect) {
  std::istringstream in;
  std::ostringstream out;
  std::ostringstream err;
  const std::vector<std::string_view> arguments = {
      "--teeth",       "20", "--module", "2",   "--pressure-angle", "20",
      "--helix-angle", "0",  "--pin",    "3.5", "--measured-span",  "15.3"};
  EXPECT_EQ(RunCli(arguments, in, out, err, U'.'), 2);
  EXPECT_TRUE(err.str().starts_with(
      "overpin-cli: --measured-span does not go with this mode: it is an input of --inspect\n"))
      << err.str();
}

// ---------------------------------------------------------------------------
// Sheets.

TEST(JudgedReadingSheetTest, AppendsTheJudgedColumnsAfterTheResults) {
  std::istringstream sheet(
      "part,teeth,module,pressure_angle,helix_angle,shift,upper_allowance,lower_allowance,"
      "measured,measured_span\n"
      "span,24,3,20,0,0.4,-0.05,-0.1,,32.79\n"
      "none,24,3,20,0,0.4,-0.05,-0.1,,\n"
      "both,24,3,20,0,0.4,-0.05,-0.1,82.43,32.79\n"
      "no tooth,24,3,20,0,0.4,-0.05,-0.1,,27.5\n"
      "text,24,3,20,0,0.4,-0.05,-0.1,8x,\n");
  std::ostringstream output;
  std::ostringstream errors;

  EXPECT_EQ(RunBatch(sheet, output, errors, {',', U'.', true}), BatchOutcome::SomeFailed);
  EXPECT_EQ(errors.str(), "");
  const std::string header = output.str().substr(0, output.str().find('\n'));
  EXPECT_TRUE(header.ends_with(
      ",constant_chord_height,actual_tooth_thickness,actual_allowance,actual_shift,verdict,"
      "infeed_correction,equivalent_measurement,equivalent_span,equivalent_chordal_thickness,"
      "warnings,error_kind,error"))
      << header;
  const std::vector<Row> rows = RowsOf(output.str());
  ASSERT_EQ(rows.size(), 5u);

  EXPECT_EQ(rows[0].at("actual_tooth_thickness"), "5.5469");
  EXPECT_EQ(rows[0].at("verdict"), "rework");
  EXPECT_EQ(rows[0].at("span"), "32.8266");
  EXPECT_EQ(rows[0].at("error_kind"), "");

  EXPECT_EQ(rows[1].at("span"), "32.8266");
  EXPECT_EQ(rows[1].at("verdict"), "");
  EXPECT_EQ(rows[1].at("error_kind"), "");

  EXPECT_EQ(rows[2].at("span"), "");
  EXPECT_EQ(rows[2].at("error_kind"), "EInputError");
  EXPECT_EQ(rows[2].at("error"),
            "measured_span: does not go with measured: give one reading a row");

  EXPECT_EQ(rows[3].at("error_kind"), "EDomainError");
  EXPECT_EQ(rows[3].at("error"),
            "measured_span: the reading leaves no tooth on the reference circle: it must be "
            "greater than 27.5776");

  EXPECT_EQ(rows[4].at("error_kind"), "EConvertError");
  EXPECT_EQ(rows[4].at("error"), "measured: '8x' is 不是一个有效的浮点值.");
}

// The sheet gives the notes where it gives the warnings; the ball centres
// from the pin-centre equation by bisection, and for 35.80 from
// cos phi = d_b / (M - d_p) = 20.78461 / 30.3342.
TEST(JudgedReadingSheetTest, NotesTheValuesOverThePlacedBallWithTheWarnings) {
  std::istringstream sheet(
      "teeth,module,pressure_angle,helix_angle,shift,upper_allowance,lower_allowance,measured\n"
      "12,2,30,0,0.68,-0.077,-0.178,35.80\n");
  std::ostringstream output;
  std::ostringstream errors;

  EXPECT_EQ(RunBatch(sheet, output, errors, {',', U'.', true}), BatchOutcome::AllComputed);
  const std::vector<Row> rows = RowsOf(output.str());
  ASSERT_EQ(rows.size(), 1u);
  const std::string placed =
      ": measured over the ball placed exactly: the over-pin formula's fixed passes do not reach "
      "the pressure angle of the ball's centre, ";
  EXPECT_EQ(rows[0].at("warnings"),
            "note: measurement_max" + placed + "46.7986 degrees; note: measurement_min" + placed +
                "46.5843 degrees; note: equivalent_measurement" + placed + "46.7497 degrees");
  EXPECT_EQ(rows[0].at("verdict"), "accept");
  EXPECT_EQ(rows[0].at("error_kind"), "");
}

}  // namespace
}  // namespace overpin::cli
