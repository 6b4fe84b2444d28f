#include "calc/accuracy_code.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <regex>
#include <utility>
#include <vector>

namespace overpin {
namespace {

// Characters of Chinese and Greek typesetting, as the ASCII they stand for.
constexpr std::array<std::pair<std::string_view, std::string_view>, 12> kTypeset = {{
    {"\u2014", "-"},        // —
    {"\u2013", "-"},        // –
    {"\u2012", "-"},        // ‒
    {"\u2212", "-"},        // −
    {"\u3000", " "},        // ideographic space
    {"\u3001", ","},        // 、
    {"\u03b1", "a"},        // α
    {"\u03b2", "b"},        // β
    {"\u2032", "'"},        // ′
    {"\u2033", "''"},       // ″
    {"\u7ea7", " grade "},  // 级
    {"\u00b7", " "},        // ·
}};

// Full-width forms U+FF01 ... U+FF5E are the ASCII characters ! ... ~.
std::optional<char> FullWidthAscii(std::string_view text, std::size_t at) {
  if (at + 2 >= text.size() || static_cast<unsigned char>(text[at]) != 0xEF) return std::nullopt;
  const auto second = static_cast<unsigned char>(text[at + 1]);
  const auto third = static_cast<unsigned char>(text[at + 2]);
  if (second == 0xBC && third >= 0x81 && third <= 0xBF) return static_cast<char>(third - 0x60);
  if (second == 0xBD && third >= 0x80 && third <= 0x9E) return static_cast<char>(third - 0x20);
  return std::nullopt;
}

std::string Normalized(std::string_view text) {
  std::string plain;
  std::size_t at = 0;
  while (at < text.size()) {
    if (const std::optional<char> ascii = FullWidthAscii(text, at)) {
      plain += *ascii;
      at += 3;
      continue;
    }
    const auto typeset = std::find_if(kTypeset.begin(), kTypeset.end(), [&](const auto& entry) {
      return text.substr(at).starts_with(entry.first);
    });
    if (typeset != kTypeset.end()) {
      plain += typeset->second;
      at += typeset->first.size();
    } else {
      plain += text[at++];
    }
  }
  return plain;
}

// Without separators at either end, and one space for each run of them
// inside.
std::string Trimmed(const std::string& text) {
  const auto isSpace = [](char c) { return c == ' ' || c == '\t' || c == ','; };
  std::string trimmed;
  bool space = false;
  for (const char c : text) {
    if (c == ' ' || c == '\t') {
      space = !trimmed.empty();
      continue;
    }
    if (space) trimmed += ' ';
    space = false;
    trimmed += c;
  }
  while (!trimmed.empty() && isSpace(trimmed.back())) trimmed.pop_back();
  const auto first = std::find_if_not(trimmed.begin(), trimmed.end(), isSpace);
  return std::string(first, trimmed.end());
}

struct Standard {
  AccuracyEdition edition;
  std::string name;
  bool old;
  // GB/T 10095.2 and ISO 1328-2 grade the radial composite tolerances and
  // runout only.
  bool radial = false;
};

const std::regex kGbt(R"(GB\s*/\s*T\s*10095\s*\.\s*([12])(\s*-\s*(\d{4}))?)", std::regex::icase);
const std::regex kIso(R"(ISO\s*1328\s*-\s*([12])(\s*:\s*(\d{4}))?)", std::regex::icase);
const std::regex kOldGb(R"(GB\s*10095\s*-\s*(88|1988))", std::regex::icase);

// The edition a part and year of the standard name: GB/T 10095.1-2008 (and
// -2001) adopt ISO 1328-1:1995, GB/T 10095.1-2022 ISO 1328-1:2013;
// GB/T 10095.2-2008 (and -2001) adopt ISO 1328-2:1997.
std::optional<AccuracyEdition> EditionOf(bool gbt, char part, const std::string& year) {
  if (part == '1') {
    if (year == (gbt ? "2008" : "1995") || (gbt && year == "2001")) {
      return AccuracyEdition::Iso1328_1995;
    }
    if (year == (gbt ? "2022" : "2013")) return AccuracyEdition::Iso1328_2013;
    return std::nullopt;
  }
  if (year == (gbt ? "2008" : "1997") || (gbt && year == "2001")) {
    return AccuracyEdition::Iso1328_1995;
  }
  return std::nullopt;
}

Standard FindStandard(std::string& text) {
  std::smatch match;
  if (std::regex_search(text, match, kOldGb)) {
    text = match.prefix().str() + " " + match.suffix().str();
    return {AccuracyEdition::Iso1328_1995, "GB 10095-88", true, false};
  }
  const bool gbt = std::regex_search(text, match, kGbt);
  if (!gbt && !std::regex_search(text, match, kIso)) {
    throw AccuracyCodeFailure(AccuracyCodeProblem::NoStandard, Trimmed(text));
  }
  const char part = match[1].str().front();
  const std::string year = match[3].str();
  const std::string name =
      gbt ? "GB/T 10095." + std::string(1, part) : "ISO 1328-" + std::string(1, part);
  if (year.empty()) throw AccuracyCodeFailure(AccuracyCodeProblem::YearMissing, name);
  const std::optional<AccuracyEdition> edition = EditionOf(gbt, part, year);
  if (!edition) {
    throw AccuracyCodeFailure(AccuracyCodeProblem::NoStandard, name + (gbt ? "-" : ":") + year);
  }
  text = match.prefix().str() + " " + match.suffix().str();
  return {*edition, name + (gbt ? "-" : ":") + year, false, part == '2'};
}

int GradeIn(const std::string& digits, int lowest, int highest) {
  const int grade = std::stoi(digits);
  if (grade < lowest || grade > highest) {
    throw AccuracyCodeFailure(AccuracyCodeProblem::GradeOutOfRange, digits);
  }
  return grade;
}

// The words around a grade: "grade 7", "class 6", "7 级".
std::string WithoutGradeWords(const std::string& text) {
  static const std::regex kWords(R"(\b(grade|class)\b)", std::regex::icase);
  return Trimmed(std::regex_replace(text, kWords, " "));
}

// The tolerances a symbol of a drawing names: its characteristic's.
std::span<const GearTolerance> TolerancesOf(const std::string& symbol) {
  std::string key;
  for (const char c : symbol) {
    if (c != '_' && c != ' ') key += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  for (const ToleranceCharacteristic& characteristic : kToleranceCharacteristics) {
    if (std::find(characteristic.symbols.begin(), characteristic.symbols.end(), key) !=
        characteristic.symbols.end()) {
      return characteristic.Tolerances();
    }
  }
  throw AccuracyCodeFailure(AccuracyCodeProblem::NotUnderstood, symbol);
}

void SetGrade(AccuracyCode& code, GearTolerance tolerance, int grade) {
  const auto index = static_cast<std::size_t>(
      std::find(kGearTolerances.begin(), kGearTolerances.end(), tolerance) -
      kGearTolerances.begin());
  code.grades[index] = grade;
}

// "7(Fp) 6(Fa, Fb)": a grade and the characteristics it is for, again and
// again.
void ReadGradesBySymbol(AccuracyCode& code, const std::string& text, int lowest, int highest) {
  static const std::regex kGroup(R"(\s*(\d{1,2})\s*\(([^()]*)\)\s*,?)");
  static const std::regex kSymbolSeparator(R"(\s*,\s*|\s+)");
  std::size_t at = 0;
  std::smatch match;
  while (at < text.size()) {
    const std::string rest = text.substr(at);
    if (!std::regex_search(rest, match, kGroup, std::regex_constants::match_continuous)) {
      throw AccuracyCodeFailure(AccuracyCodeProblem::NotUnderstood, Trimmed(rest));
    }
    const int grade = GradeIn(match[1].str(), lowest, highest);
    const std::string symbols = Trimmed(match[2].str());
    std::sregex_token_iterator symbol(symbols.begin(), symbols.end(), kSymbolSeparator, -1);
    for (; symbol != std::sregex_token_iterator(); ++symbol) {
      if (symbol->str().empty()) continue;
      for (const GearTolerance tolerance : TolerancesOf(symbol->str())) {
        SetGrade(code, tolerance, grade);
      }
    }
    at += static_cast<std::size_t>(match.length(0));
  }
}

AccuracyCode ReadModern(const Standard& standard, const std::string& rest) {
  AccuracyCode code;
  code.edition = standard.edition;
  code.standard = standard.name;
  const bool classes = standard.edition == AccuracyEdition::Iso1328_2013;
  const int lowest = classes ? 1 : 0;
  const int highest = classes ? 11 : 12;
  const std::string grades = WithoutGradeWords(rest);
  if (grades.empty()) throw AccuracyCodeFailure(AccuracyCodeProblem::NoGrade, {});
  static const std::regex kOneGrade(R"(\d{1,2})");
  if (std::regex_match(grades, kOneGrade)) {
    const int grade = GradeIn(grades, lowest, highest);
    if (standard.radial) {
      for (const GearTolerance tolerance :
           {GearTolerance::Runout, GearTolerance::RadialCompositeTotal,
            GearTolerance::RadialCompositeTooth}) {
        SetGrade(code, tolerance, grade);
      }
    } else {
      code.grades.fill(grade);
    }
  } else {
    ReadGradesBySymbol(code, grades, lowest, highest);
  }
  return code;
}

OldAccuracyCode ReadOld(const std::string& rest) {
  static const std::regex kOld(
      R"((\d{1,2})(\s*-\s*(\d{1,2})\s*-\s*(\d{1,2}))?\s*([A-Za-z])([A-Za-z]))");
  const std::string text = WithoutGradeWords(rest);
  std::smatch match;
  if (text.empty()) throw AccuracyCodeFailure(AccuracyCodeProblem::NoGrade, {});
  if (!std::regex_match(text, match, kOld)) {
    throw AccuracyCodeFailure(AccuracyCodeProblem::NotUnderstood, text);
  }
  OldAccuracyCode code;
  const int first = GradeIn(match[1].str(), 1, 12);
  code.grades = {first, match[3].matched ? GradeIn(match[3].str(), 1, 12) : first,
                 match[4].matched ? GradeIn(match[4].str(), 1, 12) : first};
  code.upperLetter = static_cast<char>(std::toupper(static_cast<unsigned char>(match[5].str()[0])));
  code.lowerLetter = static_cast<char>(std::toupper(static_cast<unsigned char>(match[6].str()[0])));
  for (const char letter : {code.upperLetter, code.lowerLetter}) {
    if (!ThicknessLetterFactor(letter)) {
      throw AccuracyCodeFailure(AccuracyCodeProblem::UnknownLetter, std::string(1, letter));
    }
  }
  return code;
}

}  // namespace

std::optional<int> AccuracyCode::GradeOf(GearTolerance tolerance) const {
  const auto found = std::find(kGearTolerances.begin(), kGearTolerances.end(), tolerance);
  return grades[static_cast<std::size_t>(found - kGearTolerances.begin())];
}

std::string_view AccuracyCodeProblemKey(AccuracyCodeProblem problem) {
  switch (problem) {
    case AccuracyCodeProblem::TooLong:
      return "too_long";
    case AccuracyCodeProblem::NoStandard:
      return "no_standard";
    case AccuracyCodeProblem::YearMissing:
      return "year_missing";
    case AccuracyCodeProblem::NoGrade:
      return "no_grade";
    case AccuracyCodeProblem::GradeOutOfRange:
      return "grade_out_of_range";
    case AccuracyCodeProblem::NotUnderstood:
      return "not_understood";
    case AccuracyCodeProblem::UnknownLetter:
      return "unknown_letter";
  }
  return {};
}

const char* AccuracyCodeFailure::what() const noexcept {
  return AccuracyCodeProblemKey(problem_).data();
}

std::optional<int> ThicknessLetterFactor(char letter) {
  constexpr std::array<std::pair<char, int>, 14> kFactors = {{{'C', 1},
                                                              {'D', 0},
                                                              {'E', -2},
                                                              {'F', -4},
                                                              {'G', -6},
                                                              {'H', -8},
                                                              {'J', -10},
                                                              {'K', -12},
                                                              {'L', -16},
                                                              {'M', -20},
                                                              {'N', -25},
                                                              {'P', -32},
                                                              {'R', -40},
                                                              {'S', -50}}};
  const auto found = std::find_if(kFactors.begin(), kFactors.end(),
                                  [letter](const auto& entry) { return entry.first == letter; });
  if (found == kFactors.end()) return std::nullopt;
  return found->second;
}

ReadAccuracyCode ReadAccuracyCodeText(std::string_view text) {
  if (text.size() > kAccuracyCodeMaxLength) {
    throw AccuracyCodeFailure(AccuracyCodeProblem::TooLong, {});
  }
  std::string rest = Normalized(text);
  const Standard standard = FindStandard(rest);
  if (standard.old) return ReadOld(rest);
  return ReadModern(standard, rest);
}

std::vector<GradedTolerance> TolerancesOfCode(const AccuracyCode& code, const ToleranceGear& gear) {
  std::vector<GradedTolerance> graded;
  for (const GearTolerance tolerance : kGearTolerances) {
    const std::optional<int> grade = code.GradeOf(tolerance);
    if (!grade || !EditionDefines(code.edition, tolerance)) continue;
    try {
      graded.push_back({tolerance, *grade,
                        GearToleranceValue(code.edition, tolerance, *grade, gear), std::nullopt});
    } catch (const ToleranceFailure& failure) {
      // A value the tolerance needs and that was not given: it is not asked for.
      if (std::isnan(failure.Value())) continue;
      graded.push_back({tolerance, *grade, std::nullopt, failure});
    }
  }
  return graded;
}

}  // namespace overpin
