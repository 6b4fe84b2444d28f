#include "ball_placement.h"

#include <algorithm>
#include <cmath>

#include "gear_model.h"

namespace overpin {

using namespace checked;

namespace {

// tan phi - phi = involute on [0, pi/2). Newton's method on this convex,
// increasing function lands on or above the root from any start, and from
// above it descends without overshooting; it stops once a step no longer
// moves it down or has become negligible. The start y (1 - 2 y^2 / 15), y = cbrt(3 inv), inverts
// the series inv phi = phi^3 / 3 + 2 phi^5 / 15 + ... to the next term, so
// a few steps reach the root for the angles gears have; far out, where
// that start is useless, arctan(inv + pi/2) lies above the root as well.
Extended InverseInvolute(Extended involute) {
  const auto newtonStep = [&](Extended angle) {
    const Extended tangent = std::tan(angle);
    return angle - Divide(tangent - angle - involute, tangent * tangent);
  };
  const Extended y = std::cbrt(3 * involute);
  Extended angle = y < 1 ? newtonStep(y * (1 - 2 * y * y / 15)) : std::atan(involute + kHalfPi);
  if (!(angle > 0 && angle < kHalfPi)) angle = std::atan(involute + kHalfPi);
  constexpr int kMaximumSteps = 200;
  for (int step = 0; step < kMaximumSteps; ++step) {
    const Extended next = newtonStep(angle);
    if (!(next < angle)) break;
    // Convergence is quadratic by now: a step this small leaves an error
    // near its square, far below the last bit, so no step need confirm it.
    const bool converged = angle - next < 1e-12L * angle;
    angle = next;
    if (converged) break;
  }
  return angle;
}

}  // namespace

std::optional<BallPlacement> PlaceBall(const InspectedGear& gear, double shift,
                                       double pinDiameter) {
  const Extended involute =
      gear_model::BallInvoluteTerm(pinDiameter, gear.baseDiameter, gear.cosBaseHelix, Divide) +
      gear_model::InvoluteWithoutBall(gear.invTransverse, gear.teeth, shift, gear.tanNormal,
                                      Divide);
  if (!(involute > 0)) return std::nullopt;
  BallPlacement ball;
  ball.pinCentrePressureAngle = InverseInvolute(involute);
  // d_b / cos phi, with 1 / cos phi = sqrt(1 + tan^2 phi).
  const Extended tanPinCentre = std::tan(ball.pinCentrePressureAngle);
  ball.centreDiameter = gear.baseDiameter * SquareRoot(1 + tanPinCentre * tanPinCentre);
  ball.tanContactPressure =
      tanPinCentre - Divide(pinDiameter * gear.cosBaseHelix, gear.baseDiameter);
  ball.contactDiameter =
      gear.baseDiameter * SquareRoot(1 + ball.tanContactPressure * ball.tanContactPressure);
  return ball;
}

unsigned FailedBallChecks(const InspectedGear& gear, const GearCircles& circles,
                          const std::optional<BallPlacement>& placement, double pinDiameter) {
  if (!placement) {
    return CheckBit(InspectionCheck::BallBelowTip) | CheckBit(InspectionCheck::PinContactOffFlank);
  }
  const BallPlacement& ball = *placement;
  const Extended tip = std::fabs(circles.tipDiameter);
  const Extended root = std::fabs(circles.rootDiameter);
  const Extended base = std::fabs(gear.baseDiameter);
  const Extended centre = std::fabs(ball.centreDiameter);
  const Extended contact = std::fabs(ball.contactDiameter);
  // Negated comparisons, so that a NaN fails the check rather than passes.
  bool reachesPastTip = false;
  bool contactOnFlank = false;
  bool clearOfRoot = false;
  if (IsInternal(gear)) {
    reachesPastTip = centre - pinDiameter < tip;
    contactOnFlank = contact > tip && contact > base && contact < root;
    clearOfRoot = centre + pinDiameter < root;
  } else {
    reachesPastTip = centre + pinDiameter > tip;
    contactOnFlank = ball.tanContactPressure > 0 && contact < tip;
    clearOfRoot = centre - pinDiameter > root;
  }
  unsigned failed = 0;
  if (!reachesPastTip) failed |= CheckBit(InspectionCheck::BallBelowTip);
  if (!contactOnFlank) failed |= CheckBit(InspectionCheck::PinContactOffFlank);
  if (!clearOfRoot) failed |= CheckBit(InspectionCheck::BallOnRoot);
  return failed;
}

}  // namespace overpin
