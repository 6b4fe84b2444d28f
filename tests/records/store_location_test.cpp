#include "records/store_location.h"

#include <gtest/gtest.h>

#include <QDir>

#include "failure_of.h"

namespace overpin::records {
namespace {

using Backend = StoreLocation::Backend;

TEST(StoreLocationTest, ReadsFilesAndServerUrls) {
  struct Case {
    const char* text;
    Backend backend;
    const char* path;
    const char* host;
    std::uint16_t port;
    const char* user;
    const char* databaseName;
    const char* display;
  };
  const Case cases[] = {
      {"sqlite:/data/line2.sqlite", Backend::kSqlite, "/data/line2.sqlite", "", 5432, "", "",
       "/data/line2.sqlite"},
      {"line 2/records.sqlite", Backend::kSqlite, "line 2/records.sqlite", "", 5432, "", "",
       "line 2/records.sqlite"},
      {R"(C:\records\line2.sqlite)", Backend::kSqlite, R"(C:\records\line2.sqlite)", "", 5432, "",
       "", R"(C:\records\line2.sqlite)"},
      {"postgresql://inspector@db.shop:5433/overpin", Backend::kPostgresql, "", "db.shop", 5433,
       "inspector", "overpin", "postgresql://inspector@db.shop:5433/overpin"},
      {"postgresql://db.shop/overpin", Backend::kPostgresql, "", "db.shop", 5432, "", "overpin",
       "postgresql://db.shop:5432/overpin"},
      {"postgresql://qa%20lead@10.0.0.7/gears", Backend::kPostgresql, "", "10.0.0.7", 5432,
       "qa lead", "gears", "postgresql://qa lead@10.0.0.7:5432/gears"},
  };
  for (const Case& testCase : cases) {
    const StoreLocation location = ParseStoreLocation(testCase.text);
    EXPECT_EQ(location.backend, testCase.backend) << testCase.text;
    EXPECT_EQ(location.path, testCase.path) << testCase.text;
    EXPECT_EQ(location.host, testCase.host) << testCase.text;
    EXPECT_EQ(location.port, testCase.port) << testCase.text;
    EXPECT_EQ(location.user, testCase.user) << testCase.text;
    EXPECT_EQ(location.databaseName, testCase.databaseName) << testCase.text;
    EXPECT_EQ(location.Display(), testCase.display) << testCase.text;
  }
}

TEST(StoreLocationTest, TheDefaultIsTheStationFileInTheUsersDataFolder) {
  // The test program points XDG_DATA_HOME into a folder of its own.
  const QString dataHome = qEnvironmentVariable("XDG_DATA_HOME");
  ASSERT_FALSE(dataHome.isEmpty());
  const std::string expected =
      QDir(dataHome).filePath(QStringLiteral("overpin/records.sqlite")).toStdString();
  EXPECT_EQ(DefaultRecordsFile(), expected);
  EXPECT_EQ(ParseStoreLocation("").path, expected);
}

TEST(StoreLocationTest, RefusesPasswordsAndWhatItCannotUseWithoutRepeatingThem) {
  struct Case {
    const char* text;
    RecordsFailureKind kind;
    const char* database;
  };
  const Case cases[] = {
      {"postgresql://inspector:s3cret@db.shop/overpin", RecordsFailureKind::kPasswordInLocation,
       "postgresql://…@db.shop/overpin"},
      {"postgresql://inspector:@db.shop/overpin", RecordsFailureKind::kPasswordInLocation,
       "postgresql://…@db.shop/overpin"},
      {"postgresql://inspector:s3cret@db.shop", RecordsFailureKind::kPasswordInLocation,
       "postgresql://…@db.shop"},
      {"postgresql://db.shop", RecordsFailureKind::kBadLocation, "postgresql://db.shop"},
      {"postgresql://db.shop/", RecordsFailureKind::kBadLocation, "postgresql://db.shop/"},
      {"postgresql:///overpin", RecordsFailureKind::kBadLocation, "postgresql:///overpin"},
      {"postgresql://db.shop/overpin?password=s3cret", RecordsFailureKind::kPasswordInLocation,
       "postgresql://db.shop/overpin?…"},
      {"postgresql://db.shop/overpin?sslmode=disable", RecordsFailureKind::kBadLocation,
       "postgresql://db.shop/overpin?…"},
      {"postgresql://db.shop/a/b", RecordsFailureKind::kBadLocation, "postgresql://db.shop/a/b"},
      {"mysql://u:s3cret@db.shop/overpin", RecordsFailureKind::kBadLocation,
       "mysql://…@db.shop/overpin"},
      {"sqlite:", RecordsFailureKind::kBadLocation, "sqlite:"},
  };
  for (const Case& testCase : cases) {
    const std::optional<RecordsFailure> failure =
        FailureOf([&] { ParseStoreLocation(testCase.text); });
    ASSERT_TRUE(failure) << testCase.text;
    EXPECT_EQ(failure->Kind(), testCase.kind) << testCase.text;
    EXPECT_EQ(failure->Database(), testCase.database) << testCase.text;
    if (failure->Kind() == RecordsFailureKind::kPasswordInLocation) {
      EXPECT_EQ(std::string(failure->what()).find("s3cret"), std::string::npos) << testCase.text;
    }
  }
}

}  // namespace
}  // namespace overpin::records
