#include "cli/bench_run.h"

#include <cmath>
#include <string>
#include <vector>

#include "calc/bench_readings.h"
#include "calc/tooth_readings.h"
#include "cli/option_number.h"
#include "texts/bench_text.h"

namespace overpin::cli {
namespace {

std::vector<double> ListOf(std::string_view option, const std::string& text, std::size_t teeth,
                           char32_t separator) {
  if (text.empty()) return {};
  try {
    return ReadToothReadings(text, separator, teeth);
  } catch (const ToothReadingsFailure& failure) {
    throw BadOptionText{std::string(option) + ": " +
                        texts::ToothReadingsFailureText(failure, teeth)};
  }
}

std::optional<double> DeviationOf(std::string_view option, const std::string& text,
                                  char32_t separator) {
  const std::optional<double> value = OptionalOptionReal(option, text, separator);
  if (value && !(*value >= 0 && std::isfinite(*value))) {
    throw BadOptionText{std::string(option) + ": must be a length of 0 or more"};
  }
  return value;
}

BenchReadings ReadingsOf(const CommandLine& commandLine, std::size_t teeth, char32_t separator) {
  BenchReadings readings;
  readings.runout = ListOf("--runout-readings", commandLine.runoutReadings, teeth, separator);
  readings.pitch = ListOf("--pitch-readings", commandLine.pitchReadings, teeth, separator);
  if (!commandLine.sectorPitches.empty()) {
    const int k = OptionInteger("--sector-pitches", commandLine.sectorPitches);
    if (k < 1 || static_cast<std::size_t>(k) > teeth) {
      throw BadOptionText{"--sector-pitches: must be from 1 to the " + std::to_string(teeth) +
                          " teeth"};
    }
    readings.sectorPitches = static_cast<std::size_t>(k);
  }
  readings.radialCompositeTotal =
      DeviationOf("--radial-composite-total", commandLine.radialCompositeTotal, separator);
  readings.radialCompositeTooth =
      DeviationOf("--radial-composite-tooth", commandLine.radialCompositeTooth, separator);
  return readings;
}

}  // namespace

bool HasBenchReadings(const CommandLine& commandLine) {
  return !commandLine.runoutReadings.empty() || !commandLine.pitchReadings.empty() ||
         !commandLine.radialCompositeTotal.empty() || !commandLine.radialCompositeTooth.empty();
}

std::optional<BenchJudgement> BenchJudgementOf(const CommandLine& commandLine,
                                               const InspectionResult& inspection,
                                               char32_t separator) {
  if (!HasBenchReadings(commandLine)) return std::nullopt;
  const std::size_t teeth = static_cast<std::size_t>(inspection.geometry.teethCount);
  return JudgeBenchReadings(commandLine.gear, separator, ReadingsOf(commandLine, teeth, separator));
}

std::string BenchReadingsLines(const CommandLine& commandLine, const BenchJudgement& judgement,
                               char32_t separator) {
  const bool inches = commandLine.gear.module.empty() && !commandLine.gear.diametralPitch.empty();
  return texts::BenchJudgementText(judgement, separator, inches);
}

}  // namespace overpin::cli
