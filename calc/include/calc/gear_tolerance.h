#pragma once

// The tolerances of a gear's accuracy grade, in micrometres as the standard
// rounds them. Two editions of the system are known:
// - ISO 1328-1:1995 (= GB/T 10095.1-2008), grades 0 to 12, with runout
//   and the radial composite tolerances of ISO 1328-2:1997
//   (= GB/T 10095.2-2008; its composite ones for grades 4 to 12). Each
//   tolerance is a grade-5 formula evaluated at the geometric mean of the
//   range the diameter, module and face width fall in.
// - ISO 1328-1:2013 (= GB/T 10095.1-2022), flank tolerance classes 1 to
//   11, evaluated at the actual sizes; it defines pitch, profile and helix
//   tolerances here (its sector pitch, single-flank composite and runout are
//   left out).
// Outside an edition's scope a value is refused, never extrapolated.

#include <array>
#include <exception>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace overpin {

enum class AccuracyEdition {
  Iso1328_1995,  // grades by range, ISO 1328-1:1995 and ISO 1328-2:1997
  Iso1328_2013,  // flank tolerance classes, ISO 1328-1:2013
};

enum class GearTolerance {
  SinglePitch,               // f_pt (2013: f_pT)
  SectorPitch,               // F_pk over k pitches
  CumulativePitch,           // F_p (F_pT)
  TotalProfile,              // F_α (F_αT)
  ProfileForm,               // f_fα (f_fαT)
  ProfileSlope,              // f_Hα (f_HαT)
  TotalHelix,                // F_β (F_βT)
  HelixForm,                 // f_fβ (f_fβT)
  HelixSlope,                // f_Hβ (f_HβT)
  TangentialCompositeTotal,  // F_i'
  TangentialCompositeTooth,  // f_i'
  Runout,                    // F_r
  RadialCompositeTotal,      // F_i''
  RadialCompositeTooth,      // f_i''
};

inline constexpr std::size_t kGearToleranceCount = 14;

// Every tolerance in the order they are listed.
inline constexpr std::array<GearTolerance, kGearToleranceCount> kGearTolerances = {
    GearTolerance::SinglePitch,
    GearTolerance::SectorPitch,
    GearTolerance::CumulativePitch,
    GearTolerance::TotalProfile,
    GearTolerance::ProfileForm,
    GearTolerance::ProfileSlope,
    GearTolerance::TotalHelix,
    GearTolerance::HelixForm,
    GearTolerance::HelixSlope,
    GearTolerance::TangentialCompositeTotal,
    GearTolerance::TangentialCompositeTooth,
    GearTolerance::Runout,
    GearTolerance::RadialCompositeTotal,
    GearTolerance::RadialCompositeTooth,
};

// The characteristics a drawing grades, each with the symbols a drawing
// names it by (lower case, without '_' or spaces, Greek letters as Latin:
// "fp" for F_p, "fha" for f_Hα) and the tolerances the grade is for.
struct ToleranceCharacteristic {
  // "pitch", "profile", "helix", "tangential_composite", "runout",
  // "radial_composite".
  std::string_view key;
  std::array<std::string_view, 3> symbols;
  std::array<GearTolerance, 3> tolerances;
  std::size_t count = 0;  // of tolerances

  std::span<const GearTolerance> Tolerances() const { return {tolerances.data(), count}; }
};

inline constexpr std::array<ToleranceCharacteristic, 6> kToleranceCharacteristics = {{
    {"pitch",
     {"fp", "fpt", "fpk"},
     {GearTolerance::SinglePitch, GearTolerance::SectorPitch, GearTolerance::CumulativePitch},
     3},
    {"profile",
     {"fa", "ffa", "fha"},
     {GearTolerance::TotalProfile, GearTolerance::ProfileForm, GearTolerance::ProfileSlope},
     3},
    {"helix",
     {"fb", "ffb", "fhb"},
     {GearTolerance::TotalHelix, GearTolerance::HelixForm, GearTolerance::HelixSlope},
     3},
    {"tangential_composite",
     {"fi'"},
     {GearTolerance::TangentialCompositeTotal, GearTolerance::TangentialCompositeTooth},
     2},
    {"runout", {"fr"}, {GearTolerance::Runout}, 1},
    {"radial_composite",
     {"fi''"},
     {GearTolerance::RadialCompositeTotal, GearTolerance::RadialCompositeTooth},
     2},
}};

// "single_pitch", "sector_pitch", "cumulative_pitch", "total_profile",
// "profile_form", "profile_slope", "total_helix", "helix_form",
// "helix_slope", "tangential_composite_total",
// "tangential_composite_tooth", "runout", "radial_composite_total",
// "radial_composite_tooth".
std::string_view GearToleranceKey(GearTolerance tolerance);

// What the tolerances are computed from; lengths in millimetres.
struct ToleranceGear {
  double referenceDiameter = 0;        // d, its size (an internal gear's too)
  double normalModule = 0;             // m_n
  std::optional<double> faceWidth;     // b: the helix tolerances need it
  std::optional<int> sectorPitches;    // k: the sector pitch needs it
  std::optional<double> contactRatio;  // ε_γ: the tangential composite ones
  std::optional<int> teeth;            // z, its size: the 2013 scope
  std::optional<double> helixAngle;    // β, degrees: the 2013 scope
};

// The sizes a gear's tolerances are read at, in millimetres, from the
// gear's own: teeth (negative for an internal gear), normal module, helix
// angle in degrees and face width, its lengths `millimetresPerUnit` mm each
// (25.4 for a gear given in inches). The tables take sizes, not signs; the
// diameter is the unrounded |z| m_n / cos beta, so a gear on a range's limit
// falls in the range a handbook puts it in.
ToleranceGear ToleranceGearOfGear(int teeth, double normalModule, double helixAngle,
                                  std::optional<double> faceWidth, double millimetresPerUnit = 1);

// What lies outside the edition's scope, with the range it must lie in.
enum class ToleranceProblem {
  Grade,          // the grade or class
  Diameter,       // d
  Module,         // m_n
  FaceWidth,      // b
  SectorPitches,  // k
  ContactRatio,   // ε_γ
  Teeth,          // z
  HelixAngle,     // β
};

// "grade", "diameter", "module", "face_width", "sector_pitches",
// "contact_ratio", "teeth", "helix_angle".
std::string_view ToleranceProblemKey(ToleranceProblem problem);

// A tolerance the edition does not give for these values: `value` lies
// outside [low, high], or is not given (NaN).
class ToleranceFailure : public std::exception {
 public:
  ToleranceFailure(GearTolerance tolerance, ToleranceProblem problem, double value, double low,
                   double high) noexcept
      : tolerance_(tolerance), problem_(problem), value_(value), low_(low), high_(high) {}

  GearTolerance Tolerance() const noexcept { return tolerance_; }
  ToleranceProblem Problem() const noexcept { return problem_; }
  double Value() const noexcept { return value_; }
  double Low() const noexcept { return low_; }
  double High() const noexcept { return high_; }
  const char* what() const noexcept override;

 private:
  GearTolerance tolerance_;
  ToleranceProblem problem_;
  double value_;
  double low_;
  double high_;
};

// A computed value rounded as the standard rounds its tables: above 10 µm
// to whole micrometres, from 5 to 10 µm to 0.5 µm, below 5 µm to 0.1 µm.
double RoundedTolerance(double micrometres);

// Whether the edition defines the tolerance at all (2013: pitch, profile
// and helix only).
bool EditionDefines(AccuracyEdition edition, GearTolerance tolerance);

// The tolerance at `grade` in micrometres, rounded; none where the edition
// does not define it. Throws ToleranceFailure outside the edition's scope,
// or where a value it needs is not given (the value it names is then NaN).
std::optional<double> GearToleranceValue(AccuracyEdition edition, GearTolerance tolerance,
                                         int grade, const ToleranceGear& gear);

}  // namespace overpin
