/*
 * Checks that gear inspection data typed as text is read, computed and refused the way the
 * calculator does it. The tests start from one valid set of texts for a spur gear, change a few of
 * its fields, and pass the set to InspectFromTexts with the decimal separator of the case.
 * Accepted input is compared with worked numbers, with tolerances and with what CalculateFromTexts
 * returns for the same gear. Refused input must throw an InspectionFailure that names the field
 * and the problem, and that carries the calculator's own failure where the calculator's number
 * reading or arithmetic gave up. The table of refused texts near the end drives one parameterized
 * test.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "calc/calculation_request.h"
#include "calc/inspection.h"
#include "failure_expectations.h"

namespace overpin {
namespace {

using overpin::testing::IntegerMessage;
using overpin::testing::RealMessage;

// Fills just the five texts that describe a plain gear and leaves the optional ones empty. It is
// valid on its own, so a refusal in a test comes from the field that test changed. No text here
// has a decimal part, so the set reads the same with a point or a comma as separator.
InspectionTexts SpurTexts() {
  InspectionTexts texts;
  texts.teeth = "20";
  texts.module = "2";
  texts.helixAngle = "0";
  texts.pressureAngle = "20";
  texts.shift = "0";
  return texts;
}

TEST(InspectFromTextsTest, ReadsEveryFieldLikeTheCalculator) {
  // The texts are deliberately untidy: blanks around a number, an exponent (3,54E1 is 35.4) and a
  // fraction without a leading zero (-,1 is -0.1). With a decimal comma the pins list is split at
  // semicolons, so "3 ; 3,5;4,25" gives three pins, one with a trailing blank.
  InspectionTexts texts = SpurTexts();
  texts.shift = " 0,1 ";
  texts.tipDiameter = "44,4";
  texts.rootDiameter = "3,54E1";
  texts.faceWidth = "20";
  texts.spanTeeth = " 3";
  texts.upperAllowance = "-0,05";
  texts.lowerAllowance = "-,1";
  texts.pins = "3 ; 3,5;4,25";
  const InspectionResult result = InspectFromTexts(texts, U',');

  EXPECT_EQ(result.tipDiameter, 44.4);
  EXPECT_EQ(result.rootDiameter, 35.4);
  EXPECT_EQ(result.spanTeeth, 3);
  // The nominal thickness is 2 * (pi/2 + 2 * 0.1 * tan 20°) = 3.28718; the upper allowance of
  // -0.05 brings it to 3.23718, which is reported to four decimals. The exact comparison holds
  // only because the result is already rounded.
  EXPECT_EQ(result.toothThicknessMax, 3.2372);  // 3.29716 for x 0.1, less 0.05
  EXPECT_EQ(result.pinDiameter, 3.5);           // of 3, 3.5, 4.25 nearest the ideal
  // The expected text comes from the calculator, not from a literal, so the two paths cannot drift
  // apart unnoticed. The pin passed here is the 3,5 that the inspection must have chosen from its
  // list.
  EXPECT_EQ(FormatResultText(result.measurement, U','),
            CalculateFromTexts({"20", "2", "0", "20", "0,1", "3,5"}, U','));
}

TEST(InspectFromTextsTest, DiametralPitchGivesInches) {
  InspectionTexts texts = SpurTexts();
  // The module has to be emptied first, because a module and a pitch given together are refused as
  // conflicting.
  texts.module.clear();
  texts.diametralPitch = "10";
  texts.pinDiameter = "0.175";
  const InspectionResult result = InspectFromTexts(texts);

  // 20 teeth at 10 per inch of diameter give 20 / 10 = 2 inches.
  EXPECT_EQ(result.referenceDiameter, 2);
  EXPECT_EQ(result.span, 0.766);  // 15.32089 mm for m 2 is 0.766044 for m 0.1
  EXPECT_EQ(FormatResultText(result.measurement),
            CalculateFromTexts({"20", "0.1", "0", "20", "0", "0.175"}));
}

// Returns the first matching entry in micrometres and uses two negative marks to tell absences
// apart: -1 when the tolerance is listed but has no value, -2 when it is not listed at all. A real
// tolerance is positive, so neither mark can be mistaken for one.
double ToleranceOf(const InspectionResult& result, GearTolerance tolerance) {
  for (const GradedTolerance& graded : result.tolerances) {
    if (graded.tolerance == tolerance) return graded.micrometres.value_or(-1);
  }
  return -2;
}

// Grade 7 of ISO 1328-1:1995 (GB/T 10095.1-2008) for 50 < d <= 125 mm,
// 2 < m_n <= 3.5 mm, 20 < b <= 40 mm, as its tables give them: f_pt 12,
// F_p 38, F_α 16, F_β 17 µm; F_r 30 µm of ISO 1328-2:1997.
TEST(InspectFromTextsTest, GivesTheTolerancesOfTheAccuracyCode) {
  InspectionTexts texts = SpurTexts();
  texts.teeth = "32";
  texts.module = "2,54";
  texts.faceWidth = "30";
  texts.accuracyCode = "7 GB/T 10095.1-2008";
  const InspectionResult result = InspectFromTexts(texts, U',');
  // An ASSERT, because the next line dereferences the optional; std::get then throws if the
  // variant holds the other kind of code.
  ASSERT_TRUE(result.accuracyCode.has_value());
  EXPECT_EQ(std::get<AccuracyCode>(*result.accuracyCode).standard, "GB/T 10095.1-2008");
  EXPECT_EQ(ToleranceOf(result, GearTolerance::SinglePitch), 12);
  EXPECT_EQ(ToleranceOf(result, GearTolerance::CumulativePitch), 38);
  EXPECT_EQ(ToleranceOf(result, GearTolerance::TotalProfile), 16);
  EXPECT_EQ(ToleranceOf(result, GearTolerance::TotalHelix), 17);
  EXPECT_EQ(ToleranceOf(result, GearTolerance::Runout), 30);
  // The sector pitch and the tangential composite ones need inputs the
  // inspection does not take.
  EXPECT_EQ(ToleranceOf(result, GearTolerance::SectorPitch), -2);
  EXPECT_EQ(ToleranceOf(result, GearTolerance::TangentialCompositeTotal), -2);

  // The same gear by its diametral pitch 10 (m_n 2.54 mm, d 81.28 mm): the
  // tables are read in millimetres, not at m_n 0.1 and d 3.2 "mm".
  InspectionTexts inches = texts;
  inches.module.clear();
  inches.diametralPitch = "10";
  inches.faceWidth = "1,1811";  // 30 mm
  const InspectionResult byPitch = InspectFromTexts(inches, U',');
  // Equal sizes must be settled before the loop, which indexes both lists by the same position.
  // The loop compares optionals, so a value missing on one side only is also a mismatch.
  ASSERT_EQ(byPitch.tolerances.size(), result.tolerances.size());
  for (std::size_t at = 0; at < result.tolerances.size(); ++at) {
    EXPECT_EQ(byPitch.tolerances[at].micrometres, result.tolerances[at].micrometres) << at;
  }

  // A size outside the tables' ranges leaves the value out and says why;
  // the inspection itself stands.
  texts.module = "0,3";
  // 32 teeth of module 0.3 give a diameter of only 9.6 mm, yet the problem reported is the module.
  const InspectionResult tiny = InspectFromTexts(texts, U',');
  EXPECT_EQ(ToleranceOf(tiny, GearTolerance::SinglePitch), -1);
  ASSERT_TRUE(tiny.tolerances.front().outsideScope.has_value());
  EXPECT_EQ(tiny.tolerances.front().outsideScope->Problem(), ToleranceProblem::Module);
}

// GB 10095-88 gives its tolerances in tables, not formulas: its code is
// read, and nothing is computed from it.
TEST(InspectFromTextsTest, ReadsAnOldCodeWithoutTolerances) {
  InspectionTexts texts = SpurTexts();
  texts.accuracyCode = "8-7-7 FL GB 10095-88";
  const InspectionResult result = InspectFromTexts(texts);
  ASSERT_TRUE(result.accuracyCode.has_value());
  EXPECT_EQ(std::get<OldAccuracyCode>(*result.accuracyCode).upperLetter, 'F');
  EXPECT_TRUE(result.tolerances.empty());
}

TEST(InspectFromTextsTest, RefusesATextThatIsNoAccuracyCodeAfterTheNumbers) {
  InspectionTexts texts = SpurTexts();
  texts.accuracyCode = "7 GB/T 10095.1";
  try {
    InspectFromTexts(texts);
    // Reached only if nothing was thrown. FAIL returns from the test, so the second half would not
    // run either.
    FAIL() << "no failure";
  } catch (const InspectionFailure& failure) {
    EXPECT_EQ(failure.Field(), InspectionField::AccuracyCode);
    EXPECT_EQ(failure.Problem(), InspectionProblem::NotAccuracyCode);
    ASSERT_TRUE(failure.CodeFailure().has_value());
    EXPECT_EQ(failure.CodeFailure()->Problem(), AccuracyCodeProblem::YearMissing);
  }
  // The bad accuracy code stays in place while a bad number is added. The number is the one
  // reported, which shows that the allowances are read before the code. The upper allowance is
  // filled in as well so that the pair is complete and the unreadable text is what gets refused.
  texts.lowerAllowance = "x";
  texts.upperAllowance = "-0.05";
  try {
    InspectFromTexts(texts);
    FAIL() << "no failure";
  } catch (const InspectionFailure& failure) {
    EXPECT_EQ(failure.Field(), InspectionField::LowerAllowance);
  }
}

// A comma cannot separate both decimals and list items, so only the decimal comma moves the list
// to semicolons. The Arabic decimal separator is a different character and leaves the comma free.
TEST(PinsListSeparatorTest, IsASemicolonOnlyBesideADecimalComma) {
  EXPECT_EQ(PinsListSeparator(U'.'), U',');
  EXPECT_EQ(PinsListSeparator(U','), U';');
  EXPECT_EQ(PinsListSeparator(U'٫'), U',');
}

// One refused input and the failure expected for it. An empty kind means the calculator took no
// part in the refusal, and message is then not compared. An empty limit means the failure must
// carry no bound. The name becomes part of the test's name, so it must be unique and made of
// letters and digits.
struct RefusedTextCase {
  const char* name;
  InspectionTexts texts;
  char32_t separator;
  InspectionField field;
  InspectionProblem problem;
  std::optional<FailureKind> kind;
  std::string message;  // the calculator's, for NumberText and Arithmetic
  std::optional<double> limit;
};

class InspectFromTextsRefusedTest : public ::testing::TestWithParam<RefusedTextCase> {};

TEST_P(InspectFromTextsRefusedTest, NamesTheFieldAndKeepsTheCalculatorsMessage) {
  const RefusedTextCase& row = GetParam();
  try {
    InspectFromTexts(row.texts, row.separator);
    FAIL() << "no failure";
  } catch (const InspectionFailure& failure) {
    EXPECT_EQ(failure.Field(), row.field);
    EXPECT_EQ(failure.Problem(), row.problem);
    EXPECT_EQ(failure.Limit(), row.limit);
    // Must stop the test on a mismatch: the lines below dereference Calc() whenever the row has a
    // kind.
    ASSERT_EQ(failure.Calc().has_value(), row.kind.has_value());
    if (row.kind) {
      EXPECT_EQ(failure.Calc()->Kind(), *row.kind);
      EXPECT_EQ(failure.Calc()->Message(), row.message);
    }
  }
}

// Takes the texts by value and returns the changed copy, so calls can be nested to alter several
// fields within one table row. The member pointer selects the field.
InspectionTexts With(InspectionTexts texts, std::string InspectionTexts::*field,
                     std::string value) {
  texts.*field = std::move(value);
  return texts;
}

// Builds 101 items, "x" and a hundred times 3.5, one more than the limit of 100. The first is not
// a number, so a reader that parsed before counting would report NumberText instead of
// TooManyPins.
std::string HundredAndOnePins() {
  std::string pins = "x";
  for (int pin = 0; pin < 100; ++pin) pins += ",3.5";
  return pins;
}

using F = InspectionField;
using P = InspectionProblem;
using T = InspectionTexts;
// Shared by the rows whose text cannot be read as a number; the overflow row has a kind of its
// own.
constexpr auto kConvert = FailureKind::EConvertError;

// Messages quote the item as split, blanks included: "3, 3.5mm" fails on " 3.5mm". Doubled or
// trailing separators yield an empty item, which is refused, not skipped. "3,5,4" with a decimal
// comma stays one item, since no semicolon divides it. The pitch 1e-320 is above zero and so
// passes that check, but its reciprocal, 1e320, exceeds the largest double, about 1.8e308. 1e5000
// is already refused as text. When two fields are bad, the helix angle is reported before the
// pressure angle.
INSTANTIATE_TEST_SUITE_P(
    Texts, InspectFromTextsRefusedTest,
    ::testing::Values(
        RefusedTextCase{"TeethNotAnInteger",
                        With(SpurTexts(), &T::teeth, "20.5"),
                        U'.',
                        F::Teeth,
                        P::NumberText,
                        kConvert,
                        IntegerMessage("20.5"),
                        {}},
        RefusedTextCase{"FirstBadTextIsReported",
                        With(With(SpurTexts(), &T::helixAngle, "x"), &T::pressureAngle, "y"),
                        U'.',
                        F::HelixAngle,
                        P::NumberText,
                        kConvert,
                        RealMessage("x"),
                        {}},
        RefusedTextCase{"NeitherModuleNorPitch",
                        With(SpurTexts(), &T::module, ""),
                        U'.',
                        F::Module,
                        P::NumberText,
                        kConvert,
                        RealMessage(""),
                        {}},
        RefusedTextCase{"ModuleAndPitch",
                        With(SpurTexts(), &T::diametralPitch, "10"),
                        U'.',
                        F::DiametralPitch,
                        P::Conflicting,
                        {},
                        "",
                        {}},
        RefusedTextCase{"PitchZero",
                        With(With(SpurTexts(), &T::module, ""), &T::diametralPitch, "0"),
                        U'.',
                        F::DiametralPitch,
                        P::MustBeGreater,
                        {},
                        "",
                        0},
        RefusedTextCase{"PitchWhoseModuleOverflows",
                        With(With(SpurTexts(), &T::module, ""), &T::diametralPitch, "1e-320"),
                        U'.',
                        F::DiametralPitch,
                        P::Arithmetic,
                        FailureKind::EOverflow,
                        "浮点指针溢出",
                        {}},
        RefusedTextCase{"PinWithTheWrongSeparator",
                        With(SpurTexts(), &T::pinDiameter, "3.5"),
                        U',',
                        F::PinDiameter,
                        P::NumberText,
                        kConvert,
                        RealMessage("3.5"),
                        {}},
        RefusedTextCase{"PinsItemNotANumber",
                        With(SpurTexts(), &T::pins, "3, 3.5mm"),
                        U'.',
                        F::Pins,
                        P::NumberText,
                        kConvert,
                        RealMessage(" 3.5mm"),
                        {}},
        RefusedTextCase{"PinsEmptyItem",
                        With(SpurTexts(), &T::pins, "3,,4"),
                        U'.',
                        F::Pins,
                        P::NumberText,
                        kConvert,
                        RealMessage(""),
                        {}},
        RefusedTextCase{"PinsTrailingSeparator",
                        With(SpurTexts(), &T::pins, "3;"),
                        U',',
                        F::Pins,
                        P::NumberText,
                        kConvert,
                        RealMessage(""),
                        {}},
        RefusedTextCase{"PinsCommaBesideDecimalComma",
                        With(SpurTexts(), &T::pins, "3,5,4"),
                        U',',
                        F::Pins,
                        P::NumberText,
                        kConvert,
                        RealMessage("3,5,4"),
                        {}},
        RefusedTextCase{"PinsCountedBeforeRead",
                        With(SpurTexts(), &T::pins, HundredAndOnePins()),
                        U'.',
                        F::Pins,
                        P::TooManyPins,
                        {},
                        "",
                        100},
        RefusedTextCase{"SpanTeethNotAnInteger",
                        With(SpurTexts(), &T::spanTeeth, "3.0"),
                        U'.',
                        F::SpanTeeth,
                        P::NumberText,
                        kConvert,
                        IntegerMessage("3.0"),
                        {}},
        RefusedTextCase{"LowerAllowanceMissing",
                        With(SpurTexts(), &T::upperAllowance, "-0.05"),
                        U'.',
                        F::LowerAllowance,
                        P::Missing,
                        {},
                        "",
                        {}},
        RefusedTextCase{"TipBeyondExtendedRange",
                        With(SpurTexts(), &T::tipDiameter, "1e5000"),
                        U'.',
                        F::TipDiameter,
                        P::NumberText,
                        kConvert,
                        RealMessage("1e5000"),
                        {}}),
    [](const ::testing::TestParamInfo<RefusedTextCase>& row) { return row.param.name; });

}  // namespace
}  // namespace overpin
