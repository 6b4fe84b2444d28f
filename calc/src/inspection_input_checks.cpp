#include "inspection_input_checks.h"

#include <cmath>
#include <cstdlib>
#include <limits>
#include <numbers>

#include "gear_model.h"

namespace overpin {
namespace {

using Field = InspectionField;
using Problem = InspectionProblem;

[[noreturn]] void Reject(Field field, Problem problem, std::optional<double> limit = {}) {
  throw InspectionFailure(field, problem, limit);
}

void RequireFinite(Field field, double value) {
  if (!std::isfinite(value)) Reject(field, Problem::NotFinite);
}

// Written as negated comparisons so that a NaN also counts as outside.
void RequireGreater(Field field, double value, double limit) {
  RequireFinite(field, value);
  if (!(value > limit)) Reject(field, Problem::MustBeGreater, limit);
}

void RequireAngleBetween(Field field, double value, double low, double high) {
  RequireGreater(field, value, low);
  if (!(value < high)) Reject(field, Problem::MustBeLess, high);
}

// tan alpha_n, for the thickness bounds (messages quote limits from it, so
// long double keeps them close to the exact bound).
long double TanPressure(const InspectionInput& input) {
  return std::tan(input.pressureAngle * std::numbers::pi_v<long double> / 180);
}

// The teeth are thick enough to exist and thin enough to leave a space on
// the reference circle: 0 < s_n < pi m_n, so |x| < pi / (4 tan alpha_n).
void RequireToothSpace(const InspectionInput& input) {
  RequireFinite(Field::Shift, input.shift);
  const double most =
      static_cast<double>(std::numbers::pi_v<long double> / (4 * TanPressure(input)));
  if (!(input.shift > -most)) Reject(Field::Shift, Problem::MustBeGreater, -most);
  if (!(input.shift < most)) Reject(Field::Shift, Problem::MustBeLess, most);
}

void RequireGear(const InspectionInput& input) {
  if (input.teeth == 0) Reject(Field::Teeth, Problem::ZeroTeeth);
  if (input.teeth == 1 || input.teeth == -1) Reject(Field::Teeth, Problem::MustBeAtLeast, 2);
  // The results count |z| teeth in 32 bits, where -z of the smallest value
  // does not fit.
  constexpr std::int32_t kFewestTeeth = std::numeric_limits<std::int32_t>::min();
  if (input.teeth == kFewestTeeth) Reject(Field::Teeth, Problem::MustBeGreater, kFewestTeeth);
  using namespace gear_model;
  RequireGreater(Field::Module, input.module, kLeastModule);
  RequireAngleBetween(Field::HelixAngle, input.helixAngle, -kHelixAngleBound, kHelixAngleBound);
  RequireAngleBetween(Field::PressureAngle, input.pressureAngle, kLeastPressureAngle,
                      kMostPressureAngle);
  RequireToothSpace(input);
}

void RequirePins(const InspectionInput& input) {
  if (input.pinDiameter) {
    RequireGreater(Field::PinDiameter, *input.pinDiameter, 0);
  }
  if (input.pins.empty()) return;
  if (input.pinDiameter) Reject(Field::Pins, Problem::Conflicting);
  if (input.pins.size() > kMaxPins) {
    Reject(Field::Pins, Problem::TooManyPins, static_cast<double>(kMaxPins));
  }
  for (const double pin : input.pins) {
    RequireGreater(Field::Pins, pin, 0);
  }
}

// A circle of the gear lies on the side of zero its teeth give.
void RequireSignOfTeeth(Field field, const std::optional<double>& diameter, std::int32_t teeth) {
  if (!diameter) return;
  RequireFinite(field, *diameter);
  if (!((teeth > 0 && *diameter > 0) || (teeth < 0 && *diameter < 0))) {
    Reject(field, Problem::OppositeSign);
  }
}

void RequireAllowances(const InspectionInput& input) {
  if (input.upperAllowance) RequireFinite(Field::UpperAllowance, *input.upperAllowance);
  if (input.lowerAllowance) RequireFinite(Field::LowerAllowance, *input.lowerAllowance);
  if (input.upperAllowance && !input.lowerAllowance) {
    Reject(Field::LowerAllowance, Problem::Missing);
  }
  if (input.lowerAllowance && !input.upperAllowance) {
    Reject(Field::UpperAllowance, Problem::Missing);
  }
  if (!input.upperAllowance) return;
  if (*input.upperAllowance < *input.lowerAllowance) {
    Reject(Field::UpperAllowance, Problem::UpperBelowLower, *input.lowerAllowance);
  }
  // The limits keep 0 < s_n + A < pi m_n, like the nominal teeth.
  const long double module = input.module;
  const long double thickness =
      gear_model::NormalToothThickness(module, input.shift, TanPressure(input));
  const double most = static_cast<double>(std::numbers::pi_v<long double> * module - thickness);
  const double least = static_cast<double>(-thickness);
  if (!(*input.upperAllowance < most)) Reject(Field::UpperAllowance, Problem::MustBeLess, most);
  if (!(*input.lowerAllowance > least)) {
    Reject(Field::LowerAllowance, Problem::MustBeGreater, least);
  }
}

}  // namespace

void RequireValidInspectionInput(const InspectionInput& input) {
  RequireGear(input);
  RequirePins(input);
  RequireSignOfTeeth(Field::TipDiameter, input.tipDiameter, input.teeth);
  RequireSignOfTeeth(Field::RootDiameter, input.rootDiameter, input.teeth);
  if (input.faceWidth) RequireGreater(Field::FaceWidth, *input.faceWidth, 0);
  RequireAllowances(input);
}

std::optional<InspectionFailure> SpanTeethProblem(const InspectionInput& input) {
  if (!input.spanTeeth) return std::nullopt;
  if (input.teeth < 0) return InspectionFailure(Field::SpanTeeth, Problem::NotForInternalGear);
  if (*input.spanTeeth < 1) return InspectionFailure(Field::SpanTeeth, Problem::MustBeAtLeast, 1);
  const double most = std::abs(static_cast<double>(input.teeth)) - 1;
  if (*input.spanTeeth > most) {
    return InspectionFailure(Field::SpanTeeth, Problem::MustBeAtMost, most);
  }
  return std::nullopt;
}

void RequireTipBeyondRoot(const InspectionInput& input, double tipDiameter, double rootDiameter) {
  if (tipDiameter > rootDiameter) return;
  if (input.tipDiameter) Reject(Field::TipDiameter, Problem::TipInsideRoot, rootDiameter);
  Reject(Field::RootDiameter, Problem::TipInsideRoot, tipDiameter);
}

}  // namespace overpin
