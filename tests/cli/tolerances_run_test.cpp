#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "cli/help_text.h"
#include "cli_run.h"

namespace overpin::cli {
namespace {

using run_support::Finished;
using run_support::RunWith;

// Grade 7 of GB/T 10095.1-2008 for z 24, m_n 3 (d 72), b 30: the table
// values of ISO 1328-1:1995 and ISO 1328-2:1997 (50 < d <= 125,
// 2 < m_n <= 3.5, 20 < b <= 40; radial composite 2.5 < m_n <= 4), and from
// its formulas, worked by hand at the ranges' means d = √(50 · 125),
// m_n = √(2 · 3.5):
//   F_pk (k = 3) = (5.8607 + 1.6 √(2 · 2.6458)) · 2 = 19.08      -> 19
//   f_i' (ε_γ = 1.6, K = 0.2 · 5.6 / 1.6 = 0.7)
//        = 0.7 (9 + 0.7937 + 5.2050 + 3.0231) · 2 = 25.23       -> 25
//   F_i' = (18.908 + 12.615) · 2 = 63.05                         -> 63
TEST(TolerancesRunTest, PrintsEveryToleranceTheInputsAllow) {
  const Finished run = RunWith({"--tolerances", "--accuracy", "7 GB/T 10095.1-2008", "--teeth",
                                "24", "--module", "3", "--helix-angle", "0", "--face-width", "30",
                                "--sector-pitches", "3", "--contact-ratio", "1.6"});
  EXPECT_EQ(run.status, 0) << run.errors;
  EXPECT_EQ(run.output,
            "standard: GB/T 10095.1-2008\n"
            "grade: 7\n"
            "single_pitch: 12\n"
            "sector_pitch: 19\n"
            "cumulative_pitch: 38\n"
            "total_profile: 16\n"
            "profile_form: 12\n"
            "profile_slope: 10\n"
            "total_helix: 17\n"
            "helix_form: 12\n"
            "helix_slope: 12\n"
            "tangential_composite_total: 63\n"
            "tangential_composite_tooth: 25\n"
            "runout: 30\n"
            "radial_composite_total: 51\n"
            "radial_composite_tooth: 20\n");
}

// A diametral pitch gear is given in inches and looked up in millimetres:
// P 10, z 24 gives m_n 2.54 and d 60.96 mm, the same ranges as above, and
// 1.2 in of face width are 30.48 mm.
TEST(TolerancesRunTest, ConvertsADiametralPitchGearToMillimetres) {
  const Finished run = RunWith({"--tolerances", "--accuracy", "GB/T 10095.1-2008 7", "--teeth",
                                "24", "--diametral-pitch", "10", "--helix-angle", "0",
                                "--face-width", "1,2", "--decimal-separator", ","});
  EXPECT_EQ(run.status, 0) << run.errors;
  EXPECT_NE(run.output.find("single_pitch: 12\n"), std::string::npos) << run.output;
  EXPECT_NE(run.output.find("total_helix: 17\n"), std::string::npos) << run.output;
}

TEST(TolerancesRunTest, ACodeItCannotUseIsABadInput) {
  struct Case {
    const char* code;
    const char* error;
  };
  for (const Case& c :
       {Case{"7 GB/T 10095.1",
             "overpin-cli: --accuracy: GB/T 10095.1 without its year could be GB/T 10095.1-2008 "
             "(ISO 1328-1:1995, grades 0 to 12) or GB/T 10095.1-2022 (ISO 1328-1:2013, classes "
             "1 to 11): write the year\n"},
        Case{"8-7-7 FL GB 10095-88",
             "overpin-cli: --accuracy: GB 10095-88 gives its tolerances in tables, not "
             "formulas; this program computes those of GB/T 10095.1-2008 and GB/T 10095.1-2022 "
             "(ISO 1328-1:1995 and 2013)\n"}}) {
    const Finished run = RunWith({"--tolerances", "--accuracy", c.code, "--teeth", "24", "--module",
                                  "3", "--helix-angle", "0"});
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.output, "");
    EXPECT_EQ(run.errors, c.error);
  }
}

// A size that is given empty or not positive names its option instead of
// being looked up in the tables.
TEST(TolerancesRunTest, AnEmptyOrZeroSizeIsABadInput) {
  struct Case {
    std::string_view option;
    std::string_view text;
    const char* error;
  };
  for (const Case& c : {Case{"--module", "0", "overpin-cli: --module: must be greater than 0\n"},
                        Case{"--helix-angle", "90",
                             "overpin-cli: --helix-angle: must lie between -90 and 90 degrees\n"},
                        Case{"--module", "", nullptr}, Case{"--helix-angle", "", nullptr}}) {
    std::vector<std::string_view> arguments = {"--tolerances", "--accuracy", "7 GB/T 10095.1-2008",
                                               "--teeth", "24"};
    for (const std::string_view option : {"--module", "--helix-angle"}) {
      arguments.push_back(option);
      arguments.push_back(option == c.option ? c.text : std::string_view("3"));
    }
    const Finished run = RunWith(arguments);
    EXPECT_EQ(run.status, 2) << c.option << " " << c.text;
    EXPECT_EQ(run.output, "") << c.option << " " << c.text;
    if (c.error) {
      EXPECT_EQ(run.errors, c.error);
    } else {
      EXPECT_EQ(run.errors.rfind("overpin-cli: " + std::string(c.option) + ": ''", 0), 0u)
          << run.errors;
    }
  }
  // A pitch whose module 1/P no double holds.
  const Finished tiny = RunWith({"--tolerances", "--accuracy", "7 GB/T 10095.1-2008", "--teeth",
                                 "24", "--diametral-pitch", "1e-310", "--helix-angle", "0"});
  EXPECT_EQ(tiny.status, 2);
  EXPECT_EQ(tiny.errors,
            "overpin-cli: --diametral-pitch: is so small that its module 1/P is beyond the "
            "numbers\n");
}

// d = 4000 · 3 = 12000 mm lies beyond the tables' 10000: nothing is
// extrapolated, every tolerance says why, and the status says so.
TEST(TolerancesRunTest, ASizeBeyondTheTablesIsNotComputed) {
  const Finished run = RunWith({"--tolerances", "--accuracy", "7 GB/T 10095.1-2008", "--teeth",
                                "4000", "--module", "3", "--helix-angle", "0"});
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.output.find("not computed: single_pitch: the reference diameter 12000 mm lies "
                            "outside 5 to 10000 mm\n"),
            std::string::npos)
      << run.output;
  EXPECT_EQ(run.output.find("\nsingle_pitch: "), std::string::npos);
  // What needs k or ε_γ, which are not given, is not asked for.
  EXPECT_EQ(run.output.find("sector_pitch"), std::string::npos);
  EXPECT_EQ(run.output.find("tangential_composite"), std::string::npos);
}

TEST(TolerancesRunTest, NeedsTheCodeAndTakesOnlyWhatItUses) {
  const Finished missing =
      RunWith({"--tolerances", "--teeth", "24", "--module", "3", "--helix-angle", "0"});
  EXPECT_EQ(missing.status, 2);
  EXPECT_EQ(missing.errors, "overpin-cli: missing --accuracy\n" + std::string(UsageText()));
  // Given empty, with --inspect too, the code is refused rather than left out.
  const Finished empty = RunWith({"--inspect", "--teeth", "24", "--module", "3", "--pressure-angle",
                                  "20", "--helix-angle", "0", "--shift", "0", "--accuracy="});
  EXPECT_EQ(empty.status, 2);
  EXPECT_EQ(empty.output, "");
  EXPECT_EQ(empty.errors.substr(0, empty.errors.find('\n')),
            "overpin-cli: --accuracy needs the drawing's accuracy code");
  const Finished misplaced =
      RunWith({"--teeth", "24", "--module", "3", "--pressure-angle", "20", "--helix-angle", "0",
               "--shift", "0", "--pin", "5", "--accuracy", "7 GB/T 10095.1-2008"});
  EXPECT_EQ(misplaced.status, 2);
  EXPECT_EQ(misplaced.errors.substr(0, misplaced.errors.find('\n')),
            "overpin-cli: --accuracy does not go with this mode: it is an input of --inspect and "
            "--tolerances");
}

}  // namespace
}  // namespace overpin::cli

namespace overpin::cli {
namespace {

std::vector<std::string_view> Inspection(const std::vector<std::string_view>& more) {
  std::vector<std::string_view> arguments = {
      "--inspect", "--teeth", "24", "--module",   "3",    "--pressure-angle", "20", "--helix-angle",
      "0",         "--shift", "0",  "--measured", "82.43"};
  arguments.insert(arguments.end(), more.begin(), more.end());
  return arguments;
}

// The allowances from the drawing are said first and then judged with
// exactly as if they had been typed. The backlash pair is the one worked
// by hand in the calculation's test: E_sns = -0.110294, E_sni = -0.168420
// mm, to whole micrometres -0.110 and -0.168; j_bn,min = 0.142 mm. The
// letters FL with f_pt = 16 µm: -4 · 16 and -16 · 16 µm.
TEST(DrawnAllowancesTest, AreJudgedAsIfTyped) {
  struct Case {
    const char* name;
    std::vector<std::string_view> drawn;
    std::vector<std::string_view> typed;
    std::string said;
  };
  const std::vector<Case> cases = {
      {"backlash",
       {"--face-width", "30", "--backlash", "--centre-distance", "126", "--mating-teeth", "60",
        "--bearing-span", "100", "--accuracy", "7 GB/T 10095.1-2008"},
       {"--face-width", "30", "--upper-allowance", "-0.1100", "--lower-allowance", "-0.1680"},
       "upper_allowance: -0.1100\nlower_allowance: -0.1680\nminimum_backlash: 0.1420\n"},
      {"letters",
       {"--thickness-code", "fl", "--single-pitch-tolerance", "16"},
       {"--upper-allowance", "-0.0640", "--lower-allowance", "-0.2560"},
       "upper_allowance: -0.0640\nlower_allowance: -0.2560\n"},
      // An old accuracy code carries the letters itself.
      {"old code's letters",
       {"--accuracy", "8-7-7 FL GB 10095-88", "--single-pitch-tolerance", "16"},
       {"--upper-allowance", "-0.0640", "--lower-allowance", "-0.2560"},
       "upper_allowance: -0.0640\nlower_allowance: -0.2560\n"}};
  for (const Case& c : cases) {
    std::vector<std::string_view> drawn = Inspection({});
    drawn.insert(drawn.end(), c.drawn.begin(), c.drawn.end());
    std::vector<std::string_view> typed = Inspection({});
    typed.insert(typed.end(), c.typed.begin(), c.typed.end());
    const Finished fromDrawing = RunWith(drawn);
    const Finished asTyped = RunWith(typed);
    EXPECT_EQ(fromDrawing.status, 0) << c.name << fromDrawing.errors;
    ASSERT_EQ(asTyped.status, 0) << c.name << asTyped.errors;
    // The backlash's --accuracy also lists the tolerances after the
    // inspection's lines.
    const std::string expected = c.said + asTyped.output;
    EXPECT_EQ(fromDrawing.output.substr(0, expected.size()), expected) << c.name;
  }
}

TEST(DrawnAllowancesTest, OneWayOfGivingTheAllowances) {
  struct Case {
    std::vector<std::string_view> more;
    const char* error;
  };
  for (const Case& c : std::vector<Case>{
           {{"--thickness-code", "FL", "--single-pitch-tolerance", "16", "--upper-allowance",
             "-0.05"},
            "--thickness-code does not go with --upper-allowance: the letters give the "
            "allowances"},
           {{"--backlash", "--centre-distance", "126", "--mating-teeth", "60"},
            "--bearing-span: is missing: the allowances from the backlash need it"},
           {{"--thickness-code", "FI", "--single-pitch-tolerance", "16"},
            "--thickness-code: 'I' is not a tooth thickness letter of GB 10095-88: C, D, E, F, G, "
            "H, J, K, L, M, N, P, R or S"},
           {{"--thickness-code", "F", "--single-pitch-tolerance", "16"},
            "--thickness-code: 'F' is not two letters of GB 10095-88, the upper allowance's then "
            "the lower's, each C, D, E, F, G, H, J, K, L, M, N, P, R or S"},
           {{"--backlash"}, "--backlash needs --centre-distance"},
           {{"--face-width", "30", "--backlash", "--centre-distance", "126", "--mating-teeth", "60",
             "--bearing-span", "100", "--accuracy", "ISO 1328-1:2013 class 6"},
            "--accuracy: the allowances from the backlash take grades 5 to 10 of GB/T 10095.1-2008 "
            "for pitch, helix and runout"}}) {
    const Finished run = RunWith(Inspection(c.more));
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.output, "");
    EXPECT_EQ(run.errors.substr(0, run.errors.find('\n')), "overpin-cli: " + std::string(c.error));
  }
}

}  // namespace
}  // namespace overpin::cli
