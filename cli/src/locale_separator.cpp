#include "cli/locale_separator.h"

#include <langinfo.h>
#include <locale.h>

#include <cstdlib>
#include <memory>

#include "cli/utf8_character.h"

namespace overpin::cli {
namespace {

struct LocaleDeleter {
  void operator()(locale_t locale) const { freelocale(locale); }
};
using OwnedLocale = std::unique_ptr<std::remove_pointer_t<locale_t>, LocaleDeleter>;

}  // namespace

std::string NumericLocaleName(const char* lcAll, const char* lcNumeric, const char* lang) {
  for (const char* name : {lcAll, lcNumeric, lang}) {
    if (name != nullptr && *name != '\0') {
      return name;
    }
  }
  return {};
}

char32_t DecimalSeparatorOfLocale(const std::string& localeName) {
  if (localeName.empty()) {
    return U'.';
  }
  const OwnedLocale locale(newlocale(LC_NUMERIC_MASK, localeName.c_str(), nullptr));
  if (!locale) {
    return U'.';
  }
  return SingleUtf8Character(nl_langinfo_l(RADIXCHAR, locale.get())).value_or(U'.');
}

char32_t DecimalSeparatorFromEnvironment() {
  return DecimalSeparatorOfLocale(
      NumericLocaleName(std::getenv("LC_ALL"), std::getenv("LC_NUMERIC"), std::getenv("LANG")));
}

}  // namespace overpin::cli
