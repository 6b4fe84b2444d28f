#include "records/records_failure.h"

#include <string_view>
#include <utility>

namespace overpin::records {
namespace {

std::string_view Summary(RecordsFailureKind kind) {
  switch (kind) {
    case RecordsFailureKind::kBadLocation:
      return "not a database path or postgresql:// URL";
    case RecordsFailureKind::kPasswordInLocation:
      return "a password is never taken from the URL; use PGPASSWORD or ~/.pgpass";
    case RecordsFailureKind::kDriverMissing:
      return "the Qt SQL driver for this database is not installed";
    case RecordsFailureKind::kCannotOpen:
      return "cannot be opened";
    case RecordsFailureKind::kFolderNotWritable:
      return "its folder cannot be created or written";
    case RecordsFailureKind::kReadOnly:
      return "is read-only";
    case RecordsFailureKind::kNotADatabase:
      return "is not an overpin records database";
    case RecordsFailureKind::kNewerSchema:
      return "was written by a newer program; left untouched";
    case RecordsFailureKind::kServerUnreachable:
      return "the server cannot be reached";
    case RecordsFailureKind::kWrongPassword:
      return "the server refused the password";
    case RecordsFailureKind::kServerRefused:
      return "the server refused the connection";
    case RecordsFailureKind::kWriteFailed:
      return "writing failed; nothing was stored";
    case RecordsFailureKind::kReadFailed:
      return "reading failed";
    case RecordsFailureKind::kMissingPartId:
      return "a record needs a part ID; nothing was stored";
    case RecordsFailureKind::kUnknownReplaced:
      return "the record to replace does not exist; nothing was stored";
    case RecordsFailureKind::kAlreadyReplaced:
      return "the record to replace was already replaced; nothing was stored";
    case RecordsFailureKind::kBadDate:
      return "not an ISO 8601 date";
    case RecordsFailureKind::kFieldTooLong:
      return "a text is longer than a record may hold; nothing was stored";
    case RecordsFailureKind::kNoAnswer:
      return "the server did not answer; nothing was stored";
    case RecordsFailureKind::kOutcomeUnknown:
      return "the server did not answer once asked to commit; whether the record was stored "
             "is not known until it answers again";
  }
  return "failed";
}

std::string WhatText(RecordsFailureKind kind, const std::string& database,
                     const std::string& detail, std::int64_t number) {
  std::string text = "records database " + database + ": " + std::string(Summary(kind));
  if (kind == RecordsFailureKind::kFieldTooLong) {
    return text + ": " + detail + " over " + std::to_string(number) + " characters";
  }
  if (!detail.empty()) {
    text += ": " + detail;
  }
  return text;
}

}  // namespace

RecordsFailure::RecordsFailure(RecordsFailureKind kind, std::string database, std::string detail,
                               std::int64_t number)
    : kind_(kind),
      database_(std::move(database)),
      detail_(std::move(detail)),
      number_(number),
      what_(WhatText(kind_, database_, detail_, number_)) {}

}  // namespace overpin::records
