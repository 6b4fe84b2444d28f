#pragma once

#include <memory>
#include <string>

#include "records/record_store.h"

class QCoreApplication;

namespace overpin::cli {

// An open records database for one command. Qt loads its SQL drivers as
// plugins, which needs an application object; the command line makes one
// only here, so the calculations never start Qt's machinery.
// The application object Qt's SQL drivers need, made when none exists (and
// gone with the pointer); null when there is one already.
std::unique_ptr<QCoreApplication> RecordsApplication();

class RecordsSession {
 public:
  // Throws records::RecordsFailure.
  explicit RecordsSession(const std::string& database);
  RecordsSession(const RecordsSession&) = delete;
  RecordsSession& operator=(const RecordsSession&) = delete;
  ~RecordsSession();

  records::RecordStore& Store() { return store_; }

 private:
  std::unique_ptr<QCoreApplication> application_;
  records::RecordStore store_;
};

}  // namespace overpin::cli
