#pragma once

// The outline of one tooth for a picture of the gear: the library's own
// flank (FlankAngleAt) sampled from the root circle to the tip circle, so a
// drawing shows the very involute the measurements are computed on and
// computes no gear geometry of its own.

#include <vector>

#include "calc/inspection.h"

namespace overpin {

// A point of a tooth's flank: its radius and half the angle the tooth takes
// up there; the tooth's two flanks lie at -+ toothHalfAngle from its centre
// line.
struct ToothFlankPoint {
  double radius = 0;
  double toothHalfAngle = 0;
};

// One flank of a tooth of `geometry`, from the root circle to the tip circle
// (ascending radii on an external gear, descending on an internal one):
//   - a root or tip circle inside the base circle gets one point there at
//     toothHalfAngleAtBase, a radial line standing for the fillet;
//   - from the base circle (or the inner of root and tip, if beyond it) the
//     involute in `samples` equal steps of radius, pi / |z| - FlankAngleAt;
//   - an external tooth that comes to a point inside its tip circle ends at
//     the point (half-angle 0), and an internal gear's tooth space that
//     closes inside its root circle starts there (half-angle pi / |z|),
//     found by bisection on the flank.
// Half-angles are kept within [0, pi / |z|]. `samples` below 1 counts as 1.
// Nothing is checked: the geometry must have teeth and finite, positive radii.
//
// Example: z 20, m 2, alpha 20 deg, x 0 (r_b 18.7939, r_f 17.5, r_a 22),
// where s_b / d_b = pi / 40 + inv 20 deg = 0.093444: (17.5, 0.093444),
// (18.7939, 0.093444), ..., (22, 0.031585), the last 0.093444 - inv 31.32 deg.
std::vector<ToothFlankPoint> ToothFlankProfile(const InspectionGeometry& geometry, int samples);

}  // namespace overpin
