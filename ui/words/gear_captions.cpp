#include "gear_captions.h"

#include <QChar>

namespace overpin {

QString GearCaptions::WithLengthUnit(const QString& caption, bool inches) {
  return caption + QLatin1Char(' ') + (inches ? tr("(in)") : tr("(mm)"));
}

QString GearCaptions::Of(GearField field, bool inches) {
  const auto length = [inches](const QString& caption) { return WithLengthUnit(caption, inches); };
  switch (field) {
    case GearField::Teeth:
      return tr("Number of teeth");
    case GearField::Module:
      return tr("Normal module (mm)");
    case GearField::DiametralPitch:
      return tr("Diametral pitch (1/in)");
    case GearField::PressureAngle:
      return tr("Normal pressure angle (°)");
    case GearField::HelixAngle:
      return tr("Helix angle (°)");
    case GearField::Shift:
      return tr("Profile shift coefficient");
    case GearField::TipDiameter:
      return length(tr("Tip diameter"));
    case GearField::RootDiameter:
      return length(tr("Root diameter"));
    case GearField::FaceWidth:
      return length(tr("Face width"));
    case GearField::PinDiameter:
      return length(tr("Pin or ball diameter"));
    case GearField::Pins:
      return length(tr("My pin sizes"));
    case GearField::SpanTeeth:
      return tr("Span teeth k");
    case GearField::UpperAllowance:
      return length(tr("Upper allowance"));
    case GearField::LowerAllowance:
      return length(tr("Lower allowance"));
  }
  return {};
}

QString GearCaptions::DrawingNumber() { return tr("Drawing number"); }

QString GearCaptions::PartName() { return tr("Part name"); }

bool GearCaptions::InInches(const GearTexts& texts) {
  return texts[GearField::Module].isEmpty() && !texts[GearField::DiametralPitch].isEmpty();
}

QList<ReportField> GearCaptions::GearData(const GearTexts& texts) {
  const bool inches = InInches(texts);
  QList<ReportField> typed;
  for (const GearField field : kGearFields) {
    if (!texts[field].isEmpty()) typed.append({Of(field, inches), texts[field]});
  }
  return typed;
}

}  // namespace overpin
