#include "inspected_gear.h"

#include <algorithm>
#include <limits>

#include "gear_model.h"

namespace overpin {

using namespace checked;

namespace {

Extended Radians(double degrees) { return degrees * kPi / 180; }

// z_v / z = 1 / cos^3 beta.
Extended VirtualTeeth(const InspectedGear& gear) {
  return Divide(gear.teeth, gear.cosHelix * gear.cosHelix * gear.cosHelix);
}

Extended ChordalHalfAngle(const InspectedGear& gear, double shift) {
  return Divide(gear_model::ThicknessInModules(shift, gear.tanNormal), VirtualTeeth(gear));
}

Extended Addendum(const InspectedGear& gear, double tipDiameter) {
  return (tipDiameter - gear.referenceDiameter) / 2;
}

}  // namespace

InspectedGear InspectedGearOf(const InspectionInput& input) {
  InspectedGear gear;
  gear.teeth = input.teeth;
  gear.module = input.module;
  gear.sinNormal = Sine(Radians(input.pressureAngle));
  gear.cosNormal = Cosine(Radians(input.pressureAngle));
  gear.tanNormal = Divide(gear.sinNormal, gear.cosNormal);
  gear.sinHelix = Sine(Radians(input.helixAngle));
  gear.cosHelix = Cosine(Radians(input.helixAngle));
  const Extended tanTransverse = Divide(gear.tanNormal, gear.cosHelix);
  gear.transverse = ArcTangent(tanTransverse);
  gear.invTransverse = tanTransverse - gear.transverse;
  const Extended cosTransverse = 1 / SquareRoot(1 + tanTransverse * tanTransverse);
  gear.sinBaseHelix = gear_model::SinBaseHelix(gear.sinHelix, gear.cosNormal);
  gear.cosBaseHelix = gear_model::CosBaseHelix(gear.sinBaseHelix);
  gear.referenceDiameter = Divide(gear.teeth * gear.module, gear.cosHelix);
  gear.baseDiameter = gear.referenceDiameter * cosTransverse;
  return gear;
}

bool IsInternal(const InspectedGear& gear) { return gear.teeth < 0; }

double EffectiveShift(const InspectedGear& gear, double shift, double allowance) {
  return Store(shift + Divide(allowance, 2 * gear.module * gear.tanNormal));
}

Extended NormalToothThickness(const InspectedGear& gear, double shift) {
  return gear_model::NormalToothThickness(gear.module, shift, gear.tanNormal);
}

Extended DefaultTipDiameter(const InspectedGear& gear, double shift) {
  return gear.referenceDiameter + 2 * gear.module * (1 + Extended{shift});
}

Extended DefaultRootDiameter(const InspectedGear& gear, double shift) {
  return gear.referenceDiameter - 2 * gear.module * (1.25L - shift);
}

Extended ContactCircleDiameter(const InspectedGear& gear, double shift) {
  return gear.referenceDiameter + 2 * shift * gear.module;
}

std::int32_t SpanTeethByRule(const InspectedGear& gear, double shift) {
  const Extended contact = ContactCircleDiameter(gear, shift) / gear.baseDiameter;
  const Extended transverseSpan =
      contact > 1 ? std::fabs(gear.baseDiameter) * SquareRoot((contact - 1) * (contact + 1)) : 0;
  const Extended span = Divide(transverseSpan, gear.cosBaseHelix);
  const Extended halfTeeth =
      Divide(span - 2 * shift * gear.module * gear.sinNormal, kPi * gear.module * gear.cosNormal) -
      gear.teeth * gear.invTransverse / kPi;
  const std::int64_t nearest = RoundHalfEven(Store(halfTeeth + 0.5L));
  return static_cast<std::int32_t>(
      std::clamp<std::int64_t>(nearest, 1, std::numeric_limits<std::int32_t>::max()));
}

Extended Span(const InspectedGear& gear, double shift, std::int32_t spanTeeth) {
  return gear.module * gear.cosNormal *
             ((spanTeeth - 0.5L) * kPi + gear.teeth * gear.invTransverse) +
         2 * shift * gear.module * gear.sinNormal;
}

Extended SpanContactDiameter(const InspectedGear& gear, Extended span) {
  const Extended transverse = span * gear.cosBaseHelix;
  return SquareRoot(gear.baseDiameter * gear.baseDiameter + transverse * transverse);
}

Extended ChordalThickness(const InspectedGear& gear, double shift) {
  return VirtualTeeth(gear) * gear.module * Sine(ChordalHalfAngle(gear, shift));
}

Extended ChordalHeight(const InspectedGear& gear, double shift, double tipDiameter) {
  const Extended halfAngle = ChordalHalfAngle(gear, shift);
  return Addendum(gear, tipDiameter) +
         VirtualTeeth(gear) * gear.module * (1 - Cosine(halfAngle)) / 2;
}

Extended ConstantChord(const InspectedGear& gear, double shift) {
  return NormalToothThickness(gear, shift) * gear.cosNormal * gear.cosNormal;
}

Extended ConstantChordHeight(const InspectedGear& gear, double shift, double tipDiameter) {
  // sin(2 alpha_n) / 4 = sin alpha_n cos alpha_n / 2.
  return Addendum(gear, tipDiameter) -
         NormalToothThickness(gear, shift) * gear.sinNormal * gear.cosNormal / 2;
}

}  // namespace overpin
