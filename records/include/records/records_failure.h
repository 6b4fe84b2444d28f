#pragma once

#include <cstdint>
#include <exception>
#include <string>

namespace overpin::records {

// Why the records could not be opened, read or written. The presentation
// layer words each kind for people; what() is a plain English line for logs.
enum class RecordsFailureKind {
  kBadLocation,         // the database text is neither a path nor a postgresql:// URL
  kPasswordInLocation,  // a URL carrying a password, which is never accepted there
  kDriverMissing,       // Qt's SQLite or PostgreSQL driver is not installed
  kCannotOpen,          // opening failed for a reason none of the kinds below names
  kFolderNotWritable,   // the folder for a new file cannot be created or written
  kReadOnly,            // the file (or the server's database) refuses writing
  kNotADatabase,        // the file is not an SQLite database, or one of another program
  kNewerSchema,         // written by a newer program; left untouched
  kServerUnreachable,   // nothing answers at the host and port
  kWrongPassword,       // the server refused the password, or none was found
  kServerRefused,       // the server answered but refused the connection
  kWriteFailed,         // a write or its commit failed (disk full, connection lost)
  kReadFailed,          // a listing failed
  kMissingPartId,       // a record without a part ID
  kUnknownReplaced,     // a correction naming a record that does not exist
  kAlreadyReplaced,     // a correction of a record that was corrected already
  kBadDate,             // a "since" filter that is not an ISO 8601 date
  kFieldTooLong,        // a text longer than a record may hold: Detail() names its column,
                        // Number() the most characters it may have
  kNoAnswer,            // the database did not answer in time; nothing was or will be stored
  kOutcomeUnknown,      // it went silent once asked to commit: whether it stored is not known
};

class RecordsFailure : public std::exception {
 public:
  // database: how the database is shown (a path, or the URL without any
  // password). detail: for logs, the driver's own text or what is concerned
  // ("record 12"), never a secret. number: the record, schema version or
  // length limit concerned, where one is.
  RecordsFailure(RecordsFailureKind kind, std::string database, std::string detail = {},
                 std::int64_t number = 0);

  RecordsFailureKind Kind() const noexcept { return kind_; }
  const std::string& Database() const noexcept { return database_; }
  const std::string& Detail() const noexcept { return detail_; }
  std::int64_t Number() const noexcept { return number_; }
  const char* what() const noexcept override { return what_.c_str(); }

 private:
  RecordsFailureKind kind_;
  std::string database_;
  std::string detail_;
  std::int64_t number_;
  std::string what_;
};

}  // namespace overpin::records
