#include "calc/deviation_judgement.h"

#include <cmath>
#include <variant>

namespace overpin {
namespace {

constexpr double kMicrometresPerMillimetre = 1000;

// To 0.1 µm, as the tables state their finest tolerances.
double TenthsOfMicrometres(double value, double millimetresPerUnit) {
  return std::round(std::fabs(value) * millimetresPerUnit * kMicrometresPerMillimetre * 10) / 10;
}

}  // namespace

JudgedDeviation JudgeDeviation(double value, GearTolerance tolerance,
                               const std::optional<ReadAccuracyCode>& code,
                               const ToleranceGear& gear, double millimetresPerUnit) {
  JudgedDeviation judged;
  judged.value = value;
  const AccuracyCode* formula = code ? std::get_if<AccuracyCode>(&*code) : nullptr;
  if (!formula) {
    judged.noTolerance = code ? NoToleranceBecause::OldCode : NoToleranceBecause::NoAccuracyCode;
    return judged;
  }
  const std::optional<int> grade = formula->GradeOf(tolerance);
  if (!grade) {
    judged.noTolerance = NoToleranceBecause::NotGraded;
    return judged;
  }
  try {
    judged.tolerance = GearToleranceValue(formula->edition, tolerance, *grade, gear);
  } catch (const ToleranceFailure& failure) {
    judged.noTolerance = NoToleranceBecause::OutsideScope;
    judged.outsideScope = failure;
    return judged;
  }
  if (!judged.tolerance) {
    judged.noTolerance = NoToleranceBecause::NotDefined;
    return judged;
  }
  judged.verdict = TenthsOfMicrometres(value, millimetresPerUnit) <= *judged.tolerance
                       ? DeviationVerdict::Accept
                       : DeviationVerdict::Reject;
  return judged;
}

}  // namespace overpin
