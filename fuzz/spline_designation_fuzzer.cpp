// A spline designation is text a person types or a drawing carries:
// whatever it holds, reading it either gives a spline the standard
// designates or says why not.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "calc/spline_designation.h"
#include "property.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace overpin;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  try {
    const SplineDesignation spline = ReadSplineDesignation(text);
    const bool internal = spline.side == SplineSide::Internal;
    fuzz::Require(spline.teeth >= 2, "at least two teeth", fuzz::Quoted(text));
    fuzz::Require(spline.module > 0 && std::isfinite(spline.module), "a positive module",
                  fuzz::Quoted(text));
    fuzz::Require(
        spline.pressureAngle == 30 || spline.pressureAngle == 37.5 || spline.pressureAngle == 45,
        "an angle of the standard", fuzz::Quoted(text));
    fuzz::Require(spline.root == SplineRoot::Fillet || spline.pressureAngle == 30,
                  "a flat root only at 30°", fuzz::Quoted(text));
    fuzz::Require(spline.toleranceClass >= 4 && spline.toleranceClass <= 7, "a class 4 to 7",
                  fuzz::Quoted(text));
    fuzz::Require((spline.fit == SplineFit::H) == internal, "the fit of its side",
                  fuzz::Quoted(text));
  } catch (const SplineDesignationFailure&) {
  }
  return 0;
}
