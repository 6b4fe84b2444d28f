#include "tolerance_words.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <variant>

#include "number_strings.h"

namespace overpin {
namespace {

// Single pitch and the two slopes are tolerances either way of zero.
enum class Sides { Total, BothWays };

struct ToleranceName {
  GearTolerance tolerance;
  const char* name;  // English source text, context "ToleranceWords"
  const char* symbol;
  Sides sides;
};

constexpr std::array<ToleranceName, kGearToleranceCount> kToleranceNames = {{
    {GearTolerance::SinglePitch, QT_TRANSLATE_NOOP("ToleranceWords", "Single pitch"), "fpt",
     Sides::BothWays},
    {GearTolerance::SectorPitch, QT_TRANSLATE_NOOP("ToleranceWords", "Sector pitch"), "Fpk",
     Sides::Total},
    {GearTolerance::CumulativePitch, QT_TRANSLATE_NOOP("ToleranceWords", "Total cumulative pitch"),
     "Fp", Sides::Total},
    {GearTolerance::TotalProfile, QT_TRANSLATE_NOOP("ToleranceWords", "Total profile"), "Fα",
     Sides::Total},
    {GearTolerance::ProfileForm, QT_TRANSLATE_NOOP("ToleranceWords", "Profile form"), "ffα",
     Sides::Total},
    {GearTolerance::ProfileSlope, QT_TRANSLATE_NOOP("ToleranceWords", "Profile slope"), "fHα",
     Sides::BothWays},
    {GearTolerance::TotalHelix, QT_TRANSLATE_NOOP("ToleranceWords", "Total helix"), "Fβ",
     Sides::Total},
    {GearTolerance::HelixForm, QT_TRANSLATE_NOOP("ToleranceWords", "Helix form"), "ffβ",
     Sides::Total},
    {GearTolerance::HelixSlope, QT_TRANSLATE_NOOP("ToleranceWords", "Helix slope"), "fHβ",
     Sides::BothWays},
    {GearTolerance::TangentialCompositeTotal,
     QT_TRANSLATE_NOOP("ToleranceWords", "Total tangential composite"), "Fi'", Sides::Total},
    {GearTolerance::TangentialCompositeTooth,
     QT_TRANSLATE_NOOP("ToleranceWords", "Tooth-to-tooth tangential composite"), "fi'",
     Sides::Total},
    {GearTolerance::Runout, QT_TRANSLATE_NOOP("ToleranceWords", "Runout"), "Fr", Sides::Total},
    {GearTolerance::RadialCompositeTotal,
     QT_TRANSLATE_NOOP("ToleranceWords", "Total radial composite"), "Fi''", Sides::Total},
    {GearTolerance::RadialCompositeTooth,
     QT_TRANSLATE_NOOP("ToleranceWords", "Tooth-to-tooth radial composite"), "fi''", Sides::Total},
}};

const ToleranceName& NameOf(GearTolerance tolerance) {
  return *std::find_if(
      kToleranceNames.begin(), kToleranceNames.end(),
      [tolerance](const ToleranceName& row) { return row.tolerance == tolerance; });
}

}  // namespace

QString ToleranceWords::Name(GearTolerance tolerance) { return tr(NameOf(tolerance).name); }

QString ToleranceWords::Symbol(GearTolerance tolerance) {
  return QString::fromUtf8(NameOf(tolerance).symbol);
}

QString ToleranceWords::Heading() { return tr("Tolerances (µm)"); }

QString ToleranceWords::GradeHeading() { return tr("Grade"); }

QString ToleranceWords::CodeLine(const InspectionResult& result) {
  if (!result.accuracyCode) return {};
  if (const auto* code = std::get_if<AccuracyCode>(&*result.accuracyCode)) {
    return QString::fromStdString(code->standard);
  }
  return tr(
      "GB 10095-88 gives its tolerances in tables, not formulas: take them from the "
      "standard.");
}

QString ToleranceWords::BacklashLine(const InspectionResult& result, char32_t decimalSeparator) {
  if (!result.drawnAllowances || !result.drawnAllowances->minimumBacklash) return {};
  return tr("Minimum backlash jbn,min: %1 mm")
      .arg(LengthString(*result.drawnAllowances->minimumBacklash, decimalSeparator));
}

QList<ToleranceLine> ToleranceWords::Lines(const InspectionResult& result,
                                           char32_t decimalSeparator) {
  QList<ToleranceLine> lines;
  for (const GradedTolerance& graded : result.tolerances) {
    const ToleranceName& name = NameOf(graded.tolerance);
    const std::string_view key = GearToleranceKey(graded.tolerance);
    ToleranceLine line{QString::fromUtf8(key.data(), static_cast<qsizetype>(key.size())),
                       tr(name.name),
                       QString::fromUtf8(name.symbol),
                       QString::number(graded.grade),
                       QStringLiteral("—"),
                       {}};
    if (graded.micrometres) {
      const QString value = LimitString(*graded.micrometres, decimalSeparator);
      line.value = name.sides == Sides::BothWays ? QStringLiteral("±") + value : value;
    } else if (graded.outsideScope) {
      line.why = OutsideText(*graded.outsideScope, decimalSeparator);
    }
    lines.append(line);
  }
  return lines;
}

void ToleranceWords::AddToReport(const InspectionResult& result, char32_t decimalSeparator,
                                 ReportContent& content) {
  content.tolerancesHeading = Heading();
  content.tolerancesStandard = CodeLine(result);
  const QString backlash = BacklashLine(result, decimalSeparator);
  if (!backlash.isEmpty()) content.toleranceNotes.append(backlash);
  for (const ToleranceLine& line : Lines(result, decimalSeparator)) {
    const QString label = tr("%1 %2 (grade %3)").arg(line.name, line.symbol, line.grade);
    content.tolerances.append({label, line.value});
    if (!line.why.isEmpty()) content.toleranceNotes.append(label + QStringLiteral(": ") + line.why);
  }
}

QString ToleranceWords::OutsideText(const ToleranceFailure& failure, char32_t decimalSeparator) {
  const auto number = [decimalSeparator](double value) {
    return LimitString(value, decimalSeparator);
  };
  const QString value = number(failure.Value());
  const QString low = number(failure.Low());
  const QString high = number(failure.High());
  switch (failure.Problem()) {
    case ToleranceProblem::Diameter:
      return tr("The reference diameter %1 mm lies outside the standard's %2 to %3 mm.")
          .arg(value, low, high);
    case ToleranceProblem::Module:
      return tr("The normal module %1 mm lies outside the standard's %2 to %3 mm.")
          .arg(value, low, high);
    case ToleranceProblem::FaceWidth:
      return tr("The face width %1 mm lies outside the standard's %2 to %3 mm.")
          .arg(value, low, high);
    case ToleranceProblem::Teeth:
      return tr("The number of teeth %1 lies outside the standard's %2 to %3.")
          .arg(value, low, high);
    case ToleranceProblem::HelixAngle:
      return tr("The helix angle %1° lies beyond the standard's %2°.").arg(value, high);
    case ToleranceProblem::Grade:
    case ToleranceProblem::SectorPitches:
    case ToleranceProblem::ContactRatio:
      break;
  }
  return tr("Grade %1 lies outside the standard's %2 to %3.").arg(value, low, high);
}

}  // namespace overpin
