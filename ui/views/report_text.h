#pragma once

#include <QPen>
#include <QString>
#include <Qt>

class QPainter;
class QRectF;

namespace overpin {

// How the reports write their text and rules, so the inspection report and
// the lot report look alike.

// The painter's font at `points`, bold or not, with ligatures off: a
// ligature would put "ﬁ" in the text where a reader searches "fi".
void SetReportFont(QPainter& painter, double points, bool bold);

// `text` in black in `cell`, centred vertically, cut short with an ellipsis
// when it is longer than the cell is wide.
void DrawReportCell(QPainter& painter, const QRectF& cell, const QString& text,
                    Qt::Alignment alignment);

// Table borders and signature lines: 0.75 pixel wide on a 96 dpi screen,
// so on paper as thin as a printed form's rules.
QPen ReportRulePen(const QPainter& painter);

}  // namespace overpin
