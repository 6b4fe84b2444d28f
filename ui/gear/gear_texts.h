#pragma once

#include <QString>
#include <array>
#include <cstddef>

namespace overpin {

// The inputs of the inspection sheet, in the order the window shows them.
// Module and diametral pitch are two fields of which a gear gives one.
enum class GearField {
  Teeth,
  Module,
  DiametralPitch,
  PressureAngle,
  HelixAngle,
  Shift,
  TipDiameter,
  RootDiameter,
  FaceWidth,
  PinDiameter,
  Pins,
  SpanTeeth,
  UpperAllowance,
  LowerAllowance,
};

inline constexpr std::size_t kGearFieldCount = 14;

inline constexpr std::array<GearField, kGearFieldCount> kGearFields = {
    GearField::Teeth,          GearField::Module,         GearField::DiametralPitch,
    GearField::PressureAngle,  GearField::HelixAngle,     GearField::Shift,
    GearField::TipDiameter,    GearField::RootDiameter,   GearField::FaceWidth,
    GearField::PinDiameter,    GearField::Pins,           GearField::SpanTeeth,
    GearField::UpperAllowance, GearField::LowerAllowance,
};

// The texts of every field exactly as typed; an empty text is a field left
// empty.
class GearTexts {
 public:
  const QString& operator[](GearField field) const { return texts_[Index(field)]; }
  QString& operator[](GearField field) { return texts_[Index(field)]; }

  bool operator==(const GearTexts&) const = default;

 private:
  static std::size_t Index(GearField field) { return static_cast<std::size_t>(field); }

  std::array<QString, kGearFieldCount> texts_;
};

}  // namespace overpin
