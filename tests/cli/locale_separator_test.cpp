#include "cli/locale_separator.h"

#include <gtest/gtest.h>
#include <locale.h>

#include <string>

namespace overpin::cli {
namespace {

struct NameCase {
  const char* name;
  const char* lcAll;
  const char* lcNumeric;
  const char* lang;
  std::string chosen;
};

class NumericLocaleNameTest : public ::testing::TestWithParam<NameCase> {};

TEST_P(NumericLocaleNameTest, TakesTheFirstSetVariable) {
  EXPECT_EQ(NumericLocaleName(GetParam().lcAll, GetParam().lcNumeric, GetParam().lang),
            GetParam().chosen);
}

INSTANTIATE_TEST_SUITE_P(
    Environments, NumericLocaleNameTest,
    ::testing::Values(NameCase{"AllWins", "de_DE.UTF-8", "en_US.UTF-8", "fr_FR", "de_DE.UTF-8"},
                      NameCase{"NumericBeforeLang", nullptr, "de_DE.UTF-8", "C", "de_DE.UTF-8"},
                      NameCase{"EmptyCountsAsUnset", "", "", "fr_FR.UTF-8", "fr_FR.UTF-8"},
                      NameCase{"LangLast", nullptr, nullptr, "C.UTF-8", "C.UTF-8"},
                      NameCase{"NothingSet", nullptr, nullptr, nullptr, ""}),
    [](const ::testing::TestParamInfo<NameCase>& info) { return info.param.name; });

struct SeparatorCase {
  const char* name;
  std::string locale;
};

class PointLocaleTest : public ::testing::TestWithParam<SeparatorCase> {};

TEST_P(PointLocaleTest, GivesAPoint) {
  EXPECT_EQ(DecimalSeparatorOfLocale(GetParam().locale), U'.');
}

INSTANTIATE_TEST_SUITE_P(Locales, PointLocaleTest,
                         ::testing::Values(SeparatorCase{"Unset", ""}, SeparatorCase{"C", "C"},
                                           SeparatorCase{"Posix", "POSIX"},
                                           SeparatorCase{"CUtf8", "C.UTF-8"},
                                           SeparatorCase{"NotInstalled", "xx_NOWHERE.UTF-8"}),
                         [](const ::testing::TestParamInfo<SeparatorCase>& info) {
                           return info.param.name;
                         });

// Only machines with the German locale generated can show the comma.
TEST(CommaLocaleTest, GivesTheLocalesComma) {
  for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "de_DE"}) {
    if (locale_t probe = newlocale(LC_NUMERIC_MASK, name, nullptr)) {
      freelocale(probe);
      EXPECT_EQ(DecimalSeparatorOfLocale(name), U',');
      return;
    }
  }
  GTEST_SKIP() << "no German locale installed";
}

TEST(CommaLocaleTest, LeavesTheGlobalLocaleAlone) {
  const std::string before = setlocale(LC_NUMERIC, nullptr);

  DecimalSeparatorOfLocale("de_DE.UTF-8");

  EXPECT_EQ(setlocale(LC_NUMERIC, nullptr), before);
}

}  // namespace
}  // namespace overpin::cli
