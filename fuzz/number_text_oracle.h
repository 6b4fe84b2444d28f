#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "outcome.h"
#include "separator.h"

// Independent readings of the documented number texts, against which the
// library's parsers and formatter are checked. Values come from the
// standard library's correctly rounded std::from_chars and std::to_chars;
// only the grammar, the ranges and the failure messages are written here.
namespace overpin::fuzz {

std::string IntegerConversionMessage(std::string_view text);
std::string RealConversionMessage(std::string_view text);
std::string_view ArithmeticMessage(FailureKind kind);

Outcome<std::int32_t> ExpectedInteger(std::string_view text);

// Every outcome the contract allows; more than one only where a magnitude
// lies so close to the 80-bit limit that either failure kind is right.
std::vector<Outcome<double>> ExpectedReal(std::string_view text, const Separator& separator);

// The text with at most 15 significant digits, derived from to_chars's
// "%.15G"-style output, whose choice between fixed and scientific notation
// is the same as the documented one.
std::string ExpectedResultText(double value, const Separator& separator);

// Each of these calls the library and aborts when it disagrees with the
// reading above.
void CheckIntegerText(std::string_view text);
void CheckRealText(std::string_view text, const Separator& separator);
void CheckResultText(double value, const Separator& separator);

// A text FormatResultText wrote, when it reads back as a double, formats to
// itself again: 15 significant digits always survive the trip.
void CheckResultTextReadsBack(std::string_view text, const Separator& separator);

}  // namespace overpin::fuzz
