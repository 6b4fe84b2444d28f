#pragma once

#include <optional>
#include <string_view>

#include "calc/inspection.h"
#include "gear_texts.h"

namespace overpin {

// The field's name in a gear file and in a sheet's header: the inspection's
// own key of the field, "teeth", "module", "diametral_pitch",
// "pressure_angle", "helix_angle", "shift", "tip_diameter", "root_diameter",
// "face_width", "pin_diameter", "pins", "span_teeth", "upper_allowance",
// "lower_allowance".
std::string_view GearFieldKey(GearField field);

// The texts of the sheet's fields as the inspection takes them, UTF-8.
InspectionTexts InspectionTextsOf(const GearTexts& texts);

// The inspection's texts (UTF-8) as the sheet's fields.
GearTexts GearTextsOf(const InspectionTexts& texts);

// The sheet's field a failure names; none for InspectionField::Inputs.
std::optional<GearField> GearFieldOf(InspectionField field);

}  // namespace overpin
