#include "drawn_allowances.h"

#include <cmath>
#include <cstdlib>
#include <numbers>
#include <variant>

#include "calc/backlash_allowances.h"
#include "calc/diametral_pitch.h"
#include "calc/letter_allowances.h"
#include "calc/standard_tolerance.h"
#include "four_decimal_rounding.h"

namespace overpin {
namespace {

using Field = InspectionField;
using Problem = InspectionProblem;

[[noreturn]] void Reject(Field field, Problem problem, std::optional<double> limit = {}) {
  throw InspectionFailure(field, problem, limit);
}

void RequirePositive(Field field, const std::optional<double>& value) {
  if (!value) return;
  if (!std::isfinite(*value)) Reject(field, Problem::NotFinite);
  if (!(*value > 0)) Reject(field, Problem::MustBeGreater, 0.0);
}

double Millimetres(const InspectionInput& input, double length) {
  return input.lengthsInInches ? length * kMillimetresPerInch : length;
}

double InGearUnit(const InspectionInput& input, double millimetres) {
  return input.lengthsInInches ? millimetres / kMillimetresPerInch : millimetres;
}

// As if typed: in the gear's unit, to four decimals.
double AsTyped(const InspectionInput& input, double millimetres) {
  return RoundToFourDecimals(InGearUnit(input, millimetres));
}

std::optional<ThicknessLetters> LettersOf(const InspectionInput& input) {
  if (input.thicknessLetters) return input.thicknessLetters;
  if (!input.accuracyCode) return std::nullopt;
  const auto* old = std::get_if<OldAccuracyCode>(&*input.accuracyCode);
  if (!old) return std::nullopt;
  return ThicknessLetters{old->upperLetter, old->lowerLetter};
}

double CosPressure(const InspectionInput& input) {
  return std::cos(input.pressureAngle * std::numbers::pi / 180);
}

// The runout takes 0.72 F_r sin alpha_n from each side of the span's
// band; it must leave some of it.
void RequireSpanBandLeft(const InspectionInput& input, const LetterAllowances& allowances,
                         double reduction) {
  const double band = (allowances.upper - allowances.lower) * CosPressure(input);
  if (2 * reduction < band) return;
  Reject(Field::RunoutTolerance, Problem::MustBeLess,
         *input.runoutTolerance * band / (2 * reduction));
}

DrawnAllowances FromLetters(const InspectionInput& input) {
  const std::optional<ThicknessLetters> letters = LettersOf(input);
  if (!letters) Reject(Field::ThicknessCode, Problem::Missing);
  if (!input.singlePitchTolerance) Reject(Field::SinglePitchTolerance, Problem::Missing);
  // The letters were read as letters of the standard, so they have their multiples.
  const std::optional<LetterAllowances> allowances =
      AllowancesFromLetters(letters->upper, letters->lower, *input.singlePitchTolerance,
                            input.runoutTolerance, input.pressureAngle);
  if (!allowances) Reject(Field::ThicknessCode, Problem::Missing);
  DrawnAllowances drawn{AllowanceSource::Letters, AsTyped(input, allowances->upper),
                        AsTyped(input, allowances->lower), std::nullopt};
  if (allowances->spanUpper) {
    const double reduction = allowances->upper * CosPressure(input) - *allowances->spanUpper;
    RequireSpanBandLeft(input, *allowances, reduction);
    drawn.spanReduction = InGearUnit(input, reduction);
  }
  return drawn;
}

const AccuracyCode& BacklashCodeOf(const InspectionInput& input) {
  if (!input.accuracyCode) Reject(Field::AccuracyCode, Problem::Missing);
  const auto* code = std::get_if<AccuracyCode>(&*input.accuracyCode);
  if (!code || code->edition != AccuracyEdition::Iso1328_1995) {
    Reject(Field::AccuracyCode, Problem::BacklashGrades);
  }
  return *code;
}

int GradeOf(const AccuracyCode& code, GearTolerance tolerance) {
  const std::optional<int> grade = code.GradeOf(tolerance);
  if (!grade) Reject(Field::AccuracyCode, Problem::BacklashGrades);
  return *grade;
}

BacklashPair PairOf(const InspectionInput& input) {
  if (!input.centreDistance) Reject(Field::CentreDistance, Problem::Missing);
  if (!input.matingTeeth) Reject(Field::MatingTeeth, Problem::Missing);
  if (!input.bearingSpan) Reject(Field::BearingSpan, Problem::Missing);
  if (!input.faceWidth) Reject(Field::FaceWidth, Problem::Missing);
  const AccuracyCode& code = BacklashCodeOf(input);
  BacklashPair pair;
  pair.teeth = std::abs(input.teeth);
  pair.matingTeeth = *input.matingTeeth;
  pair.normalModule = Millimetres(input, input.module);
  pair.pressureAngle = input.pressureAngle;
  pair.helixAngle = std::fabs(input.helixAngle);
  pair.centreDistance = Millimetres(input, *input.centreDistance);
  pair.faceWidth = Millimetres(input, *input.faceWidth);
  pair.bearingSpan = Millimetres(input, *input.bearingSpan);
  pair.pitchGrade = GradeOf(code, GearTolerance::SinglePitch);
  pair.helixGrade = GradeOf(code, GearTolerance::TotalHelix);
  pair.runoutGrade = GradeOf(code, GearTolerance::Runout);
  return pair;
}

[[noreturn]] void RejectBacklash(const BacklashFailure& failure) {
  switch (failure.Problem()) {
    case BacklashProblem::Grade:
      Reject(Field::AccuracyCode, Problem::BacklashGrades);
    case BacklashProblem::CentreDistance:
      Reject(Field::CentreDistance, Problem::BeyondTables, kStandardToleranceLargestSize);
    case BacklashProblem::ReferenceDiameter:
      Reject(Field::Module, Problem::BeyondTables, kStandardToleranceLargestSize);
    case BacklashProblem::Pair:
      break;
  }
  Reject(Field::MatingTeeth, Problem::MustBeAtLeast, 1);
}

// The backlash takes f_pt, F_β and F_r of the gears' grades from the tables.
[[noreturn]] void RejectTolerance(const ToleranceFailure& failure) {
  switch (failure.Problem()) {
    case ToleranceProblem::Grade:
      Reject(Field::AccuracyCode, Problem::BacklashGrades);
    case ToleranceProblem::FaceWidth:
      Reject(Field::FaceWidth, Problem::BeyondTables);
    case ToleranceProblem::Teeth:
      Reject(Field::MatingTeeth, Problem::BeyondTables);
    default:
      Reject(Field::Module, Problem::BeyondTables);
  }
}

DrawnAllowances FromBacklash(const InspectionInput& input) {
  const BacklashPair pair = PairOf(input);
  BacklashAllowances allowances;
  try {
    allowances = AllowancesFromBacklash(pair);
  } catch (const BacklashFailure& failure) {
    RejectBacklash(failure);
  } catch (const ToleranceFailure& failure) {
    RejectTolerance(failure);
  }
  // Half a micrometre either way is below what a drawing states.
  const auto wholeMicrometres = [](double millimetres) {
    return std::round(millimetres * 1000) / 1000;
  };
  return {AllowanceSource::Backlash, AsTyped(input, wholeMicrometres(allowances.upperAllowance)),
          AsTyped(input, wholeMicrometres(allowances.lowerAllowance)), allowances.minimumBacklash};
}

bool ByLetters(const InspectionInput& input) {
  return input.thicknessLetters || input.singlePitchTolerance || input.runoutTolerance;
}

bool ByBacklash(const InspectionInput& input) {
  return input.centreDistance || input.matingTeeth || input.bearingSpan;
}

}  // namespace

void RequireOneWayOfAllowances(const InspectionInput& input) {
  const bool byLetters = ByLetters(input);
  const bool byBacklash = ByBacklash(input);
  if ((byLetters || byBacklash) && (input.upperAllowance || input.lowerAllowance)) {
    Reject(input.upperAllowance ? Field::UpperAllowance : Field::LowerAllowance,
           Problem::TwoAllowanceSources);
  }
  if (byLetters && byBacklash) Reject(Field::CentreDistance, Problem::TwoAllowanceSources);
}

std::optional<DrawnAllowances> AllowancesFromDrawing(const InspectionInput& input) {
  RequirePositive(Field::SinglePitchTolerance, input.singlePitchTolerance);
  RequirePositive(Field::CentreDistance, input.centreDistance);
  if (input.matingTeeth && *input.matingTeeth < 1) {
    Reject(Field::MatingTeeth, Problem::MustBeAtLeast, 1);
  }
  RequirePositive(Field::BearingSpan, input.bearingSpan);
  RequirePositive(Field::RunoutTolerance, input.runoutTolerance);
  RequireOneWayOfAllowances(input);
  if (ByLetters(input)) return FromLetters(input);
  if (ByBacklash(input)) return FromBacklash(input);
  return std::nullopt;
}

}  // namespace overpin
