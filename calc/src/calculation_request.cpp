#include "calc/calculation_request.h"

#include "calc/over_pin.h"

namespace overpin {

std::string CalculateFromTexts(std::string_view teeth, std::string_view module,
                               std::string_view helixAngle, std::string_view pressureAngle,
                               std::string_view shift, std::string_view pinDiameter,
                               char32_t decimalSeparator) {
  // Statement by statement, so the first text that fails is the one reported.
  GearInput gear;
  gear.teeth = ParseIntegerText(teeth);
  gear.module = ParseRealText(module, decimalSeparator);
  gear.helixAngle = ParseRealText(helixAngle, decimalSeparator);
  gear.pressureAngle = ParseRealText(pressureAngle, decimalSeparator);
  gear.shift = ParseRealText(shift, decimalSeparator);
  gear.pinDiameter = ParseRealText(pinDiameter, decimalSeparator);
  return FormatResultText(OverPinMeasurement(gear), decimalSeparator);
}

}  // namespace overpin
