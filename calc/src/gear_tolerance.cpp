#include "calc/gear_tolerance.h"

#include <cmath>
#include <cstdlib>
#include <numbers>

#include "iso1328_1995.h"
#include "iso1328_2013.h"

namespace overpin {

ToleranceGear ToleranceGearOfGear(int teeth, double normalModule, double helixAngle,
                                  std::optional<double> faceWidth, double millimetresPerUnit) {
  ToleranceGear gear;
  gear.referenceDiameter = std::abs(teeth) * normalModule * millimetresPerUnit /
                           std::cos(helixAngle * std::numbers::pi / 180);
  gear.normalModule = normalModule * millimetresPerUnit;
  if (faceWidth) gear.faceWidth = *faceWidth * millimetresPerUnit;
  gear.teeth = std::abs(teeth);
  gear.helixAngle = std::fabs(helixAngle);
  return gear;
}

std::string_view GearToleranceKey(GearTolerance tolerance) {
  switch (tolerance) {
    case GearTolerance::SinglePitch:
      return "single_pitch";
    case GearTolerance::SectorPitch:
      return "sector_pitch";
    case GearTolerance::CumulativePitch:
      return "cumulative_pitch";
    case GearTolerance::TotalProfile:
      return "total_profile";
    case GearTolerance::ProfileForm:
      return "profile_form";
    case GearTolerance::ProfileSlope:
      return "profile_slope";
    case GearTolerance::TotalHelix:
      return "total_helix";
    case GearTolerance::HelixForm:
      return "helix_form";
    case GearTolerance::HelixSlope:
      return "helix_slope";
    case GearTolerance::TangentialCompositeTotal:
      return "tangential_composite_total";
    case GearTolerance::TangentialCompositeTooth:
      return "tangential_composite_tooth";
    case GearTolerance::Runout:
      return "runout";
    case GearTolerance::RadialCompositeTotal:
      return "radial_composite_total";
    case GearTolerance::RadialCompositeTooth:
      return "radial_composite_tooth";
  }
  return {};
}

std::string_view ToleranceProblemKey(ToleranceProblem problem) {
  switch (problem) {
    case ToleranceProblem::Grade:
      return "grade";
    case ToleranceProblem::Diameter:
      return "diameter";
    case ToleranceProblem::Module:
      return "module";
    case ToleranceProblem::FaceWidth:
      return "face_width";
    case ToleranceProblem::SectorPitches:
      return "sector_pitches";
    case ToleranceProblem::ContactRatio:
      return "contact_ratio";
    case ToleranceProblem::Teeth:
      return "teeth";
    case ToleranceProblem::HelixAngle:
      return "helix_angle";
  }
  return {};
}

const char* ToleranceFailure::what() const noexcept { return ToleranceProblemKey(problem_).data(); }

double RoundedTolerance(double micrometres) {
  if (micrometres > 10) return std::round(micrometres);
  if (micrometres >= 5) return std::round(micrometres * 2) / 2;
  return std::round(micrometres * 10) / 10;
}

bool EditionDefines(AccuracyEdition edition, GearTolerance tolerance) {
  return edition == AccuracyEdition::Iso1328_1995 || iso1328_2013::Defines(tolerance);
}

std::optional<double> GearToleranceValue(AccuracyEdition edition, GearTolerance tolerance,
                                         int grade, const ToleranceGear& gear) {
  if (!EditionDefines(edition, tolerance)) return std::nullopt;
  const double unrounded = edition == AccuracyEdition::Iso1328_1995
                               ? iso1328_1995::Tolerance(tolerance, grade, gear)
                               : iso1328_2013::Tolerance(tolerance, grade, gear);
  return RoundedTolerance(unrounded);
}

}  // namespace overpin
