#include "calc/portable_text.h"

#include <array>

#include "calc/inspection.h"
#include "calc/utf8.h"

namespace overpin {
namespace {

// The two separators of a region's numbers, as UTF-8.
struct NumberForm {
  std::string decimal;
  std::string list;
};

NumberForm FormOf(char32_t decimalSeparator) {
  return {Utf8Encoded(decimalSeparator), Utf8Encoded(PinsListSeparator(decimalSeparator))};
}

bool HoldsForeignSeparator(std::string_view text, const NumberForm& from, const NumberForm& to) {
  for (const std::string& separator : std::array{to.decimal, to.list}) {
    if (separator != from.decimal && separator != from.list &&
        text.find(separator) != std::string_view::npos) {
      return true;
    }
  }
  return false;
}

// Both separators replaced in one pass, so a list separator of one form
// that is the other's decimal separator is never replaced twice. UTF-8
// never starts a character inside another, so a match at any byte is a
// whole separator.
std::string Replaced(std::string_view text, const NumberForm& from, const NumberForm& to) {
  std::string replaced;
  replaced.reserve(text.size());
  std::size_t at = 0;
  while (at < text.size()) {
    const std::string_view rest = text.substr(at);
    if (rest.starts_with(from.decimal)) {
      replaced += to.decimal;
      at += from.decimal.size();
    } else if (rest.starts_with(from.list)) {
      replaced += to.list;
      at += from.list.size();
    } else {
      replaced += text[at];
      ++at;
    }
  }
  return replaced;
}

}  // namespace

std::string FieldTextInForm(std::string_view text, char32_t fromDecimal, char32_t toDecimal) {
  if (fromDecimal == toDecimal) return std::string(text);
  const NumberForm from = FormOf(fromDecimal);
  const NumberForm to = FormOf(toDecimal);
  if (HoldsForeignSeparator(text, from, to)) return std::string(text);
  return Replaced(text, from, to);
}

std::string PortableFieldText(std::string_view text, char32_t decimalSeparator) {
  return FieldTextInForm(text, decimalSeparator, U'.');
}

}  // namespace overpin
