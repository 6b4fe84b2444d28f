#include "calc/inspection.h"

namespace overpin {

std::array<InspectionResultValue, kInspectionResultCount> InspectionResultValues(
    const InspectionResult& r) {
  std::optional<double> spanTeeth;
  if (r.spanTeeth) spanTeeth = *r.spanTeeth;
  return {{
      {"reference_diameter", r.referenceDiameter},
      {"base_diameter", r.baseDiameter},
      {"tip_diameter", r.tipDiameter},
      {"root_diameter", r.rootDiameter},
      {"tooth_thickness", r.toothThickness},
      {"tooth_thickness_max", r.toothThicknessMax},
      {"tooth_thickness_min", r.toothThicknessMin},
      {"pin_diameter", r.pinDiameter, ResultPrecision::AtLeastFourDecimals},
      {"ideal_pin_diameter", r.idealPinDiameter},
      {"measurement", r.measurement},
      {"measurement_max", r.measurementMax},
      {"measurement_min", r.measurementMin},
      {"pin_contact_diameter", r.pinContactDiameter},
      {"span_teeth", spanTeeth, ResultPrecision::Integer},
      {"span", r.span},
      {"span_max", r.spanMax},
      {"span_min", r.spanMin},
      {"span_contact_diameter", r.spanContactDiameter},
      {"chordal_thickness", r.chordalThickness},
      {"chordal_thickness_max", r.chordalThicknessMax},
      {"chordal_thickness_min", r.chordalThicknessMin},
      {"chordal_height", r.chordalHeight},
      {"constant_chord", r.constantChord},
      {"constant_chord_height", r.constantChordHeight},
  }};
}

}  // namespace overpin
