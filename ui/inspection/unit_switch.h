#pragma once

#include "gear_texts.h"

namespace overpin {

// The texts of a gear moved between millimetres and inches, so a switch of
// the unit never reads a typed length in the other unit: the module becomes
// the diametral pitch P = 25.4 / m_n (a module in inches is 1 / P) or back,
// and each typed length (tip, root, face width, pin, pins list, allowances)
// is multiplied or divided by 25.4, written with up to 15 significant
// digits and decimalSeparator, e.g. to inches: module "2" -> pitch "12.7",
// upper allowance "-0.05" -> "-0.00196850393700787", pins "3, 3.5" ->
// "0.118110236220472, 0.137795275590551". Angles, the shift and the counts
// stay. A text that is not a number (a pins list with one bad item) stays
// as typed, so the field's mark still says what is wrong with it.
GearTexts TextsInOtherUnit(const GearTexts& texts, bool toInches, char32_t decimalSeparator);

}  // namespace overpin
