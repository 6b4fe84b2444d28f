#pragma once

#include <cstdint>

namespace overpin {

// One calculation's values. Lengths share one unit of the user's choosing;
// angles are in degrees. Nothing is range-checked: values without a defined
// result fail in the arithmetic instead.
struct GearInput {
  std::int32_t teeth = 0;    // z; negative is allowed and odd/even as usual
  double module = 0;         // normal module m_n
  double helixAngle = 0;     // beta, 0 for a spur gear
  double pressureAngle = 0;  // normal pressure angle alpha_n
  double shift = 0;          // profile shift coefficient x
  double pinDiameter = 0;    // d_p of the pins or balls
};

// The measurement over pins (over balls in one transverse plane for a
// helical gear), rounded to four decimals with ties to even.
//
// The inverse involute is solved by a fixed five passes of a fixed-point
// iteration from a fixed start value; the steps run in a fixed order, so
// both the digits and the kind of failure for a bad input are reproducible.
// Every step is checked as it runs and the first failing one throws
// CalcFailure with kind EZeroDivide, EInvalidOp or EOverflow.
//
// Works in round-to-nearest whatever the caller's rounding mode, and leaves
// the caller's floating-point environment (flags and mode) as it found it.
// Pure: safe to call from several threads at once.
double OverPinMeasurement(const GearInput& gear);

}  // namespace overpin
