#include "bench_plots.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <numbers>
#include <numeric>

namespace overpin {
namespace {

constexpr int kPlotSize = 130;

// The point at `radius` from `centre` at `angle`, counter-clockwise from
// the right as a drawing reads angles (the screen's y grows downwards).
QPointF Polar(QPointF centre, double radius, double angle) {
  return centre + QPointF(radius * std::cos(angle), -radius * std::sin(angle));
}

// The plots are figures to a screen reader: a chart, named and described
// by whoever shows it, rather than an empty client area.
QAccessibleInterface* FigureOf(const QString& className, QObject* object) {
  if (!object || !object->isWidgetType()) return nullptr;
  if (className != QLatin1String(RunoutPlot::staticMetaObject.className()) &&
      className != QLatin1String(PitchPlot::staticMetaObject.className())) {
    return nullptr;
  }
  return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Chart);
}

void AnnounceAsFigures() {
  static const bool installed = [] {
    QAccessible::installFactory(FigureOf);
    return true;
  }();
  (void)installed;
}

double SpaceAngle(std::size_t space, std::size_t teeth) {
  return 2 * std::numbers::pi * static_cast<double>(space) / static_cast<double>(teeth);
}

}  // namespace

RunoutPlot::RunoutPlot(QWidget* parent) : QWidget(parent) {
  AnnounceAsFigures();
  setObjectName(QStringLiteral("runout_plot"));
  setFixedSize(kPlotSize, kPlotSize);
}

QSize RunoutPlot::sizeHint() const { return {kPlotSize, kPlotSize}; }

void RunoutPlot::SetRunout(std::vector<double> readings,
                           std::optional<RunoutEvaluation> evaluation) {
  readings_ = std::move(readings);
  evaluation_ = evaluation;
  update();
}

void RunoutPlot::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  const QRectF area = QRectF(rect()).adjusted(4, 4, -4, -4);
  const QPointF centre = area.center();
  const double size = std::min(area.width(), area.height());
  const double base = size * 0.32;
  const QPen axis(palette().color(QPalette::Mid), 1);
  painter.setPen(axis);
  painter.drawEllipse(centre, base, base);
  painter.drawLine(Polar(centre, base * 1.45, 0), Polar(centre, base * 1.45, std::numbers::pi));
  painter.drawLine(Polar(centre, base * 1.45, std::numbers::pi / 2),
                   Polar(centre, base * 1.45, -std::numbers::pi / 2));
  if (!evaluation_ || readings_.size() < 2) return;

  const std::size_t teeth = readings_.size();
  const double mean =
      std::accumulate(readings_.begin(), readings_.end(), 0.0) / static_cast<double>(teeth);
  // A runout of zero is drawn as the mean's circle.
  const double scale = evaluation_->runout > 0 ? size * 0.2 / evaluation_->runout : 0;
  QPolygonF outline;
  for (std::size_t k = 1; k <= teeth; ++k) {
    outline << Polar(centre, base + (readings_[k - 1] - mean) * scale, SpaceAngle(k, teeth));
  }
  painter.setPen(QPen(palette().color(QPalette::Text), 1.5));
  painter.drawPolygon(outline);

  QPen harmonic(palette().color(QPalette::Highlight), 1.5, Qt::DashLine);
  painter.setPen(harmonic);
  painter.drawEllipse(
      Polar(centre, evaluation_->eccentricity * scale, evaluation_->eccentricityAngle), base, base);

  painter.setPen(Qt::NoPen);
  painter.setBrush(palette().color(QPalette::Highlight));
  painter.drawEllipse(outline[static_cast<int>(evaluation_->highestSpace - 1)], 3.5, 3.5);

  painter.setPen(palette().color(QPalette::Text));
  const QPointF first = Polar(centre, base * 1.3, SpaceAngle(1, teeth));
  painter.drawText(QRectF(first.x() - 12, first.y() - 8, 24, 16), Qt::AlignCenter,
                   QStringLiteral("1"));
}

PitchPlot::PitchPlot(QWidget* parent) : QWidget(parent) {
  AnnounceAsFigures();
  setObjectName(QStringLiteral("pitch_plot"));
  setFixedSize(kPlotSize * 3 / 2, kPlotSize);
}

QSize PitchPlot::sizeHint() const { return {kPlotSize * 3 / 2, kPlotSize}; }

void PitchPlot::SetPitch(std::optional<PitchEvaluation> evaluation) {
  evaluation_ = std::move(evaluation);
  update();
}

void PitchPlot::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  const QRectF area = QRectF(rect()).adjusted(8, 8, -8, -8);
  const QPen axis(palette().color(QPalette::Mid), 1);
  painter.setPen(axis);
  painter.drawRect(area);
  const double zero = area.center().y();
  painter.drawLine(QPointF(area.left(), zero), QPointF(area.right(), zero));
  if (!evaluation_ || evaluation_->cumulativeDeviations.empty()) return;

  const std::vector<double>& values = evaluation_->cumulativeDeviations;
  const auto [lowest, highest] = std::minmax_element(values.begin(), values.end());
  const double reach = std::max(std::fabs(*lowest), std::fabs(*highest));
  const double scale = reach > 0 ? area.height() * 0.45 / reach : 0;
  const double step = values.size() > 1 ? area.width() / static_cast<double>(values.size() - 1) : 0;
  QPolygonF line;
  for (std::size_t i = 0; i < values.size(); ++i) {
    line << QPointF(area.left() + step * static_cast<double>(i), zero - values[i] * scale);
  }
  painter.setPen(QPen(palette().color(QPalette::Highlight), 1, Qt::DashLine));
  for (const double bound : {*lowest, *highest}) {
    painter.drawLine(QPointF(area.left(), zero - bound * scale),
                     QPointF(area.right(), zero - bound * scale));
  }
  painter.setPen(QPen(palette().color(QPalette::Text), 1.5));
  painter.drawPolyline(line);
  painter.setBrush(palette().color(QPalette::Text));
  for (const QPointF& point : line) painter.drawEllipse(point, 2, 2);
}

}  // namespace overpin
