#pragma once

#include <QString>
#include <optional>

#include "records/record.h"

class QWidget;

namespace overpin {

// What a person gives to correct a record: the new reading, as typed, and
// why (optional).
struct Correction {
  QString reading;
  QString note;
};

// Asks for the correction of `record` in a small dialog (its reading field
// is named "correction_reading", its note "correction_note"); nothing when
// it is cancelled or left without a reading.
std::optional<Correction> AskForCorrection(QWidget* parent, const records::Record& record);

}  // namespace overpin
