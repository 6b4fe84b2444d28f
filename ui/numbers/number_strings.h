#pragma once

#include <QString>

#include "calc/result_precision.h"

namespace overpin {

// How the windows, the drawing and the report write numbers for people,
// with the region's decimal separator passed in (never read from a global).

// A result in the library's precision for it (FormatWithPrecision), the
// same text the command line prints: a count as an integer, lengths and
// thicknesses with four fixed decimals, so the columns line up and a shop
// reads 3.2850, not 3.285:
//   (3, Integer, '.') -> "3"    (3.285, FourDecimals, ',') -> "3,2850"
QString ResultString(double value, ResultPrecision precision, char32_t decimalSeparator);

// A length shown beside a result or in a drawing's label, four fixed decimals:
//   (44, '.') -> "44.0000"    (-115.88843, ',') -> "-115,8884"
QString LengthString(double value, char32_t decimalSeparator);

// A limit a message quotes, in the library's kLimitPrecision, with as many
// digits as it takes to be true: (-1.57e-5, '.') -> "-1.57E-5", not "0.0000".
QString LimitString(double value, char32_t decimalSeparator);

// A value with exactly `decimals` fixed decimals, for a figure that needs
// more than four to be told apart from another: (0.00005, 5, '.') -> "0.00005".
QString FixedString(double value, int decimals, char32_t decimalSeparator);

// One character as a string; also outside the Basic Multilingual Plane.
QString CharacterString(char32_t character);

}  // namespace overpin
