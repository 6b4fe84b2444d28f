#include "gear_inspection.h"

#include <algorithm>
#include <array>
#include <string>

#include "calc/inspection_fields.h"

namespace overpin {
namespace {

// Each of the sheet's fields, in the window's order, with the inspection's
// field it stands for; its key and text come from the library's table.
struct FieldLink {
  GearField gear;
  InspectionField inspection;
};

constexpr std::array<FieldLink, kGearFieldCount> kLinks = {{
    {GearField::Teeth, InspectionField::Teeth},
    {GearField::Module, InspectionField::Module},
    {GearField::DiametralPitch, InspectionField::DiametralPitch},
    {GearField::PressureAngle, InspectionField::PressureAngle},
    {GearField::HelixAngle, InspectionField::HelixAngle},
    {GearField::Shift, InspectionField::Shift},
    {GearField::TipDiameter, InspectionField::TipDiameter},
    {GearField::RootDiameter, InspectionField::RootDiameter},
    {GearField::FaceWidth, InspectionField::FaceWidth},
    {GearField::PinDiameter, InspectionField::PinDiameter},
    {GearField::Pins, InspectionField::Pins},
    {GearField::SpanTeeth, InspectionField::SpanTeeth},
    {GearField::UpperAllowance, InspectionField::UpperAllowance},
    {GearField::LowerAllowance, InspectionField::LowerAllowance},
}};

constexpr bool FollowsGearFieldOrder() {
  for (std::size_t index = 0; index < kLinks.size(); ++index) {
    if (static_cast<std::size_t>(kLinks[index].gear) != index) return false;
  }
  return true;
}
// The table follows GearField's order, so a field is its own index.
static_assert(FollowsGearFieldOrder());

const FieldLink& LinkOf(GearField field) { return kLinks[static_cast<std::size_t>(field)]; }

const InspectionFieldInfo& InfoOf(const FieldLink& link) {
  return kInspectionFields[InspectionFieldIndex(link.inspection)];
}

}  // namespace

std::string_view GearFieldKey(GearField field) { return InfoOf(LinkOf(field)).key; }

InspectionTexts InspectionTextsOf(const GearTexts& texts) {
  InspectionTexts inspection;
  for (const FieldLink& link : kLinks) {
    inspection.*InfoOf(link).text = texts[link.gear].toStdString();
  }
  return inspection;
}

GearTexts GearTextsOf(const InspectionTexts& texts) {
  GearTexts gear;
  for (const FieldLink& link : kLinks) {
    gear[link.gear] = QString::fromStdString(texts.*InfoOf(link).text);
  }
  return gear;
}

std::optional<GearField> GearFieldOf(InspectionField field) {
  const auto found = std::find_if(kLinks.begin(), kLinks.end(), [field](const FieldLink& link) {
    return link.inspection == field;
  });
  if (found == kLinks.end()) return std::nullopt;
  return found->gear;
}

}  // namespace overpin
