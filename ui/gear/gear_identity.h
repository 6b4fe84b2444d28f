#pragma once

#include <QLatin1StringView>
#include <QString>
#include <array>

namespace overpin {

// Which part a gear is: its drawing number (图号) and its part name (零件名称),
// as typed. Neither enters the calculation; both name the gear on reports
// and group its records.
struct GearIdentity {
  QString drawingNumber;
  QString partName;

  bool operator==(const GearIdentity&) const = default;
};

// The identity's texts by the keys a gear file and the window's memory
// name them: "drawing_number", "part_name".
struct GearIdentityText {
  QLatin1StringView key;
  QString GearIdentity::*text;
};

inline constexpr QLatin1StringView kDrawingNumberKey("drawing_number");
inline constexpr QLatin1StringView kPartNameKey("part_name");

inline constexpr std::array<GearIdentityText, 2> kGearIdentityTexts = {{
    {kDrawingNumberKey, &GearIdentity::drawingNumber},
    {kPartNameKey, &GearIdentity::partName},
}};

// The name a gear's records are kept under: the drawing number, which a
// shop keeps unique, or the part name where the drawing has no number;
// empty when neither is given.
inline QString RecordsGearName(const GearIdentity& identity) {
  const QString drawingNumber = identity.drawingNumber.trimmed();
  return drawingNumber.isEmpty() ? identity.partName.trimmed() : drawingNumber;
}

}  // namespace overpin
