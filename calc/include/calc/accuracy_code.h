#pragma once

// The accuracy code a gear drawing carries, read into grades:
//   "7 GB/T 10095.1-2008", "GB/T 10095.1-2008 7", "ISO 1328-1:1995 grade 7",
//   "ISO 1328-1:2013 class 6", "6 GB/T 10095.1-2022",
//   "7(Fp) 6(Fα, Fβ) GB/T 10095.1-2008" (a grade per characteristic),
// and the old "8-7-7 FL GB 10095-88" (three groups' grades and the
// letters of the tooth thickness allowances), whose tables are not
// formulas: the tolerances it needs come from the inspector.

#include <array>
#include <exception>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "calc/gear_tolerance.h"

namespace overpin {

inline constexpr std::size_t kAccuracyCodeMaxLength = 200;

struct AccuracyCode {
  AccuracyEdition edition = AccuracyEdition::Iso1328_1995;
  // The standard as the code names it: "GB/T 10095.1-2008", "ISO 1328-1:2013".
  std::string standard;
  // By the order of kGearTolerances; none for a characteristic the code
  // gives no grade.
  std::array<std::optional<int>, kGearToleranceCount> grades{};

  std::optional<int> GradeOf(GearTolerance tolerance) const;
};

// GB 10095-88: the grades of its three groups (I: motion, II: smoothness,
// III: contact) and the letters of the upper and lower tooth thickness
// allowances, as multiples of the single pitch tolerance.
struct OldAccuracyCode {
  std::array<int, 3> grades{};
  char upperLetter = 'F';
  char lowerLetter = 'L';
};

using ReadAccuracyCode = std::variant<AccuracyCode, OldAccuracyCode>;

enum class AccuracyCodeProblem {
  TooLong,          // longer than kAccuracyCodeMaxLength
  NoStandard,       // names no standard this program knows
  YearMissing,      // GB/T 10095.1 without the year: 2008 and 2022 differ
  NoGrade,          // names no grade
  GradeOutOfRange,  // a grade the standard does not have
  NotUnderstood,    // a part that is none of these
  UnknownLetter,    // an old thickness letter outside C ... S
};

// "too_long", "no_standard", "year_missing", "no_grade", "grade_out_of_range",
// "not_understood", "unknown_letter".
std::string_view AccuracyCodeProblemKey(AccuracyCodeProblem problem);

// Why a text is not an accuracy code; `part` is the piece not understood
// (the grade, the letter, the rest of the text).
class AccuracyCodeFailure : public std::exception {
 public:
  AccuracyCodeFailure(AccuracyCodeProblem problem, std::string part)
      : problem_(problem), part_(std::move(part)) {}

  AccuracyCodeProblem Problem() const noexcept { return problem_; }
  const std::string& Part() const noexcept { return part_; }
  const char* what() const noexcept override;

 private:
  AccuracyCodeProblem problem_;
  std::string part_;
};

// Reads a code as drawings write it; spaces, full-width forms and the
// dashes of Chinese typesetting (—, –, －) are taken as they are meant.
// Throws AccuracyCodeFailure.
ReadAccuracyCode ReadAccuracyCodeText(std::string_view text);

// One tolerance a code grades, at a gear's sizes: its value in
// micrometres as the standard rounds it, or why the edition has none there.
struct GradedTolerance {
  GearTolerance tolerance = GearTolerance::SinglePitch;
  int grade = 0;
  std::optional<double> micrometres;
  std::optional<ToleranceFailure> outsideScope;  // with no value
};

// Every tolerance the code grades and its edition defines, in the order of
// kGearTolerances; those that need a value the gear does not give (the
// face width, the sector's pitches, the contact ratio) are left out.
std::vector<GradedTolerance> TolerancesOfCode(const AccuracyCode& code, const ToleranceGear& gear);

// The tooth thickness allowance a letter of GB 10095-88 stands for, as a
// multiple of the single pitch tolerance f_pt: C +1, D 0, E -2, F -4,
// G -6, H -8, J -10, K -12, L -16, M -20, N -25, P -32, R -40, S -50;
// none for another letter.
std::optional<int> ThicknessLetterFactor(char letter);

}  // namespace overpin
