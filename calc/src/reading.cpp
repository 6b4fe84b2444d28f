#include "calc/reading.h"

#include <algorithm>
#include <cmath>

#include "calc/number_text.h"
#include "calc/over_pin.h"
#include "checked_arithmetic.h"
#include "floating_point_scope.h"
#include "four_decimal_rounding.h"
#include "inspected_gear.h"
#include "inspection_input_from_texts.h"
#include "reading_shift.h"

namespace overpin {

using namespace checked;

namespace {

double Rounded(Extended value) { return RoundToFourDecimals(Store(value)); }

// A limit exactly as it is printed: its four decimals read back as a typed
// reading is read, so a reading typed from the drawing compares equal.
double Printed(double limit) { return ParseRealText(FormatFixedText(limit, 4)); }

// Every reading grows with the gear's own tooth thickness, the internal
// gear's negative between-pins reading included (it moves towards zero).
std::optional<Verdict> VerdictOf(const InspectionResult& limits, ReadingMethod method,
                                 double reading) {
  const MethodReadings printed = InspectionReadingsOf(limits, method);
  if (!printed.minimum || !printed.maximum) return std::nullopt;
  if (reading > Printed(*printed.maximum)) return Verdict::Rework;
  if (reading < Printed(*printed.minimum)) return Verdict::Reject;
  return Verdict::Accept;
}

// Delta s_n = 2 Delta r tan alpha_n: a radial feed moves both flanks along
// their pressure angle. The allowances are those the inspection used,
// typed or from the drawing.
std::optional<double> InfeedCorrection(const InspectionInput& input,
                                       const InspectionResult& inspection,
                                       const InspectedGear& gear, Extended actualThickness) {
  std::optional<double> upper = input.upperAllowance;
  std::optional<double> lower = input.lowerAllowance;
  if (inspection.drawnAllowances) {
    upper = inspection.drawnAllowances->upper;
    lower = inspection.drawnAllowances->lower;
  }
  if (!upper || !lower) return std::nullopt;
  const Extended thickest = NormalToothThickness(gear, EffectiveShift(gear, input.shift, *upper));
  const Extended thinnest = NormalToothThickness(gear, EffectiveShift(gear, input.shift, *lower));
  const Extended middle = (thickest + thinnest) / 2;
  return Rounded(Divide(actualThickness - middle, 2 * gear.tanNormal));
}

void AddEquivalents(const InspectedReadingGear& gear, double shift, JudgedReading& judged) {
  const std::optional<BallMeasurement> over = MeasurementOverBall(gear, shift);
  if (over) {
    judged.equivalentMeasurement = over->value;
    if (over->placed) {
      judged.notes.push_back(
          {"equivalent_measurement", InspectionNoteKind::PlacedBall, over->pinCentreDegrees});
    }
  }
  if (IsInternal(gear.gear)) return;
  judged.equivalentSpan = Rounded(Span(gear.gear, shift, *gear.inspection.spanTeeth));
  judged.equivalentChordalThickness = Rounded(ChordalThickness(gear.gear, shift));
}

[[gnu::noinline]] JudgedReading JudgeInRoundToNearest(const InspectionInput& input,
                                                      InspectionResult inspection,
                                                      ReadingMethod method, double reading) {
  if (!std::isfinite(reading)) throw ReadingFailure(method, ReadingProblem::NotFinite);
  const InspectedGear gear = InspectedGearOf(input);
  const InspectedReadingGear inspected{input, gear, inspection};
  const double shift = ShiftOfReading(inspected, method, reading);
  const Extended thickness = NormalToothThickness(gear, shift);
  JudgedReading judged;
  judged.method = method;
  judged.actualToothThickness = Rounded(thickness);
  const Extended allowance = thickness - NormalToothThickness(gear, input.shift);
  judged.actualAllowance = Rounded(allowance);
  judged.actualAllowanceFine = RoundToSixDecimals(Store(allowance));
  judged.actualShift = RoundToSixDecimals(shift);
  judged.verdict = VerdictOf(inspection, method, reading);
  judged.infeedCorrection = InfeedCorrection(input, inspection, gear, thickness);
  AddEquivalents(inspected, shift, judged);
  judged.inspection = std::move(inspection);
  return judged;
}

JudgedReading JudgeInspected(const InspectionInput& input, InspectionResult inspection,
                             ReadingMethod method, double reading) {
  RoundToNearestScope roundToNearest;
  try {
    return JudgeInRoundToNearest(input, std::move(inspection), method, reading);
  } catch (const CalcFailure& failure) {
    throw ReadingFailure(method, ReadingProblem::Arithmetic, failure);
  }
}

}  // namespace

MethodReadings InspectionReadingsOf(const InspectionResult& result, ReadingMethod method) {
  const auto ordered = [](double nominal, const std::optional<double>& one,
                          const std::optional<double>& other) {
    MethodReadings readings{nominal, {}, {}};
    if (one && other) {
      readings.minimum = std::min(*one, *other);
      readings.maximum = std::max(*one, *other);
    }
    return readings;
  };
  switch (method) {
    case ReadingMethod::OverBalls:
      return ordered(result.measurement, result.measurementMin, result.measurementMax);
    case ReadingMethod::Span:
      if (!result.span) return {};
      return ordered(*result.span, result.spanMin, result.spanMax);
    case ReadingMethod::Chordal:
      if (!result.chordalThickness) return {};
      return ordered(*result.chordalThickness, result.chordalThicknessMin,
                     result.chordalThicknessMax);
  }
  return {};
}

std::optional<double> EquivalentReading(const JudgedReading& judged, ReadingMethod method) {
  switch (method) {
    case ReadingMethod::OverBalls:
      return judged.equivalentMeasurement;
    case ReadingMethod::Span:
      return judged.equivalentSpan;
    case ReadingMethod::Chordal:
      return judged.equivalentChordalThickness;
  }
  return std::nullopt;
}

JudgedReading JudgeReading(const InspectionInput& input, ReadingMethod method, double reading) {
  return JudgeInspected(input, Inspect(input), method, reading);
}

JudgedReading JudgeReadingFromTexts(const InspectionTexts& texts, ReadingMethod method,
                                    std::string_view readingText, char32_t decimalSeparator) {
  const InspectionInput input = InspectionInputFromTexts(texts, decimalSeparator);
  InspectionResult inspection = Inspect(input);
  double reading = 0;
  try {
    reading = ParseRealText(readingText, decimalSeparator);
  } catch (const CalcFailure& failure) {
    throw ReadingFailure(method, ReadingProblem::NumberText, failure);
  }
  return JudgeInspected(input, std::move(inspection), method, reading);
}

}  // namespace overpin
