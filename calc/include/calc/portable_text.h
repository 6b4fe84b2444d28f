#pragma once

#include <string>
#include <string_view>

namespace overpin {

// A field's text moved from the number form of one region into another's:
// its decimal separator and its pins list's (PinsListSeparator) both
// replaced at once, everything else kept as typed. A text holding a
// separator of the new form that the old form does not use is no number in
// the old form and is kept as typed too, so no second meaning is made up.
//   "0,4"        ',' -> '.'   "0.4"
//   "3; 3,5;4"   ',' -> '.'   "3, 3.5,4"
//   "2٫5"        U+066B -> '.' "2.5"
//   "1.5"        ',' -> '.'   "1.5"  (kept: '.' is no separator under ',')
//   "0.4"        '.' -> ','   "0,4"
std::string FieldTextInForm(std::string_view text, char32_t fromDecimal, char32_t toDecimal);

// A field's text in the form every region reads alike, decimal separators
// "." and a pins list's items apart by ",", so that a gear kept under one
// region (a record, a gear file) gives the same gear under any other.
std::string PortableFieldText(std::string_view text, char32_t decimalSeparator);

}  // namespace overpin
