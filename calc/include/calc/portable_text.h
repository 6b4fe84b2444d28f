#pragma once

#include <string>
#include <string_view>

#include "calc/inspection_fields.h"

namespace overpin {

// A field's text in the form every region reads alike: decimal separators
// written as "." and a pins list's items apart by ",", so that a gear kept
// under one region (a record, a gear file) gives the same gear under any
// other. Only the separators change; everything else stays as typed.
//   "0,4"        with ',' -> "0.4"
//   "3; 3,5;4"   (pins, ',') -> "3, 3.5,4"
//   "2٫5"        with U+066B -> "2.5"
//   "20"         (teeth) -> "20"
// A text that already reads with "." is returned as it is; so is an
// integer field's text, which has no separator.
std::string PortableFieldText(std::string_view text, FieldSyntax syntax, char32_t decimalSeparator);

}  // namespace overpin
