#include <utility>

#include "calc/reading.h"

namespace overpin {

std::string_view ReadingMethodKey(ReadingMethod method) {
  switch (method) {
    case ReadingMethod::OverBalls:
      return "over_balls";
    case ReadingMethod::Span:
      return "span";
    case ReadingMethod::Chordal:
      return "chordal";
  }
  return {};
}

std::string_view VerdictKey(Verdict verdict) {
  switch (verdict) {
    case Verdict::Accept:
      return "accept";
    case Verdict::Rework:
      return "rework";
    case Verdict::Reject:
      return "reject";
  }
  return {};
}

std::optional<ReadingMethod> ReadingMethodOfKey(std::string_view key) {
  for (const ReadingMethod method :
       {ReadingMethod::OverBalls, ReadingMethod::Span, ReadingMethod::Chordal}) {
    if (ReadingMethodKey(method) == key) return method;
  }
  return std::nullopt;
}

std::optional<Verdict> VerdictOfKey(std::string_view key) {
  for (const Verdict verdict : {Verdict::Accept, Verdict::Rework, Verdict::Reject}) {
    if (VerdictKey(verdict) == key) return verdict;
  }
  return std::nullopt;
}

std::string_view ReadingProblemKey(ReadingProblem problem) {
  switch (problem) {
    case ReadingProblem::NumberText:
      return "number_text";
    case ReadingProblem::NotFinite:
      return "not_finite";
    case ReadingProblem::NotForInternalGear:
      return "not_for_internal_gear";
    case ReadingProblem::BallInsideBaseCircle:
      return "ball_inside_base_circle";
    case ReadingProblem::BeyondFormula:
      return "beyond_formula";
    case ReadingProblem::NoToothLeft:
      return "no_tooth_left";
    case ReadingProblem::NoSpaceLeft:
      return "no_space_left";
    case ReadingProblem::Arithmetic:
      return "arithmetic";
  }
  return {};
}

ReadingFailure::ReadingFailure(ReadingMethod method, ReadingProblem problem,
                               std::optional<double> limit)
    : method_(method), problem_(problem), limit_(limit) {}

ReadingFailure::ReadingFailure(ReadingMethod method, ReadingProblem problem, CalcFailure failure)
    : method_(method), problem_(problem), calc_(std::move(failure)) {}

const char* ReadingFailure::what() const noexcept {
  // The keys are string literals, so their data ends in a null character.
  return ReadingProblemKey(problem_).data();
}

std::array<JudgedReadingValue, kJudgedReadingValueCount> JudgedReadingValues(
    const JudgedReading& judged) {
  return {{
      {"actual_tooth_thickness", judged.actualToothThickness, {}},
      {"actual_allowance", judged.actualAllowance, {}},
      {"actual_shift", judged.actualShift, {}, ResultPrecision::SixDecimals},
      {"verdict", std::nullopt, judged.verdict ? VerdictKey(*judged.verdict) : ""},
      {"infeed_correction", judged.infeedCorrection, {}},
      {"equivalent_measurement", judged.equivalentMeasurement, {}},
      {"equivalent_span", judged.equivalentSpan, {}},
      {"equivalent_chordal_thickness", judged.equivalentChordalThickness, {}},
  }};
}

}  // namespace overpin
