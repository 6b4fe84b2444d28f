#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace overpin::records {

// Where the records are kept, from the text a user gives (--db):
//   ""                                   the station's own file, DefaultRecordsFile()
//   "sqlite:/data/line2.sqlite"          that SQLite file
//   "/data/line2.sqlite", "C:\r.sqlite"  the same: a plain path is an SQLite file
//   "postgresql://inspector@db.shop:5432/overpin"   a shop's PostgreSQL server
//   "postgresql://db.shop/overpin"       the user of the system, port 5432
// Refused (RecordsFailure):
//   "postgresql://inspector:secret@db.shop/overpin"  kPasswordInLocation; the
//       password comes only from PGPASSWORD or ~/.pgpass, and the failure
//       never repeats it
//   "postgresql://db.shop"               kBadLocation: no database named
//   "postgresql://db.shop/overpin?sslmode=disable"  kBadLocation: no options
//   "mysql://db.shop/overpin", "sqlite:" kBadLocation
struct StoreLocation {
  enum class Backend { kSqlite, kPostgresql };

  Backend backend = Backend::kSqlite;
  std::string path;  // SQLite: the file
  // PostgreSQL: where to connect. An empty user is the system's user.
  std::string host;
  std::uint16_t port = 5432;
  std::string user;
  std::string databaseName;

  // The path, or the URL without any password: what messages show.
  std::string Display() const;
};

StoreLocation ParseStoreLocation(std::string_view text);

// The station's own file: records.sqlite in the overpin folder of the
// user's data folder ($XDG_DATA_HOME or ~/.local/share on Linux, %APPDATA%
// on Windows).
std::string DefaultRecordsFile();

}  // namespace overpin::records
