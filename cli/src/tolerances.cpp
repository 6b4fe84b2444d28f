#include "cli/tolerances.h"

#include <cmath>
#include <numbers>
#include <optional>
#include <string>
#include <variant>

#include "calc/accuracy_code.h"
#include "calc/calc_failure.h"
#include "calc/diametral_pitch.h"
#include "calc/gear_tolerance.h"
#include "texts/tolerance_text.h"

namespace overpin::cli {
namespace {

constexpr int kSuccess = 0;
constexpr int kOutsideTheScope = 1;
constexpr int kBadInput = 2;
}  // namespace

// A pitch so small that 1 / P is beyond the doubles is no size a table has.
double ModuleOfPitchOption(double pitch) {
  try {
    return ModuleOfDiametralPitch(pitch);
  } catch (const CalcFailure&) {
    throw BadOptionText{"--diametral-pitch: is so small that its module 1/P is beyond the numbers"};
  }
}

// The gear's size in millimetres: a diametral pitch's inches are converted,
// as the standards' tables are in millimetres.
ToleranceGear ToleranceGearOf(const CommandLine& commandLine, char32_t separator) {
  const InspectionTexts& gear = commandLine.gear;
  const std::int32_t teeth = OptionInteger("--teeth", gear.teeth);
  const bool inches = gear.module.empty() && !gear.diametralPitch.empty();
  const std::string_view sizeOption = inches ? "--diametral-pitch" : "--module";
  const double size = OptionReal(sizeOption, inches ? gear.diametralPitch : gear.module, separator);
  if (!(size > 0) || !std::isfinite(size)) {
    throw BadOptionText{std::string(sizeOption) + ": must be greater than 0"};
  }
  const double helix = OptionReal("--helix-angle", gear.helixAngle, separator);
  if (!(std::abs(helix) < 90)) {
    throw BadOptionText{"--helix-angle: must lie between -90 and 90 degrees"};
  }
  ToleranceGear tolerance =
      ToleranceGearOfGear(teeth, inches ? ModuleOfPitchOption(size) : size, helix,
                          OptionalOptionReal("--face-width", gear.faceWidth, separator),
                          inches ? kMillimetresPerInch : 1.0);
  if (!commandLine.sectorPitches.empty()) {
    tolerance.sectorPitches = OptionInteger("--sector-pitches", commandLine.sectorPitches);
  }
  tolerance.contactRatio =
      OptionalOptionReal("--contact-ratio", commandLine.contactRatio, separator);
  return tolerance;
}

AccuracyCode FormulaCodeOf(const std::string& text) {
  try {
    const ReadAccuracyCode read = ReadAccuracyCodeText(text);
    if (const auto* code = std::get_if<AccuracyCode>(&read)) return *code;
  } catch (const AccuracyCodeFailure& failure) {
    throw BadOptionText{"--accuracy: " + texts::AccuracyCodeFailureText(failure)};
  }
  throw BadOptionText{
      "--accuracy: GB 10095-88 gives its tolerances in tables, not formulas; this program "
      "computes those of GB/T 10095.1-2008 and GB/T 10095.1-2022 (ISO 1328-1:1995 and 2013)"};
}

int PrintTolerances(const CommandLine& commandLine, char32_t separator, std::ostream& output,
                    std::ostream& errors) {
  try {
    const AccuracyCode code = FormulaCodeOf(commandLine.gear.accuracyCode);
    const texts::ToleranceLines lines =
        texts::ToleranceText(code, ToleranceGearOf(commandLine, separator), separator);
    output << lines.text;
    return lines.allComputed ? kSuccess : kOutsideTheScope;
  } catch (const BadOptionText& bad) {
    errors << "overpin-cli: " << bad.message << '\n';
    return kBadInput;
  }
}

}  // namespace overpin::cli
