#include "cli/drawn_allowances.h"

#include "calc/result_precision.h"

namespace overpin::cli {
namespace {

std::string Length(double value, char32_t separator) {
  return FormatWithPrecision(value, ResultPrecision::FourDecimals, separator);
}

}  // namespace

std::string DrawnAllowanceLines(const InspectionResult& result, char32_t separator) {
  if (!result.drawnAllowances) return {};
  const DrawnAllowances& drawn = *result.drawnAllowances;
  std::string lines = "upper_allowance: " + Length(drawn.upper, separator) +
                      "\nlower_allowance: " + Length(drawn.lower, separator) + '\n';
  if (drawn.minimumBacklash) {
    lines += "minimum_backlash: " + Length(*drawn.minimumBacklash, separator) + '\n';
  }
  return lines;
}

void RequireBacklashInputs(const CommandLine& commandLine) {
  if (commandLine.backlash && commandLine.gear.centreDistance.empty()) {
    throw UsageError("--backlash needs --centre-distance");
  }
}

}  // namespace overpin::cli
