#include "calc/reading.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "calc/number_text.h"
#include "failure_expectations.h"

namespace overpin {
namespace {

struct GearSetup {
  std::int32_t teeth;
  double module;
  double helixAngle;
  double pressureAngle;
  double shift;
  std::optional<double> upperAllowance;
  std::optional<double> lowerAllowance;
  std::optional<double> pin;
  std::optional<std::int32_t> spanTeeth;
};

InspectionInput InputOf(const GearSetup& gear) {
  InspectionInput input;
  input.teeth = gear.teeth;
  input.module = gear.module;
  input.helixAngle = gear.helixAngle;
  input.pressureAngle = gear.pressureAngle;
  input.shift = gear.shift;
  input.upperAllowance = gear.upperAllowance;
  input.lowerAllowance = gear.lowerAllowance;
  input.pinDiameter = gear.pin;
  input.spanTeeth = gear.spanTeeth;
  return input;
}

// z 24, m 3, alpha 20, x 0.4, allowances -0.05 / -0.10: the inspection
// gives s_n 5.5859 (5.5359 / 5.4859), the ideal ball 5.6483 with M 82.5695,
// k 4 with W 32.8266, and the chordal thickness 5.5803.
const GearSetup kShopGear{24, 3, 0, 20, 0.4, -0.05, -0.1, 5.6483, 4};
// SDP/SI, "Elements of Metric Gear Technology", Table 10-1 (spur, m 10,
// z 12, x 0.3: chordal thickness 17.8256) and Table 10-3 (helical normal
// system, m_n 5, z 16, beta 25, x_n 0.2: chordal thickness 8.5728).
const GearSetup kSdpSpur{12, 10, 0, 20, 0.3, 0.0, -0.2, 17.5, 2};
const GearSetup kSdpHelical{16, 5, 25, 20, 0.2, 0.0, -0.1, 8.5, 3};
// An internal spur gear; its between-pins reading is negative.
const GearSetup kInternal{-40, 2, 0, 20, 0, 0.1, -0.1, 3.25, std::nullopt};
// Gears whose balls the over-pin formula's fixed passes cannot reach, so
// the inspection measures over them placed exactly: over the ideal ball
// 5.4658 the limits of the first lie at ball centres of 46.80 and 46.58
// deg, and every measurement of the second (ideal ball 3.7278, k 2) at
// about 46 deg.
const GearSetup kBeyondPassesSpur{12, 2, 0, 30, 0.68, -0.077, -0.178, std::nullopt, std::nullopt};
const GearSetup kBeyondPassesHelical{8,      1.5,    18.09,        25,          0.45,
                                     -0.053, -0.115, std::nullopt, std::nullopt};

struct JudgedCase {
  const char* name;
  GearSetup gear;
  ReadingMethod method;
  double reading;
  double thickness;
  double allowance;
  double shift;
  Verdict verdict;
  double infeed;
  double measurement;
  std::optional<double> span;
  std::optional<double> chordalThickness;
};

// Expected values from tests/calc/judged_readings.py (50 digits, each
// reading inverted by bisection on its forward formula). By hand for the
// span: W changes by Delta s cos alpha_n, so 32.79 is 32.8266 - 0.0366 and
// s = 5.5859 - 0.0366 / cos 20 = 5.5469; Delta r = (5.5469 - 5.5109) /
// (2 tan 20) = 0.0495, positive: thicker than the middle, cut deeper.
// The chordal thickness of a spur gear inverts in closed form too:
// s = z m asin(s_c / (z m)): 120 asin(17.7 / 120) = 17.7648.
const JudgedCase kJudgedCases[] = {
    {"BallsWithinTolerance", kShopGear, ReadingMethod::OverBalls, 82.43, 5.5155, -0.0704, 0.36777,
     Verdict::Accept, 0.0063, 82.43, 32.7605, 5.5101},
    {"SpanOnThickTeeth", kShopGear, ReadingMethod::Span, 32.79, 5.5469, -0.039, 0.382152,
     Verdict::Rework, 0.0495, 82.4923, 32.79, 5.5415},
    {"ChordalOnThinTeeth", kShopGear, ReadingMethod::Chordal, 5.43, 5.4352, -0.1508, 0.330966,
     Verdict::Reject, -0.1041, 82.2697, 32.685, 5.43},
    {"SdpSpurChordal", kSdpSpur, ReadingMethod::Chordal, 17.7, 17.7648, -0.127, 0.282558,
     Verdict::Accept, -0.037, 148.2871, 47.8954, 17.7},
    {"SdpHelicalChordal", kSdpHelical, ReadingMethod::Chordal, 8.55, 8.559, -0.0229, 0.193715,
     Verdict::Accept, 0.0373, 101.3412, 39.0462, 8.55},
    {"InternalBalls", kInternal, ReadingMethod::OverBalls, -76.9, 2.7696, -0.372, -0.255491,
     Verdict::Reject, -0.511, -76.9, std::nullopt, std::nullopt},
    // The limits over the placed ball, 35.8276 / 35.7074, take 35.80 in.
    {"BallsBeyondThePasses", kBeyondPassesSpur, ReadingMethod::OverBalls, 35.8, 4.6118, -0.1002,
     0.636611, Verdict::Accept, 0.0236, 35.8, 15.9939, 4.5835},
    // The span needs no measurement over balls: limits 7.3039 / 7.2477.
    {"SpanBeyondThePasses", kBeyondPassesHelical, ReadingMethod::Span, 7.5, 3.149, 0.1633, 0.566755,
     Verdict::Rework, 0.2652, 20.2672, 7.5, 3.1224},
};

// As the command line prints it: two values that print alike may still
// differ in their last bit, which no one reads.
std::string Shown(const std::optional<double>& value) {
  return value ? FormatResultText(*value) : "absent";
}

class JudgedExampleTest : public ::testing::TestWithParam<JudgedCase> {};

TEST_P(JudgedExampleTest, MatchesTheWorkedExample) {
  const JudgedCase& row = GetParam();
  const JudgedReading judged = JudgeReading(InputOf(row.gear), row.method, row.reading);

  EXPECT_EQ(judged.method, row.method);
  EXPECT_EQ(Shown(judged.actualToothThickness), Shown(row.thickness));
  EXPECT_EQ(Shown(judged.actualAllowance), Shown(row.allowance));
  EXPECT_EQ(Shown(judged.actualShift), Shown(row.shift));
  EXPECT_EQ(judged.verdict, row.verdict);
  EXPECT_EQ(Shown(judged.infeedCorrection), Shown(row.infeed));
  EXPECT_EQ(Shown(judged.equivalentMeasurement), Shown(row.measurement));
  EXPECT_EQ(Shown(judged.equivalentSpan), Shown(row.span));
  EXPECT_EQ(Shown(judged.equivalentChordalThickness), Shown(row.chordalThickness));
}

INSTANTIATE_TEST_SUITE_P(WorkedExamples, JudgedExampleTest, ::testing::ValuesIn(kJudgedCases),
                         [](const auto& row) { return std::string(row.param.name); });

// A reading whose teeth the formula's passes cannot measure is judged over
// the placed ball, and its equivalent measurement says so. The ball
// centres: cos phi = d_b / (M - d_p) for 35.80 (20.78461 / 30.3342), and
// for the span's teeth, x_E 0.566755, the pin-centre equation solved by
// bisection (tests/calc/judged_readings.py's over_pins), 46.7443 deg.
TEST(ReadingPlacedBallTest, JudgesOverThePlacedBallAndSaysSo) {
  const struct {
    const char* name;
    GearSetup gear;
    ReadingMethod method;
    double reading;
    double pinCentreDegrees;
  } cases[] = {
      {"Balls", kBeyondPassesSpur, ReadingMethod::OverBalls, 35.8, 46.7497},
      {"Span", kBeyondPassesHelical, ReadingMethod::Span, 7.5, 46.7443},
  };
  for (const auto& c : cases) {
    const JudgedReading judged = JudgeReading(InputOf(c.gear), c.method, c.reading);
    ASSERT_EQ(judged.notes.size(), 1U) << c.name;
    EXPECT_EQ(judged.notes.front().key, "equivalent_measurement") << c.name;
    EXPECT_EQ(judged.notes.front().kind, InspectionNoteKind::PlacedBall) << c.name;
    EXPECT_NEAR(judged.notes.front().angle, c.pinCentreDegrees, 0.5e-4) << c.name;
  }
  // Over the shop gear the formula's passes hold: no note.
  EXPECT_TRUE(JudgeReading(InputOf(kShopGear), ReadingMethod::OverBalls, 82.43).notes.empty());
}

// ---------------------------------------------------------------------------
// Round trips: teeth of a known thickness give a reading (the inspection's
// own printed nominal reading), and that reading judges back to teeth that
// read the same to the last digit.

const ReadingMethod kMethods[] = {ReadingMethod::OverBalls, ReadingMethod::Span,
                                  ReadingMethod::Chordal};

TEST(ReadingRoundTripTest, ReadingJudgesBackToTheSameReadingAndThickness) {
  const GearSetup gears[] = {kShopGear,
                             kSdpSpur,
                             kSdpHelical,
                             kInternal,
                             kBeyondPassesSpur,
                             kBeyondPassesHelical,
                             {17, 1.5, 0, 25, 0.25, {}, {}, 2.75, {}},
                             {43, 2.5, -22.5, 20, -0.3, {}, {}, 4.5, {}},
                             {-61, 3, 12, 20, 0.25, {}, {}, 5, {}}};
  for (const GearSetup& gear : gears) {
    for (double shift = gear.shift - 0.3; shift <= gear.shift + 0.3; shift += 0.05) {
      InspectionInput input = InputOf(gear);
      input.shift = shift;
      const InspectionResult nominal = Inspect(input);
      for (const ReadingMethod method : kMethods) {
        const std::optional<double> reading = InspectionReadingsOf(nominal, method).nominal;
        if (!reading) continue;
        const JudgedReading judged = JudgeReading(input, method, *reading);
        SCOPED_TRACE(std::string(ReadingMethodKey(method)) + " z " + std::to_string(gear.teeth) +
                     " x " + std::to_string(shift));
        EXPECT_EQ(Shown(EquivalentReading(judged, method)), Shown(reading));
        // The reading moves at least 0.9 times as fast as s_n on these
        // gears, so its half digit and the two roundings leave the printed
        // thicknesses at most one unit of the last digit apart.
        EXPECT_NEAR(judged.actualToothThickness, nominal.toothThickness, 1.6e-4);
        const double tanTwentyDegrees = 0.36397;
        EXPECT_NEAR(judged.actualShift, shift,
                    1.6e-4 / (2 * gear.module * tanTwentyDegrees) + 0.5e-6);
      }
    }
  }
}

// ---------------------------------------------------------------------------
// The verdict: a reading equal to a printed limit is accepted, one step of
// the last digit beyond it is not; thicker teeth are reworked, thinner
// rejected, for an internal gear's between-pins reading as well.

struct LimitCase {
  const char* name;
  GearSetup gear;
  ReadingMethod method;
};

const LimitCase kLimitCases[] = {
    {"OverBalls", kShopGear, ReadingMethod::OverBalls},
    {"Span", kShopGear, ReadingMethod::Span},
    {"Chordal", kShopGear, ReadingMethod::Chordal},
    {"InternalOverBalls", kInternal, ReadingMethod::OverBalls},
};

struct Limits {
  double thickest;  // the printed reading of the thickest acceptable teeth
  double thinnest;
};

Limits LimitsOf(const InspectionResult& result, ReadingMethod method) {
  switch (method) {
    case ReadingMethod::OverBalls:
      // An internal gear's thinner teeth read farther from zero: measurementMax.
      return result.geometry.internalGear ? Limits{*result.measurementMin, *result.measurementMax}
                                          : Limits{*result.measurementMax, *result.measurementMin};
    case ReadingMethod::Span:
      return {*result.spanMax, *result.spanMin};
    case ReadingMethod::Chordal:
      return {*result.chordalThicknessMax, *result.chordalThicknessMin};
  }
  return {};
}

// The printed text with its last digit moved by `steps`.
double Stepped(double limit, int steps) {
  return ParseRealText(FormatFixedText(limit + steps * 1e-4, 4));
}

class ReadingLimitTest : public ::testing::TestWithParam<LimitCase> {};

TEST_P(ReadingLimitTest, PrintedLimitIsAcceptedAndOneDigitBeyondIsNot) {
  const LimitCase& row = GetParam();
  const InspectionInput input = InputOf(row.gear);
  const Limits limits = LimitsOf(Inspect(input), row.method);
  // Towards thicker teeth the reading grows, also for the internal gear's
  // negative reading (it comes closer to zero).
  const struct {
    double reading;
    Verdict verdict;
  } probes[] = {
      {Stepped(limits.thickest, 0), Verdict::Accept},
      {Stepped(limits.thickest, 1), Verdict::Rework},
      {Stepped(limits.thinnest, 0), Verdict::Accept},
      {Stepped(limits.thinnest, -1), Verdict::Reject},
  };
  for (const auto& probe : probes) {
    EXPECT_EQ(JudgeReading(input, row.method, probe.reading).verdict, probe.verdict)
        << FormatFixedText(probe.reading, 4);
  }
  ASSERT_GT(Stepped(limits.thickest, 0), Stepped(limits.thinnest, 0));
}

INSTANTIATE_TEST_SUITE_P(Methods, ReadingLimitTest, ::testing::ValuesIn(kLimitCases),
                         [](const auto& row) { return std::string(row.param.name); });

TEST(ReadingVerdictTest, NoAllowancesGiveNoVerdictAndNoCorrection) {
  GearSetup gear = kShopGear;
  gear.upperAllowance.reset();
  gear.lowerAllowance.reset();
  const JudgedReading judged = JudgeReading(InputOf(gear), ReadingMethod::OverBalls, 82.43);

  EXPECT_FALSE(judged.verdict);
  EXPECT_FALSE(judged.infeedCorrection);
  EXPECT_EQ(Shown(judged.actualToothThickness), "5.5155");
  EXPECT_EQ(Shown(judged.actualAllowance), "-0.0704");
  EXPECT_FALSE(judged.inspection.measurementMax);
}

// ---------------------------------------------------------------------------
// Readings no such gear gives.

struct RefusedCase {
  const char* name;
  GearSetup gear;
  ReadingMethod method;
  double reading;
  ReadingProblem problem;
  std::optional<double> limit;
};

// Limits by hand for z 24, m 3, alpha 20, ball 5.6483, k 4:
// - the ball's centre on the base circle: M = d_b + d_p = 67.65786 + 5.6483;
// - a span with no tooth left (s_n = 0, x = -pi / (4 tan alpha)) is k - 1
//   base pitches plus the base thickness of a pointless tooth:
//   m cos alpha ((k - 1) pi + z inv alpha) = 2.819078 * 9.782483 = 27.5776;
//   with no space left (s_n = pi m) one more pitch: 2.819078 * 12.924076 = 36.4340;
// - a chord with no space left: z m sin(pi / z) = 72 sin 7.5 deg = 9.3979.
const RefusedCase kRefusedCases[] = {
    {"BallInsideBaseCircle", kShopGear, ReadingMethod::OverBalls, 70,
     ReadingProblem::BallInsideBaseCircle, 73.30616},
    {"SpanLeavesNoTooth", kShopGear, ReadingMethod::Span, 27.5, ReadingProblem::NoToothLeft,
     27.5776},
    {"SpanLeavesNoSpace", kShopGear, ReadingMethod::Span, 36.5, ReadingProblem::NoSpaceLeft,
     36.434},
    {"ChordOfNothing", kShopGear, ReadingMethod::Chordal, 0, ReadingProblem::NoToothLeft, 0},
    {"ChordBeyondTheTooth", kShopGear, ReadingMethod::Chordal, 9.5, ReadingProblem::NoSpaceLeft,
     9.3979},
    {"SpanOfInternalGear", kInternal, ReadingMethod::Span, 20, ReadingProblem::NotForInternalGear,
     std::nullopt},
    {"ChordOfInternalGear", kInternal, ReadingMethod::Chordal, 3,
     ReadingProblem::NotForInternalGear, std::nullopt},
    {"InfiniteReading", kShopGear, ReadingMethod::OverBalls,
     std::numeric_limits<double>::infinity(), ReadingProblem::NotFinite, std::nullopt},
};

class ReadingRefusedTest : public ::testing::TestWithParam<RefusedCase> {};

TEST_P(ReadingRefusedTest, NamesTheReadingTheProblemAndTheLimit) {
  const RefusedCase& row = GetParam();
  try {
    JudgeReading(InputOf(row.gear), row.method, row.reading);
    ADD_FAILURE() << "judged";
  } catch (const ReadingFailure& failure) {
    EXPECT_EQ(failure.Method(), row.method);
    EXPECT_EQ(failure.Problem(), row.problem);
    EXPECT_STREQ(failure.what(), ReadingProblemKey(row.problem).data());
    ASSERT_EQ(failure.Limit().has_value(), row.limit.has_value());
    if (row.limit) {
      EXPECT_NEAR(*failure.Limit(), *row.limit, 1e-4);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Readings, ReadingRefusedTest, ::testing::ValuesIn(kRefusedCases),
                         [](const auto& row) { return std::string(row.param.name); });

// ---------------------------------------------------------------------------
// From the texts as typed.

InspectionTexts ShopGearTexts(char32_t separator) {
  InspectionTexts texts;
  texts.teeth = "24";
  texts.module = "3";
  texts.helixAngle = "0";
  texts.pressureAngle = "20";
  texts.shift = separator == U',' ? "0,4" : "0.4";
  texts.upperAllowance = separator == U',' ? "-0,05" : "-0.05";
  texts.lowerAllowance = separator == U',' ? "-0,1" : "-0.1";
  return texts;
}

TEST(ReadingFromTextsTest, ReadsTheReadingAsEveryOtherField) {
  const JudgedReading judged =
      JudgeReadingFromTexts(ShopGearTexts(U','), ReadingMethod::Span, " 32,79 ", U',');
  EXPECT_EQ(Shown(judged.actualToothThickness), "5.5469");
  EXPECT_EQ(judged.verdict, Verdict::Rework);
}

TEST(ReadingFromTextsTest, NamesABadReadingTextAfterTheGearsTexts) {
  InspectionTexts texts = ShopGearTexts(U'.');
  try {
    JudgeReadingFromTexts(texts, ReadingMethod::Span, "32,79", U'.');
    ADD_FAILURE() << "judged";
  } catch (const ReadingFailure& failure) {
    EXPECT_EQ(failure.Problem(), ReadingProblem::NumberText);
    EXPECT_EQ(failure.Method(), ReadingMethod::Span);
    ASSERT_TRUE(failure.Calc());
    EXPECT_EQ(failure.Calc()->Kind(), FailureKind::EConvertError);
    EXPECT_EQ(failure.Calc()->Message(), testing::RealMessage("32,79"));
  }
  texts.shift = "2.2";  // beyond pi / (4 tan 20) = 2.158: no tooth space left
  EXPECT_THROW(JudgeReadingFromTexts(texts, ReadingMethod::Span, "32,79", U'.'), InspectionFailure);
}

TEST(ReadingKeysTest, AreStable) {
  std::vector<std::string> keys;
  for (const JudgedReadingValue& value : JudgedReadingValues(JudgedReading{})) {
    keys.emplace_back(value.key);
  }
  EXPECT_EQ(keys,
            (std::vector<std::string>{"actual_tooth_thickness", "actual_allowance", "actual_shift",
                                      "verdict", "infeed_correction", "equivalent_measurement",
                                      "equivalent_span", "equivalent_chordal_thickness"}));
  const std::pair<ReadingMethod, std::string_view> methods[] = {
      {ReadingMethod::OverBalls, "over_balls"},
      {ReadingMethod::Span, "span"},
      {ReadingMethod::Chordal, "chordal"}};
  for (const auto& [method, key] : methods) {
    EXPECT_EQ(ReadingMethodKey(method), key);
    EXPECT_EQ(ReadingMethodOfKey(key), method);
  }
  const std::pair<Verdict, std::string_view> verdicts[] = {
      {Verdict::Accept, "accept"}, {Verdict::Rework, "rework"}, {Verdict::Reject, "reject"}};
  for (const auto& [verdict, key] : verdicts) {
    EXPECT_EQ(VerdictKey(verdict), key);
    EXPECT_EQ(VerdictOfKey(key), verdict);
  }
  for (const std::string_view other : {"", "Span", "accepted", "over balls"}) {
    EXPECT_FALSE(ReadingMethodOfKey(other) || VerdictOfKey(other)) << other;
  }
}

}  // namespace
}  // namespace overpin
