#include "cli/pin_request.h"

#include <utility>

#include "calc/calculation_request.h"
#include "calc/ideal_pin.h"
#include "cli/fixed_text.h"
#include "cli/gear_texts.h"

namespace overpin::cli {

IdealPinTexts IdealPinFromTexts(std::string_view teeth, std::string_view module,
                                std::string_view helixAngle, std::string_view pressureAngle,
                                std::string_view shift, char32_t decimalSeparator) {
  GearInput gear = ConvertGearTexts(teeth, module, helixAngle, pressureAngle, decimalSeparator);
  gear.shift = ParseRealText(shift, decimalSeparator);
  std::string printedDiameter = FixedText(IdealPinFor(gear).diameter, 4, decimalSeparator);
  gear.pinDiameter = ParseRealText(printedDiameter, decimalSeparator);
  return {std::move(printedDiameter), FormatResultText(OverPinMeasurement(gear), decimalSeparator)};
}

}  // namespace overpin::cli
