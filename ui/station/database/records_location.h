#pragma once

#include <QString>

#include "records/record_store.h"

class QSettings;

namespace overpin {

// Where the window keeps its records, in its own settings under
// "records/database":
//   ""                                       the embedded file, the one
//                                            overpin-cli uses without --db
//   "postgresql://inspector@server:5432/overpin"   a shop's server
//   "/data/line2.sqlite", "sqlite:/data/line2.sqlite"   another SQLite file
// A location is what records::RecordStore::Open takes; a password is never
// part of one (the server's password comes from PGPASSWORD or ~/.pgpass).
inline constexpr char kRecordsDatabaseKey[] = "records/database";

// The location kept in settings; "" when none was chosen.
QString KeptRecordsLocation(const QSettings& settings);

// Keeps typed (trimmed) as the window's records location and writes the
// settings out. A location the store would refuse, one holding a password
// above all, throws records::RecordsFailure and nothing is kept. Returns
// false when the settings could not be written.
bool KeepRecordsLocation(QSettings& settings, const QString& typed);

// How messages name the database of a location (trimmed): the file's path,
// or the server's address with the port and without any password. Throws
// records::RecordsFailure for a location the store would refuse.
QString ShownRecordsLocation(const QString& location);

// Opens the records at a kept location. Reaching a server is given up
// after a few seconds, so the bench waits no longer than that; any failure
// throws records::RecordsFailure.
records::RecordStore OpenRecordsAt(const QString& location);

}  // namespace overpin
