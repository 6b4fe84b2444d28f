#include "texts/field_option.h"

#include <algorithm>
#include <array>
#include <string>

#include "calc/inspection_fields.h"

namespace overpin::texts {
namespace {

std::string OptionOf(const InspectionFieldInfo& info) {
  if (info.field == InspectionField::PinDiameter) return "--pin";
  if (info.field == InspectionField::AccuracyCode) return "--accuracy";
  std::string option = "--" + std::string(info.key);
  std::replace(option.begin(), option.end(), '_', '-');
  return option;
}

const std::array<std::string, kInspectionFieldCount>& FieldOptions() {
  static const std::array<std::string, kInspectionFieldCount> options = [] {
    std::array<std::string, kInspectionFieldCount> names;
    for (std::size_t index = 0; index < names.size(); ++index) {
      names[index] = OptionOf(kInspectionFields[index]);
    }
    return names;
  }();
  return options;
}

}  // namespace

std::string_view FieldOptionName(InspectionField field) {
  if (field == InspectionField::Inputs) return {};
  return FieldOptions()[InspectionFieldIndex(field)];
}

bool IsCalculatorField(InspectionField field) {
  switch (field) {
    case InspectionField::Teeth:
    case InspectionField::Module:
    case InspectionField::DiametralPitch:
    case InspectionField::HelixAngle:
    case InspectionField::PressureAngle:
    case InspectionField::Shift:
    case InspectionField::PinDiameter:
      return true;
    default:
      return false;
  }
}

}  // namespace overpin::texts
