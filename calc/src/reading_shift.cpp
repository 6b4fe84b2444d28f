#include "reading_shift.h"

#include "calc/domain_failure.h"
#include "calc/over_pin.h"
#include "calc/shift_from_measurement.h"
#include "checked_arithmetic.h"
#include "four_decimal_rounding.h"
#include "measurement_over_ball.h"

namespace overpin {

using namespace checked;

namespace {

// The shifts where the tooth on the reference circle vanishes (-bound) or
// fills the whole pitch (+bound): s_n = m_n (pi/2 + 2 x tan alpha_n) at 0
// and pi m_n.
double ShiftBound(const InspectedGear& gear) { return Store(Divide(kPi, 4 * gear.tanNormal)); }

// The calculator's own inverse first, so that a reading judges to the very
// shift the calculator window finds; where the formula's passes cannot
// reproduce the reading, the inspection measures over the placed ball, and
// so the reading is inverted over it.
double ShiftOverBalls(const InspectedReadingGear& gear, double reading) {
  const InspectionInput& input = gear.input;
  const double pinDiameter = gear.inspection.pinDiameter;
  try {
    return ShiftFromMeasurement(
               {input.teeth, input.module, input.helixAngle, input.pressureAngle, 0, pinDiameter},
               reading)
        .coefficient;
  } catch (const DomainFailure& failure) {
    if (failure.Problem() == DomainProblem::BeyondFormula) {
      return ShiftOfPlacedBallReading(gear.gear, pinDiameter, reading);
    }
    if (failure.Problem() == DomainProblem::MeasurementTooSmall ||
        failure.Problem() == DomainProblem::MeasurementTooLarge) {
      throw ReadingFailure(ReadingMethod::OverBalls, ReadingProblem::BallInsideBaseCircle,
                           failure.Limit());
    }
    // The inspection has accepted the gear and the ball, so nothing else
    // can be wrong but the arithmetic.
    Fail(FailureKind::EInvalidOp);
  }
}

// W_k = W_k(x = 0) + 2 x m_n sin alpha_n, solved for x.
double ShiftOverSpan(const InspectedReadingGear& gear, double reading) {
  const Extended atZeroShift = Span(gear.gear, 0, *gear.inspection.spanTeeth);
  return Store(Divide(reading - atZeroShift, 2 * gear.gear.module * gear.gear.sinNormal));
}

// Enough halvings to shrink the shift range below the spacing of doubles
// anywhere but beside zero, where 2^-128 is far below any tooth.
constexpr int kBisectionSteps = 128;

// The chordal thickness z_v m_n sin psi grows with the shift over the whole
// range, as psi = s_n / (z_v m_n) stays below pi / z_v <= pi / 2. A reading
// beyond either end gives that end, which the bounds then refuse.
double ShiftOverChord(const InspectedReadingGear& gear, double reading) {
  const double bound = ShiftBound(gear.gear);
  double below = -bound;
  double above = bound;
  for (int step = 0; step < kBisectionSteps; ++step) {
    const double middle = below + (above - below) / 2;
    if (middle <= below || middle >= above) break;
    (ChordalThickness(gear.gear, middle) < reading ? below : above) = middle;
  }
  const Extended missBelow = reading - ChordalThickness(gear.gear, below);
  const Extended missAbove = ChordalThickness(gear.gear, above) - reading;
  return missBelow < missAbove ? below : above;
}

std::optional<double> ReadingAt(const InspectedReadingGear& gear, ReadingMethod method,
                                double shift) {
  switch (method) {
    case ReadingMethod::OverBalls: {
      const std::optional<BallMeasurement> over = MeasurementOverBall(gear, shift);
      if (!over) return std::nullopt;
      return over->value;
    }
    case ReadingMethod::Span:
      return RoundToFourDecimals(Store(Span(gear.gear, shift, *gear.inspection.spanTeeth)));
    case ReadingMethod::Chordal:
      return RoundToFourDecimals(Store(ChordalThickness(gear.gear, shift)));
  }
  return std::nullopt;
}

double ShiftFor(const InspectedReadingGear& gear, ReadingMethod method, double reading) {
  switch (method) {
    case ReadingMethod::OverBalls:
      return ShiftOverBalls(gear, reading);
    case ReadingMethod::Span:
      return ShiftOverSpan(gear, reading);
    case ReadingMethod::Chordal:
      return ShiftOverChord(gear, reading);
  }
  Fail(FailureKind::EInvalidOp);
}

// Every reading grows with the shift, so the readings at the bounds are
// the limits a reading must lie strictly between.
void RequireShiftWithinBounds(const InspectedReadingGear& gear, ReadingMethod method,
                              double shift) {
  const double bound = ShiftBound(gear.gear);
  if (!(shift > -bound)) {
    throw ReadingFailure(method, ReadingProblem::NoToothLeft, ReadingAt(gear, method, -bound));
  }
  if (!(shift < bound)) {
    throw ReadingFailure(method, ReadingProblem::NoSpaceLeft, ReadingAt(gear, method, bound));
  }
}

}  // namespace

std::optional<BallMeasurement> MeasurementOverBall(const InspectedReadingGear& gear, double shift) {
  const InspectionInput& input = gear.input;
  const double pinDiameter = gear.inspection.pinDiameter;
  try {
    const std::optional<BallPlacement> ball = PlaceBall(gear.gear, shift, pinDiameter);
    if (!ball) return std::nullopt;
    return MeasureOverPlacedBall(
        {input.teeth, input.module, input.helixAngle, input.pressureAngle, shift, pinDiameter},
        *ball);
  } catch (const CalcFailure&) {
    return std::nullopt;
  }
}

double ShiftOfReading(const InspectedReadingGear& gear, ReadingMethod method, double reading) {
  if (method != ReadingMethod::OverBalls && IsInternal(gear.gear)) {
    throw ReadingFailure(method, ReadingProblem::NotForInternalGear);
  }
  const double shift = ShiftFor(gear, method, reading);
  RequireShiftWithinBounds(gear, method, shift);
  return shift;
}

}  // namespace overpin
