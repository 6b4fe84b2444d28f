#include "cli/drawn_allowances.h"

#include <cctype>
#include <cmath>
#include <utility>

#include "calc/backlash_allowances.h"
#include "calc/letter_allowances.h"
#include "calc/result_precision.h"
#include "cli/tolerances.h"
#include "texts/tolerance_text.h"

namespace overpin::cli {
namespace {

std::string BacklashFailureText(const BacklashFailure& failure, char32_t separator) {
  const std::string value = FormatWithPrecision(failure.Value(), kLimitPrecision, separator);
  switch (failure.Problem()) {
    case BacklashProblem::Grade:
      return "--backlash: grade " + value +
             " has no centre distance tolerance f_a and infeed tolerance b_r in the method "
             "(grades 5 to 10)";
    case BacklashProblem::CentreDistance:
      return "--centre-distance: " + value +
             " mm lies outside the IT table of ISO 286-1 (above 0, up to 3150 mm)";
    case BacklashProblem::ReferenceDiameter:
      return "--backlash: the reference diameter " + value +
             " mm lies beyond the IT table of ISO 286-1 (up to 3150 mm)";
    case BacklashProblem::Pair:
      return "--backlash: the teeth of both gears, the module, the face width and the bearing "
             "span must be greater than 0";
  }
  return "--backlash";
}

std::string Length(double millimetres, char32_t separator) {
  return FormatWithPrecision(millimetres, ResultPrecision::FourDecimals, separator);
}

DrawnAllowances WithAllowances(const CommandLine& commandLine, double upper, double lower,
                               char32_t separator) {
  DrawnAllowances drawn{commandLine.gear, {}};
  drawn.gear.upperAllowance = Length(upper, separator);
  drawn.gear.lowerAllowance = Length(lower, separator);
  drawn.lines = "upper_allowance: " + drawn.gear.upperAllowance +
                "\nlower_allowance: " + drawn.gear.lowerAllowance + '\n';
  return drawn;
}

// What --thickness-code and --backlash need beside them, checked here as
// they need several.
void RequireGiven(std::string_view option, const std::string& text, std::string_view needed) {
  if (text.empty()) {
    throw UsageError(std::string(option) + " needs " + std::string(needed));
  }
}

DrawnAllowances FromLetters(const CommandLine& commandLine, char32_t separator) {
  const std::string& code = commandLine.thicknessCode;
  RequireGiven("--thickness-code", commandLine.singlePitchTolerance, "--single-pitch-tolerance");
  const double singlePitch =
      OptionReal("--single-pitch-tolerance", commandLine.singlePitchTolerance, separator);
  if (!(singlePitch > 0) || !std::isfinite(singlePitch)) {
    throw BadOptionText{"--single-pitch-tolerance: must be greater than 0 micrometres"};
  }
  const auto letter = [&code](std::size_t at) {
    return at < code.size() ? static_cast<char>(std::toupper(static_cast<unsigned char>(code[at])))
                            : '\0';
  };
  const char upper = letter(0);
  const char lower = letter(1);
  const double pressureAngle =
      OptionReal("--pressure-angle", commandLine.gear.pressureAngle, separator);
  const std::optional<LetterAllowances> allowances =
      code.size() == 2
          ? AllowancesFromLetters(upper, lower, singlePitch, std::nullopt, pressureAngle)
          : std::nullopt;
  if (!allowances) {
    throw BadOptionText{"--thickness-code: '" + code +
                        "' is not two letters of GB 10095-88, the upper allowance's then the "
                        "lower's, each C, D, E, F, G, H, J, K, L, M, N, P, R or S"};
  }
  return WithAllowances(commandLine, allowances->upper, allowances->lower, separator);
}

// Half a micrometre either way is below what a drawing states.
double ToWholeMicrometres(double millimetres) { return std::round(millimetres * 1000) / 1000; }

DrawnAllowances FromBacklash(const CommandLine& commandLine, char32_t separator) {
  for (const auto& [text, needed] : {std::pair<const std::string&, std::string_view>{
                                         commandLine.centreDistance, "--centre-distance"},
                                     {commandLine.matingTeeth, "--mating-teeth"},
                                     {commandLine.bearingSpan, "--bearing-span"},
                                     {commandLine.gear.faceWidth, "--face-width"},
                                     {commandLine.gear.accuracyCode, "--accuracy"}}) {
    RequireGiven("--backlash", text, needed);
  }
  const AccuracyCode code = FormulaCodeOf(commandLine.gear.accuracyCode);
  if (code.edition != AccuracyEdition::Iso1328_1995) {
    throw BadOptionText{
        "--backlash: the method takes the runout tolerance of GB/T 10095.2-2008, which "
        "ISO 1328-1:2013 does not give: give --accuracy as a GB/T 10095.1-2008 grade"};
  }
  const auto gradeOf = [&code](GearTolerance tolerance) {
    const std::optional<int> grade = code.GradeOf(tolerance);
    if (!grade) {
      throw BadOptionText{"--backlash: --accuracy gives no grade for " +
                          std::string(GearToleranceKey(tolerance))};
    }
    return *grade;
  };
  const InspectionTexts& gear = commandLine.gear;
  const ToleranceGear size = ToleranceGearOf(commandLine, separator);
  BacklashPair pair;
  pair.teeth = *size.teeth;
  pair.matingTeeth = OptionInteger("--mating-teeth", commandLine.matingTeeth);
  pair.normalModule = size.normalModule;
  pair.pressureAngle = OptionReal("--pressure-angle", gear.pressureAngle, separator);
  pair.helixAngle = *size.helixAngle;
  pair.centreDistance = OptionReal("--centre-distance", commandLine.centreDistance, separator);
  pair.faceWidth = *size.faceWidth;
  pair.bearingSpan = OptionReal("--bearing-span", commandLine.bearingSpan, separator);
  pair.pitchGrade = gradeOf(GearTolerance::SinglePitch);
  pair.helixGrade = gradeOf(GearTolerance::TotalHelix);
  pair.runoutGrade = gradeOf(GearTolerance::Runout);
  const BacklashAllowances allowances = AllowancesFromBacklash(pair);
  DrawnAllowances drawn = WithAllowances(commandLine, ToWholeMicrometres(allowances.upperAllowance),
                                         ToWholeMicrometres(allowances.lowerAllowance), separator);
  drawn.lines += "minimum_backlash: " + Length(allowances.minimumBacklash, separator) + '\n';
  return drawn;
}

std::optional<DrawnAllowances> DrawnFrom(const CommandLine& commandLine, char32_t separator) {
  // An empty code given with its f_pt is still a code, and refused as one.
  if (!commandLine.thicknessCode.empty() || !commandLine.singlePitchTolerance.empty()) {
    return FromLetters(commandLine, separator);
  }
  if (commandLine.backlash) return FromBacklash(commandLine, separator);
  return std::nullopt;
}

}  // namespace

std::optional<DrawnAllowances> AllowancesFromDrawing(const CommandLine& commandLine,
                                                     char32_t separator) {
  try {
    return DrawnFrom(commandLine, separator);
  } catch (const BacklashFailure& failure) {
    throw BadOptionText{BacklashFailureText(failure, separator)};
  } catch (const ToleranceFailure& failure) {
    throw BadOptionText{"--backlash: " + std::string(GearToleranceKey(failure.Tolerance())) + ": " +
                        texts::ToleranceFailureText(failure, separator)};
  }
}

}  // namespace overpin::cli
