#include "cli/records_session.h"

#include <QCoreApplication>

namespace overpin::cli {

std::unique_ptr<QCoreApplication> RecordsApplication() {
  if (QCoreApplication::instance() != nullptr) return nullptr;
  // Qt keeps references to these for the application's life.
  static int argumentCount = 1;
  static char name[] = "overpin-cli";
  static char* arguments[] = {name, nullptr};
  return std::make_unique<QCoreApplication>(argumentCount, arguments);
}

RecordsSession::RecordsSession(const std::string& database)
    : application_(RecordsApplication()), store_(records::RecordStore::Open(database)) {}

// The store closes its connection before the application goes.
RecordsSession::~RecordsSession() = default;

}  // namespace overpin::cli
