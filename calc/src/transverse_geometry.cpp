#include "transverse_geometry.h"

#include <cmath>
#include <numbers>

#include "calc/domain_failure.h"
#include "gear_model.h"

namespace overpin {
namespace {

double Radians(double degrees) { return degrees * std::numbers::pi / 180.0; }

void RequireInputsDefineAGear(const GearInput& gear) {
  if (gear.teeth == 0) {
    throw DomainFailure(DomainProblem::NoTeeth);
  }
  if (!gear_model::IsGearModule(gear.module)) {
    throw DomainFailure(DomainProblem::ModuleNotPositive);
  }
  if (!gear_model::IsGearHelixAngle(gear.helixAngle)) {
    throw DomainFailure(DomainProblem::HelixAngleOutOfRange);
  }
  if (!gear_model::IsGearPressureAngle(gear.pressureAngle)) {
    throw DomainFailure(DomainProblem::PressureAngleOutOfRange);
  }
}

double PlainDivide(double dividend, double divisor) { return dividend / divisor; }

double OddToothFactorOf(std::int32_t teeth) {
  return teeth % 2 == 0 ? 1.0 : std::cos(std::numbers::pi / 2 / teeth);
}

}  // namespace

TransverseGeometry TransverseGeometryOf(const GearInput& gear) {
  RequireInputsDefineAGear(gear);
  const double normalPressure = Radians(gear.pressureAngle);
  const double helix = Radians(gear.helixAngle);
  const double cosHelix = std::cos(helix);
  TransverseGeometry geometry;
  geometry.teeth = gear.teeth;
  geometry.normalModule = gear.module;
  geometry.tanNormalPressure = std::tan(normalPressure);
  geometry.tanTransversePressure = geometry.tanNormalPressure / cosHelix;
  geometry.transversePressure = std::atan(geometry.tanTransversePressure);
  const double cosTransversePressure = std::cos(geometry.transversePressure);
  geometry.baseDiameter = geometry.teeth * gear.module * cosTransversePressure / cosHelix;
  geometry.cosBaseHelix =
      gear_model::CosBaseHelix(gear_model::SinBaseHelix(std::sin(helix), std::cos(normalPressure)));
  geometry.oddToothFactor = OddToothFactorOf(gear.teeth);
  return geometry;
}

double InvoluteWithoutPin(const TransverseGeometry& geometry, double shift) {
  return gear_model::InvoluteWithoutBall(Involute(geometry.transversePressure), geometry.teeth,
                                         shift, geometry.tanNormalPressure, PlainDivide);
}

double PinInvoluteTerm(const TransverseGeometry& geometry, double pinDiameter) {
  return gear_model::BallInvoluteTerm(pinDiameter, geometry.baseDiameter, geometry.cosBaseHelix,
                                      PlainDivide);
}

double Involute(double angle) { return std::tan(angle) - angle; }

}  // namespace overpin
