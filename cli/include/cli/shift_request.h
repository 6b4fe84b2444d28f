#pragma once

#include <string>
#include <string_view>

namespace overpin::cli {

struct ShiftTexts {
  std::string shift;           // six decimals
  std::string toothThickness;  // four decimals, same length unit as the module
};

// Turns a measured value back into the profile shift it shows. The texts
// are converted like the window's fields, in the window's order with the
// measured value in the shift's place: teeth, module, helix angle, pressure
// angle, measured value, pin diameter. Throws CalcFailure for a text that is
// not a number, std::domain_error when no gear of these inputs gives the
// measured value (see ShiftFromMeasurement).
ShiftTexts ShiftFromMeasurementTexts(std::string_view teeth, std::string_view module,
                                     std::string_view helixAngle, std::string_view pressureAngle,
                                     std::string_view measured, std::string_view pinDiameter,
                                     char32_t decimalSeparator);

}  // namespace overpin::cli
