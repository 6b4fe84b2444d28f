#pragma once

#include "store_connection.h"

namespace overpin::records {

// Reads the database's schema version, refuses a newer one before writing
// anything, and brings an empty or older database to kSchemaVersion in one
// transaction that a second program opening the same database waits for.
// Returns the version the database has then: an older one stays where it
// may not be written.
int PrepareSchema(const StoreConnection& connection);

}  // namespace overpin::records
