#pragma once

#include <string>
#include <string_view>

namespace overpin {

// A diametral pitch P in place of the module: the module is 1 / P, divided
// in extended precision and stored as a double, and every length is then in
// inches. The one conversion the inspection, the command line and the sheets
// share.

// An inch in millimetres: the lengths of a gear given by its diametral
// pitch are inches, the standards' tables and a drawing's tolerances are
// millimetres and micrometres.
inline constexpr double kMillimetresPerInch = 25.4;

// 1 / P. EZeroDivide for 0 and EOverflow for a pitch so small that its
// module is beyond the doubles, as the calculator's arithmetic fails.
double ModuleOfDiametralPitch(double pitch);

// The pitch text read as the calculator reads a field (ParseRealText), and
// its module written as the shortest text that ParseRealText reads back to
// exactly that double, with `decimalSeparator`: "10" -> "0.1",
// "12.7" -> "0.07874015748031496"; with ',' "2,5" -> "0,4". A text request
// given this module text computes with exactly the module 1 / P. Throws
// CalcFailure: the pitch text's conversion failure, or ModuleOfDiametralPitch's.
std::string ModuleTextOfDiametralPitch(std::string_view pitch, char32_t decimalSeparator = U'.');

}  // namespace overpin
