#pragma once

#include <QCoreApplication>
#include <QString>
#include <cstdint>

#include "records/records_failure.h"

namespace overpin {

// The sentences the window shows about its records database, in the
// window's language. Every one names the database as the records module
// shows it: a path, or the server's address without any password.
// Translated in the context "DatabaseWords".
class DatabaseWords {
  Q_DECLARE_TR_FUNCTIONS(DatabaseWords)

 public:
  // What went wrong, e.g. for a server that does not answer "Cannot reach
  // the records server postgresql://inspector@server:5432/overpin: nothing
  // answers at that address and port."
  static QString FailureText(const records::RecordsFailure& failure);

  // The same where a reading was to be recorded, for the place its verdict
  // would stand: FailureText followed by "Nothing was stored."
  static QString NotRecordedText(const records::RecordsFailure& failure);

  // A test connection that worked: "Connected to DATABASE: it holds 12
  // records."
  static QString ConnectedText(const QString& database, std::int64_t recordCount);

  // While a test connection is under way: "Connecting to DATABASE…"
  static QString ConnectingText(const QString& database);
};

}  // namespace overpin
