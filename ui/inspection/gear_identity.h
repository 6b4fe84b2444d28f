#pragma once

#include <QString>

namespace overpin {

// Which part a gear is: its drawing number (图号) and its part name (零件名称),
// as typed. Neither enters the calculation; both name the gear on reports
// and group its records.
struct GearIdentity {
  QString drawingNumber;
  QString partName;

  bool operator==(const GearIdentity&) const = default;
};

// The name a gear's records are kept under: the drawing number, which a
// shop keeps unique, or the part name where the drawing has no number;
// empty when neither is given.
inline QString RecordsGearName(const GearIdentity& identity) {
  const QString drawingNumber = identity.drawingNumber.trimmed();
  return drawingNumber.isEmpty() ? identity.partName.trimmed() : drawingNumber;
}

}  // namespace overpin
