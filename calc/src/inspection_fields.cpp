#include "calc/inspection_fields.h"

namespace overpin {
namespace {

constexpr bool RowsFollowTheFieldOrder() {
  for (std::size_t index = 0; index < kInspectionFields.size(); ++index) {
    if (InspectionFieldIndex(kInspectionFields[index].field) != index) return false;
  }
  return true;
}

static_assert(RowsFollowTheFieldOrder(),
              "kInspectionFields must follow the order of InspectionField");

}  // namespace

const InspectionFieldInfo* FindInspectionField(InspectionField field) {
  if (field == InspectionField::Inputs) return nullptr;
  return &kInspectionFields[InspectionFieldIndex(field)];
}

}  // namespace overpin
