#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "cli_run.h"

namespace overpin::cli {
namespace {

using run_support::Finished;
using run_support::RunWith;

std::vector<std::string_view> Inspection(std::vector<std::string_view> more) {
  std::vector<std::string_view> arguments = {"--inspect", "--teeth",          "12", "--module",
                                             "8",         "--pressure-angle", "20", "--helix-angle",
                                             "0",         "--shift",          "0"};
  arguments.insert(arguments.end(), more.begin(), more.end());
  return arguments;
}

std::string After(const std::string& output, std::string_view key) {
  const std::size_t at = output.find(std::string(key) + ": ");
  return at == std::string::npos ? std::string() : output.substr(at);
}

// The pitch readings of the calculation's test in mm (f_pt 4, F_p 5, F_pk
// 5 µm over k = 2), for z 12, m_n 8 at grade 7, whose tolerances (ISO
// 1328-1:1995 at d 96, 6 < m_n <= 10) the --accuracy lines above give in
// µm: f_pt 15, F_p 41, F_pk (k 2) 24.
TEST(BenchRunTest, PrintsThePitchJudgedAfterTheTolerances) {
  const Finished run =
      RunWith(Inspection({"--accuracy", "7 GB/T 10095.1-2008", "--pitch-readings",
                          "0.002,0.004,-0.001,0.003,0,-0.002,0.001,0.005,-0.003,0,0.002,0.001"}));
  ASSERT_EQ(run.status, 0) << run.errors;
  EXPECT_NE(run.output.find("single_pitch: 15\ncumulative_pitch: 41\n"), std::string::npos);
  EXPECT_EQ(After(run.output, "single_pitch_deviation"),
            "single_pitch_deviation: 0.0040\n"
            "single_pitch_tolerance: 0.0150\n"
            "single_pitch_verdict: accept\n"
            "cumulative_pitch_deviation: 0.0050\n"
            "cumulative_pitch_tolerance: 0.0410\n"
            "cumulative_pitch_verdict: accept\n"
            "sector_pitches: 2\n"
            "sector_pitch_deviation: 0.0050\n"
            "sector_pitch_tolerance: 0.0240\n"
            "sector_pitch_verdict: accept\n"
            "adjacent_pitch_difference: 0.0080\n"
            "pitch_deviations: 0.0010, 0.0030, -0.0020, 0.0020, -0.0010, -0.0030, 0.0000, "
            "0.0040, -0.0040, -0.0010, 0.0010, 0.0000\n"
            "part_verdict: accept\n");
}

// Without a code the deviations stand, unjudged, and say why; a runout
// above its tolerance rejects the part.
TEST(BenchRunTest, SaysWhyADeviationIsNotJudged) {
  const Finished unjudged = RunWith(Inspection({"--radial-composite-tooth", "0.02"}));
  ASSERT_EQ(unjudged.status, 0) << unjudged.errors;
  EXPECT_EQ(After(unjudged.output, "radial_composite_tooth_deviation"),
            "radial_composite_tooth_deviation: 0.0200\n"
            "radial_composite_tooth_verdict: not judged: the gear has no accuracy code "
            "(--accuracy)\n"
            "part_verdict: not judged\n");
  const Finished rejected = RunWith(Inspection({"--accuracy", "7 GB/T 10095.1-2008",
                                                "--decimal-separator", ",", "--runout-readings",
                                                "0,01;0,06;0,02;0,03;0,01;0,02;0,03;0,01;0,02;"
                                                "0,03;0,01;0,02"}));
  ASSERT_EQ(rejected.status, 0) << rejected.errors;
  EXPECT_NE(rejected.output.find("runout_deviation: 0,0500\n"), std::string::npos);
  EXPECT_NE(rejected.output.find("runout_verdict: reject\n"), std::string::npos);
  EXPECT_NE(rejected.output.find("part_verdict: reject\n"), std::string::npos);
}

TEST(BenchRunTest, RefusesAListThatIsNotOneReadingPerToothNamingTheTooth) {
  struct Case {
    std::vector<std::string_view> more;
    const char* error;
  };
  for (const Case& c : std::vector<Case>{
           {{"--runout-readings", "0.01, 0.02"},
            "--runout-readings: gives 2 readings for 12 teeth: tooth 3 has none"},
           {{"--pitch-readings", "0,0,0,x,0,0,0,0,0,0,0,0"},
            "--pitch-readings: the reading of tooth 4 is no number"},
           {{"--pitch-readings", "0,0,0,0,0,0,0,0,0,0,0,0,0"},
            "--pitch-readings: gives more readings than the 12 teeth: reading 13 has no tooth"},
           {{"--radial-composite-total", "-0.01"},
            "--radial-composite-total: must be a length of 0 or more"}}) {
    const Finished run = RunWith(Inspection(c.more));
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.output, "");
    EXPECT_EQ(run.errors, "overpin-cli: " + std::string(c.error) + "\n");
  }
}

// A gear of more teeth than are read one by one is said so, not told that
// its list is too long.
TEST(BenchRunTest, AGearOfTooManyTeethIsNotReadToothByTooth) {
  const Finished run =
      RunWith({"--inspect", "--teeth", "1200", "--module", "1", "--pressure-angle", "20",
               "--helix-angle", "0", "--shift", "0", "--runout-readings", "0.01, 0.02"});
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(run.errors,
            "overpin-cli: --runout-readings: is not read tooth by tooth on a gear of more than "
            "1000 teeth\n");
}

}  // namespace
}  // namespace overpin::cli
