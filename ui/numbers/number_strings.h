#pragma once

#include <QString>
#include <string_view>

namespace overpin {

// How the windows, the drawing and the report write numbers for people,
// with the region's decimal separator passed in (never read from a global).

// A result by its key (InspectionResultValues): a count ("span_teeth") as
// an integer, every length and thickness with four fixed decimals, so the
// columns line up and a shop reads 3.2850, not 3.285:
//   ("span_teeth", 3, '.') -> "3"        ("measurement", 82.5695, '.') -> "82.5695"
//   ("span", 3.285, ',') -> "3,2850"     ("tip_diameter", 80.4, '.') -> "80.4000"
QString ResultString(std::string_view key, double value, char32_t decimalSeparator);

// A length shown beside a result or in a drawing's label, four fixed decimals:
//   (44, '.') -> "44.0000"    (-115.88843, ',') -> "-115,8884"
QString LengthString(double value, char32_t decimalSeparator);

// A limit a message quotes, with as many digits as it takes to be true (up
// to 15 significant): (-1.57e-5, '.') -> "-1.57E-5", not "0.0000".
QString LimitString(double value, char32_t decimalSeparator);

// One character as a string; also outside the Basic Multilingual Plane.
QString CharacterString(char32_t character);

}  // namespace overpin
