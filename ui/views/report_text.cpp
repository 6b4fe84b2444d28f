#include "report_text.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>
#include <QRectF>

namespace overpin {
namespace {

constexpr double kRuleWidthAt96Dpi = 0.75;

}  // namespace

void SetReportFont(QPainter& painter, double points, bool bold) {
  QFont font = painter.font();
  font.setPointSizeF(points);
  font.setBold(bold);
  font.setStyleStrategy(QFont::PreferNoShaping);
  painter.setFont(font);
}

void DrawReportCell(QPainter& painter, const QRectF& cell, const QString& text,
                    Qt::Alignment alignment) {
  // Measured on the device painted on: a PDF's resolution is not the
  // screen's, and text measured for the screen is cut where it fits.
  const QString shown = QFontMetricsF(painter.font(), painter.device())
                            .elidedText(text, Qt::ElideRight, cell.width());
  painter.setPen(Qt::black);
  painter.drawText(cell, static_cast<int>(alignment | Qt::AlignVCenter), shown);
}

QPen ReportRulePen(const QPainter& painter) {
  return QPen(Qt::black, kRuleWidthAt96Dpi * painter.device()->logicalDpiX() / 96.0);
}

}  // namespace overpin
