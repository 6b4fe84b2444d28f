#pragma once

#include <QString>
#include <optional>
#include <vector>

class QPainter;
class QRectF;

namespace overpin {

// One deviation read at the bench, part after part: what the lot report
// draws of runout and of cumulative pitch.
struct DeviationSeries {
  QString title;                    // "Runout Fr (mm)"
  std::vector<double> values;       // one per part, in time order
  std::vector<QString> parts;       // beside each value: its part ID
  std::vector<bool> rejected;       // beside each value: beyond its tolerance
  std::optional<double> tolerance;  // in the values' unit; none: not judged
  QString toleranceLabel;           // "Tolerance 0.0300", drawn on its line
  QString emptyText;                // said where no part has the value
};

// The series in `area`: its title above, the parts from left to right from
// zero up to the largest value or the tolerance, whichever is higher; the
// tolerance as a line; an accepted value as a dot, a rejected one as a
// triangle, so they are told apart without colour.
void PaintDeviationChart(QPainter& painter, const QRectF& area, const DeviationSeries& series,
                         char32_t decimalSeparator);

}  // namespace overpin
