#include "cli/shift_request.h"

#include "calc/calculation_request.h"
#include "calc/shift_from_measurement.h"
#include "cli/fixed_text.h"
#include "cli/gear_texts.h"

namespace overpin::cli {

ShiftTexts ShiftFromMeasurementTexts(std::string_view teeth, std::string_view module,
                                     std::string_view helixAngle, std::string_view pressureAngle,
                                     std::string_view measured, std::string_view pinDiameter,
                                     char32_t decimalSeparator) {
  GearInput gear = ConvertGearTexts(teeth, module, helixAngle, pressureAngle, decimalSeparator);
  const double measurement = ParseRealText(measured, decimalSeparator);
  gear.pinDiameter = ParseRealText(pinDiameter, decimalSeparator);
  const ProfileShift found = ShiftFromMeasurement(gear, measurement, decimalSeparator);
  return {FixedText(found.coefficient, 6, decimalSeparator),
          FixedText(found.normalToothThickness, 4, decimalSeparator)};
}

}  // namespace overpin::cli
