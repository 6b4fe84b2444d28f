#pragma once

#include <string>
#include <string_view>

namespace overpin::cli {

struct IdealPinTexts {
  std::string pinDiameter;  // four decimals
  std::string measurement;  // the over-pin result text, as the window shows it
};

// The ideal pin of a gear (see IdealPinFor) and the measurement over it.
// The texts are converted like the window's fields, in its order: teeth,
// module, helix angle, pressure angle, shift. The measurement is computed
// with the diameter as printed, so giving that diameter to the forward
// calculation gives the same measurement. Throws CalcFailure for a text that
// is not a number or a measurement the formula cannot compute,
// std::domain_error when no ball fits (see IdealPinFor).
IdealPinTexts IdealPinFromTexts(std::string_view teeth, std::string_view module,
                                std::string_view helixAngle, std::string_view pressureAngle,
                                std::string_view shift, char32_t decimalSeparator);

}  // namespace overpin::cli
