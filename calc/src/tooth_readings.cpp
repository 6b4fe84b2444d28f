#include "calc/tooth_readings.h"

#include <cmath>

#include "calc/calc_failure.h"
#include "calc/inspection.h"
#include "calc/number_text.h"

namespace overpin {

std::string_view ToothReadingsProblemKey(ToothReadingsProblem problem) {
  switch (problem) {
    case ToothReadingsProblem::Empty:
      return "empty";
    case ToothReadingsProblem::TooFew:
      return "too_few";
    case ToothReadingsProblem::TooMany:
      return "too_many";
    case ToothReadingsProblem::NotNumber:
      return "not_number";
    case ToothReadingsProblem::NotFinite:
      return "not_finite";
    case ToothReadingsProblem::TooManyTeeth:
      return "too_many_teeth";
  }
  return {};
}

const char* ToothReadingsFailure::what() const noexcept {
  // The keys are string literals, so their data ends in a null character.
  return ToothReadingsProblemKey(problem_).data();
}

namespace {

void RequireTeethReadOneByOne(std::size_t teeth) {
  if (teeth > kMaxToothReadings) throw ToothReadingsFailure(ToothReadingsProblem::TooManyTeeth, 0);
}

}  // namespace

void RequireOneReadingPerTooth(std::span<const double> readings, std::size_t teeth) {
  RequireTeethReadOneByOne(teeth);
  if (readings.empty()) throw ToothReadingsFailure(ToothReadingsProblem::Empty, 0);
  for (std::size_t at = 0; at < readings.size() && at < teeth; ++at) {
    if (!std::isfinite(readings[at])) {
      throw ToothReadingsFailure(ToothReadingsProblem::NotFinite, at + 1);
    }
  }
  if (readings.size() < teeth) {
    throw ToothReadingsFailure(ToothReadingsProblem::TooFew, readings.size() + 1);
  }
  if (readings.size() > teeth) {
    throw ToothReadingsFailure(ToothReadingsProblem::TooMany, teeth + 1);
  }
}

// The separators are ASCII, so splitting the bytes cannot cut a character.
std::vector<double> ReadToothReadings(std::string_view text, char32_t decimalSeparator,
                                      std::size_t teeth) {
  RequireTeethReadOneByOne(teeth);
  if (text.find_first_not_of(' ') == std::string_view::npos) {
    throw ToothReadingsFailure(ToothReadingsProblem::Empty, 0);
  }
  const char separator = static_cast<char>(PinsListSeparator(decimalSeparator));
  std::vector<double> readings;
  while (true) {
    // Counted before it is read, so a list far too long is refused unread.
    if (readings.size() >= teeth) {
      throw ToothReadingsFailure(ToothReadingsProblem::TooMany, readings.size() + 1);
    }
    const std::size_t end = text.find(separator);
    try {
      readings.push_back(ParseRealText(text.substr(0, end), decimalSeparator));
    } catch (const CalcFailure&) {
      throw ToothReadingsFailure(ToothReadingsProblem::NotNumber, readings.size() + 1);
    }
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
  RequireOneReadingPerTooth(readings, teeth);
  return readings;
}

}  // namespace overpin
