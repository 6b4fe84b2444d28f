#include "calc/portable_text.h"

#include "calc/utf8.h"

namespace overpin {
namespace {

std::string ReplaceAll(std::string_view text, const std::string& from, char to) {
  std::string replaced;
  replaced.reserve(text.size());
  std::size_t start = 0;
  for (std::size_t at = text.find(from); at != std::string_view::npos;
       at = text.find(from, start)) {
    replaced.append(text.substr(start, at - start));
    replaced.push_back(to);
    start = at + from.size();
  }
  replaced.append(text.substr(start));
  return replaced;
}

}  // namespace

std::string PortableFieldText(std::string_view text, FieldSyntax syntax,
                              char32_t decimalSeparator) {
  if (syntax == FieldSyntax::Integer || decimalSeparator == U'.') return std::string(text);
  // The decimal separator first: under ',' the list's ';' becomes ',' only
  // after every decimal ',' has become '.'.
  const std::string portable = ReplaceAll(text, Utf8Encoded(decimalSeparator), '.');
  if (syntax != FieldSyntax::RealList) return portable;
  return ReplaceAll(portable, Utf8Encoded(PinsListSeparator(decimalSeparator)), ',');
}

}  // namespace overpin
