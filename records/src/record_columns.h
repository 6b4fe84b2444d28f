#pragma once

#include <QVariant>
#include <span>
#include <string_view>

#include "records/record.h"

namespace overpin::records {

// What a column holds; the schema declares each type for its back end.
enum class ColumnType {
  kReplacedNumber,   // an optional record number that must exist
  kPartId,           // a text that may not be blank
  kText,             // a text, empty when absent
  kMethod,           // a method key
  kReal,             // a number
  kOptionalReal,     // a number or NULL
  kVerdict,          // a verdict key or NULL
  kOptionalInteger,  // a whole number or NULL
};

// One stored field of a record: the column it lives in and how it goes
// into and out of a query.
struct RecordColumn {
  std::string_view name;
  ColumnType type;
  QVariant (*get)(const Record&);
  void (*set)(Record&, const QVariant&);
  // The schema version that added the column; a database of an older
  // version lacks it.
  int since = 1;
};

// Every stored field in the order of the table, after the record number
// the database assigns.
std::span<const RecordColumn> RecordColumns();

// Those a database of schema `version` has: the columns added up to it,
// which come first.
std::span<const RecordColumn> RecordColumnsOf(int version);

}  // namespace overpin::records
