#include "deviation_chart.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPolygonF>
#include <QRectF>
#include <algorithm>
#include <cmath>

#include "number_strings.h"
#include "report_text.h"

namespace overpin {
namespace {

void Marker(QPainter& painter, QPointF at, bool rejected, double size) {
  if (rejected) {
    painter.setBrush(Qt::red);
    painter.drawPolygon(QPolygonF{at + QPointF(0, -size), at + QPointF(size, size * 0.8),
                                  at + QPointF(-size, size * 0.8)});
  } else {
    painter.setBrush(Qt::black);
    painter.drawEllipse(at, size * 0.6, size * 0.6);
  }
}

}  // namespace

void PaintDeviationChart(QPainter& painter, const QRectF& area, const DeviationSeries& series,
                         char32_t decimalSeparator) {
  painter.save();
  const QFontMetricsF metrics(painter.font(), painter.device());
  const double line = metrics.height();
  DrawReportCell(painter, QRectF(area.left(), area.top(), area.width(), line), series.title,
                 Qt::AlignLeft);
  const double axisWidth = metrics.horizontalAdvance(QStringLiteral("0.00000"));
  const QRectF plot(area.left() + axisWidth, area.top() + line * 1.3,
                    area.width() - axisWidth - line, area.height() - line * 2.8);
  const QPen rule = ReportRulePen(painter);
  painter.setPen(rule);
  painter.setBrush(Qt::NoBrush);
  painter.drawRect(plot);
  if (series.values.empty()) {
    DrawReportCell(painter, plot, series.emptyText, Qt::AlignCenter);
    painter.restore();
    return;
  }
  double top = *std::max_element(series.values.begin(), series.values.end());
  if (series.tolerance) top = std::max(top, *series.tolerance);
  top = top > 0 ? top * 1.15 : 1;
  const auto y = [&](double value) { return plot.bottom() - value / top * plot.height(); };
  DrawReportCell(painter, QRectF(area.left(), plot.bottom() - line / 2, axisWidth * 0.9, line),
                 QStringLiteral("0"), Qt::AlignRight);
  if (series.tolerance) {
    QPen limit(Qt::red, rule.widthF() * 1.5);
    painter.setPen(limit);
    const double at = y(*series.tolerance);
    painter.drawLine(QPointF(plot.left(), at), QPointF(plot.right(), at));
    DrawReportCell(painter, QRectF(area.left(), at - line / 2, axisWidth * 0.9, line),
                   LengthString(*series.tolerance, decimalSeparator), Qt::AlignRight);
    DrawReportCell(painter, QRectF(plot.left() + line * 0.3, at - line * 1.1, plot.width(), line),
                   series.toleranceLabel, Qt::AlignLeft);
  }
  const auto count = static_cast<double>(series.values.size());
  const double step = plot.width() / count;
  // Part IDs under their points, as many as fit side by side.
  double widest = 0;
  for (const QString& part : series.parts)
    widest = std::max(widest, metrics.horizontalAdvance(part));
  const auto every = static_cast<std::size_t>(std::ceil((widest + line) / step));
  for (std::size_t i = 0; i < series.values.size(); ++i) {
    const double x = plot.left() + step * (static_cast<double>(i) + 0.5);
    painter.setPen(QPen(Qt::black, rule.widthF()));
    Marker(painter, QPointF(x, y(series.values[i])),
           i < series.rejected.size() && series.rejected[i], line * 0.3);
    if (i < series.parts.size() && every > 0 && i % every == 0) {
      const double width = step * static_cast<double>(every);
      DrawReportCell(painter, QRectF(x - width / 2, plot.bottom(), width, line), series.parts[i],
                     Qt::AlignHCenter);
    }
  }
  painter.restore();
}

}  // namespace overpin
