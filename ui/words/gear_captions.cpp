#include "gear_captions.h"

#include <QChar>

namespace overpin {

QString GearCaptions::Of(GearField field, bool inches) {
  const QString length = QString(QLatin1Char(' ')) + (inches ? tr("(in)") : tr("(mm)"));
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
      return tr("Tip diameter") + length;
    case GearField::RootDiameter:
      return tr("Root diameter") + length;
    case GearField::FaceWidth:
      return tr("Face width") + length;
    case GearField::PinDiameter:
      return tr("Pin or ball diameter") + length;
    case GearField::Pins:
      return tr("My pin sizes") + length;
    case GearField::SpanTeeth:
      return tr("Span teeth k");
    case GearField::UpperAllowance:
      return tr("Upper allowance") + length;
    case GearField::LowerAllowance:
      return tr("Lower allowance") + length;
  }
  return {};
}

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
