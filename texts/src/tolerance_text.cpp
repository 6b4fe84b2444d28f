#include "texts/tolerance_text.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>
#include <vector>

#include "calc/result_precision.h"
#include "texts/inspection_text.h"

namespace overpin::texts {
namespace {

std::string Number(double value, char32_t separator) {
  return FormatWithPrecision(value, kLimitPrecision, separator);
}

// "7" when every characteristic the code names has one grade, else
// "7 (pitch, runout), 6 (profile, helix)" in the order of the grades' first
// appearance.
std::string GradeText(const AccuracyCode& code) {
  std::vector<std::pair<int, std::string>> grades;
  for (const ToleranceCharacteristic& characteristic : kToleranceCharacteristics) {
    const std::optional<int> grade = code.GradeOf(characteristic.tolerances.front());
    if (!grade) continue;
    auto same = std::find_if(grades.begin(), grades.end(),
                             [&](const auto& entry) { return entry.first == *grade; });
    if (same == grades.end()) {
      grades.emplace_back(*grade, std::string(characteristic.key));
    } else {
      same->second += ", " + std::string(characteristic.key);
    }
  }
  const bool allNamed = std::all_of(code.grades.begin(), code.grades.end(),
                                    [](const auto& grade) { return grade.has_value(); });
  if (grades.size() == 1 && allNamed) return std::to_string(grades.front().first);
  std::string text;
  for (const auto& [grade, names] : grades) {
    text += (text.empty() ? "" : ", ") + std::to_string(grade) + " (" + names + ")";
  }
  return text;
}

std::string_view QuantityName(ToleranceProblem problem) {
  switch (problem) {
    case ToleranceProblem::Grade:
      return "the grade";
    case ToleranceProblem::Diameter:
      return "the reference diameter";
    case ToleranceProblem::Module:
      return "the normal module";
    case ToleranceProblem::FaceWidth:
      return "the face width";
    case ToleranceProblem::SectorPitches:
      return "the number of pitches k";
    case ToleranceProblem::ContactRatio:
      return "the total contact ratio";
    case ToleranceProblem::Teeth:
      return "the number of teeth";
    case ToleranceProblem::HelixAngle:
      return "the helix angle";
  }
  return {};
}

std::string_view UnitOf(ToleranceProblem problem) {
  switch (problem) {
    case ToleranceProblem::Diameter:
    case ToleranceProblem::Module:
    case ToleranceProblem::FaceWidth:
      return " mm";
    case ToleranceProblem::HelixAngle:
      return " degrees";
    default:
      return "";
  }
}

}  // namespace

std::string ToleranceFailureText(const ToleranceFailure& failure, char32_t decimalSeparator) {
  const std::string name(QuantityName(failure.Problem()));
  const std::string unit(UnitOf(failure.Problem()));
  if (failure.Problem() == ToleranceProblem::HelixAngle) {
    return name + " " + Number(failure.Value(), decimalSeparator) + unit +
           " lies beyond the standard's " + Number(failure.High(), decimalSeparator) + unit;
  }
  if (std::isinf(failure.High())) {
    return name + " must be " +
           (failure.Problem() == ToleranceProblem::ContactRatio ? "greater than " : "at least ") +
           Number(failure.Low(), decimalSeparator);
  }
  return name + " " + Number(failure.Value(), decimalSeparator) + unit + " lies outside " +
         Number(failure.Low(), decimalSeparator) + " to " +
         Number(failure.High(), decimalSeparator) + unit;
}

ToleranceLines ToleranceText(const AccuracyCode& code, const ToleranceGear& gear,
                             char32_t decimalSeparator) {
  return ToleranceText(code, TolerancesOfCode(code, gear), decimalSeparator);
}

ToleranceLines ToleranceText(const AccuracyCode& code,
                             const std::vector<GradedTolerance>& tolerances,
                             char32_t decimalSeparator) {
  ToleranceLines lines;
  lines.text = "standard: " + code.standard + "\ngrade: " + GradeText(code) + '\n';
  std::string notComputed;
  for (const GradedTolerance& graded : tolerances) {
    const std::string key(GearToleranceKey(graded.tolerance));
    if (graded.micrometres) {
      lines.text += key + ": " + Number(*graded.micrometres, decimalSeparator) + '\n';
    } else {
      notComputed += "not computed: " + key + ": " +
                     ToleranceFailureText(*graded.outsideScope, decimalSeparator) + '\n';
      lines.allComputed = false;
    }
  }
  lines.text += notComputed;
  return lines;
}

std::string AccuracyCodeFailureText(const AccuracyCodeFailure& failure) {
  return InspectionProblemText(InspectionFailure(failure), U'.', FieldNaming::Option);
}

}  // namespace overpin::texts
