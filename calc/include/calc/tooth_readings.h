#pragma once

// Readings taken tooth by tooth round a gear at the bench (a dial over a
// ball in each space, a comparator stepped from pitch to pitch): one per
// tooth, in the order taken, the first tooth first.

#include <cstddef>
#include <exception>
#include <span>
#include <string_view>
#include <vector>

namespace overpin {

// More teeth than this are not read one by one at a bench.
inline constexpr std::size_t kMaxToothReadings = 1000;

enum class ToothReadingsProblem {
  Empty,         // no reading at all
  TooFew,        // fewer readings than teeth: Tooth() is the first missing
  TooMany,       // more readings than teeth: Tooth() is the first extra
  NotNumber,     // the reading of Tooth() is no number (ParseRealText)
  NotFinite,     // the reading of Tooth() is infinite or NaN
  TooManyTeeth,  // the gear has more than kMaxToothReadings teeth: Tooth() is 0
};

// "empty", "too_few", "too_many", "not_number", "not_finite",
// "too_many_teeth".
std::string_view ToothReadingsProblemKey(ToothReadingsProblem problem);

// Why a list of readings is not one reading per tooth; nothing is
// evaluated from it.
class ToothReadingsFailure : public std::exception {
 public:
  ToothReadingsFailure(ToothReadingsProblem problem, std::size_t tooth) noexcept
      : problem_(problem), tooth_(tooth) {}
  ToothReadingsProblem Problem() const noexcept { return problem_; }
  // 1 for the first tooth; 0 for Empty.
  std::size_t Tooth() const noexcept { return tooth_; }
  const char* what() const noexcept override;

 private:
  ToothReadingsProblem problem_;
  std::size_t tooth_;
};

// The readings of a list as typed, apart by PinsListSeparator(decimal
// separator) ("3, 4.5" or "3; 4,5"), each read as the calculator reads a
// field; exactly `teeth` of them (the gear's |z|). Throws
// ToothReadingsFailure naming the tooth.
std::vector<double> ReadToothReadings(std::string_view text, char32_t decimalSeparator,
                                      std::size_t teeth);

// Throws ToothReadingsFailure unless there is one finite reading per tooth.
void RequireOneReadingPerTooth(std::span<const double> readings, std::size_t teeth);

}  // namespace overpin
