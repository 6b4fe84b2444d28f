#pragma once

#include <QPixmap>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QWidget>
#include <optional>
#include <vector>

#include "calc/capability.h"

class QFontMetricsF;
class QPainter;

namespace overpin {

// The values a chart's vertical axis spans, low at the bottom.
struct ChartRange {
  double low = 0;
  double high = 1;
};

// What the rules say of one reading.
struct PointFlags {
  bool beyondControlLimits = false;
  bool runOfEight = false;
  bool movingRangeBeyond = false;     // the moving range that ends at this reading
  bool outsideDrawingLimits = false;  // judged rework or reject

  bool operator==(const PointFlags&) const = default;
};

// Where everything lands in the two plot rectangles. A y is absent when its
// line is not drawn (no control limits, no tolerance); a point is absent
// when its value is not finite. movingRanges[i] is the range ending at
// reading i, so movingRanges[0] is always absent.
struct ControlChartGeometry {
  std::vector<std::optional<QPointF>> points;
  std::vector<std::optional<QPointF>> movingRanges;
  std::optional<double> centreY;
  std::optional<double> uclY;
  std::optional<double> lclY;
  std::optional<double> lslY;
  std::optional<double> uslY;
  std::optional<double> mrCentreY;
  std::optional<double> mrUclY;
};

// The part of a range's span added above and below it, so no point or
// line sits on the plot's edge.
inline constexpr double kChartRangeMargin = 0.05;

// What the individuals and moving-range charts show of readings in time
// order, computed once: the figures (ComputeCapability), the value ranges,
// the flags; and, for any pair of plot rectangles, where each point and
// line goes. Painting only reads it.
//
// Positions: reading i of n sits at x = left + width (i + 0.5) / n in both
// plots; a value v at y = bottom - height (v - low) / (high - low) of its
// chart's range. A reading is judged against the printed limits of its own
// method, each rounded to four decimals, so its thickness may lie a hair
// beyond a thickness limit its verdict says it passed (or short of one it
// failed): such a point is drawn on that limit line, never on the side its
// verdict contradicts. Statistics use the thickness as it is. The individuals range spans every
// finite reading, the control limits and the tolerance limits; the moving-range range spans 0,
// every moving range and its UCL; each widened by kChartRangeMargin of its
// span on both sides (the moving range only upwards), or by
// max(0.001, |value| 1e-6) when the span is 0.
class ControlChartModel {
 public:
  ControlChartModel() = default;
  ControlChartModel(std::vector<CapabilityReading> readings, std::optional<ThicknessLimits> limits);

  const std::vector<CapabilityReading>& Readings() const { return readings_; }
  const std::optional<ThicknessLimits>& Limits() const { return limits_; }
  // Absent when the figures are not defined; Failure() says why.
  const std::optional<Capability>& Figures() const { return figures_; }
  const std::optional<CapabilityFailure>& Failure() const { return failure_; }
  // |x_i - x_(i-1)|, absent for the first reading and where either is not finite.
  const std::vector<std::optional<double>>& MovingRanges() const { return movingRanges_; }
  const std::vector<PointFlags>& Flags() const { return flags_; }
  ChartRange IndividualsRange() const { return individualsRange_; }
  ChartRange MovingRangeRange() const { return movingRangeRange_; }

  ControlChartGeometry Geometry(const QRectF& individualsPlot, const QRectF& movingRangePlot) const;

 private:
  std::vector<CapabilityReading> readings_;
  std::optional<ThicknessLimits> limits_;
  std::optional<Capability> figures_;
  std::optional<CapabilityFailure> failure_;
  std::vector<std::optional<double>> movingRanges_;
  std::vector<PointFlags> flags_;
  ChartRange individualsRange_;
  ChartRange movingRangeRange_;
};

// The words a chart is painted with, in the reader's language
// (ControlChartWidget::Words() gives the window's).
struct ControlChartWords {
  QString individualsTitle;  // "Actual tooth thickness"
  QString movingRangeTitle;  // "Moving range"
  QString centre;            // the centre line, "X̄"
  QString ucl;
  QString lcl;
  QString lsl;
  QString usl;
  QString mrCentre;  // "MR̄"
  QString noReadings;
  QString tooFewReadings;  // %1: the fewest readings control limits need
  QString notFinite;       // %1: the reading, from 1
  QString notComputed;     // a figure that does not exist, "—"
  QString beyondLegend;    // the marks' meanings
  QString runLegend;
  QString movingRangeLegend;
  QString outsideLimitsLegend;
  // Captions of n, mean, standard_deviation, cp, cpk, pp, ppk.
  QString n;
  QString mean;
  QString standardDeviation;
  QString cp;
  QString cpk;
  QString pp;
  QString ppk;
};

// The two plot rectangles PaintControlChart uses inside `rect` with the
// font of `metrics` (the painter's, on its device): room is kept for the titles, the lines' labels,
// the legend and the figures column at the right.
struct ControlChartPlots {
  QRectF individuals;
  QRectF movingRange;
};
ControlChartPlots ControlChartPlotsIn(const QFontMetricsF& metrics, const QRectF& rect,
                                      const ControlChartWords& words);

// Paints the individuals chart (tolerance limits LSL/USL, centre line,
// UCL/LCL, each labelled with its value to four decimals; the readings
// joined by a line; a reading beyond the control limits marked with a
// triangle, one in a run of 8 with a square), the moving-range chart below
// it (its centre and UCL; a range beyond its UCL marked with a triangle), a
// legend, and beside them n, X̄, s, Cp, Cpk, Pp, Ppk. Without figures the
// points are still drawn and the chart says why it has no limits. Numbers
// through ui/numbers with `decimalSeparator`; fonts from the painter, line
// widths scaled by the device's logical dpi / 96, so a PDF page looks like
// the screen.
void PaintControlChart(QPainter& painter, const QRectF& rect, const ControlChartModel& model,
                       const ControlChartWords& words, char32_t decimalSeparator = U'.');

// The chart as a widget, object name "control_chart". Its accessible
// description says n, X̄, the limits, the capability and which readings are
// flagged, so a screen reader gets the figures the picture shows.
class ControlChartWidget : public QWidget {
  Q_OBJECT

 public:
  explicit ControlChartWidget(QWidget* parent = nullptr);

  // Readings in time order, oldest first; computes the figures once.
  // `parts` names each reading (its part ID) where a screen reader hears
  // which readings are flagged; without them they are named by number.
  void SetReadings(std::vector<CapabilityReading> readings, std::optional<ThicknessLimits> limits,
                   std::vector<QString> parts = {});
  void SetDecimalSeparator(char32_t decimalSeparator);

  const ControlChartModel& Model() const { return model_; }
  // Where the points are at the widget's current size, as painted.
  ControlChartGeometry PlottedGeometry() const;
  // The accessible description.
  QString Summary() const;

  static ControlChartWords Words();

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void Describe();
  QString FlaggedText() const;
  // Paints the chart afresh at the next paint event.
  void Redraw();

  ControlChartModel model_;
  std::vector<QString> parts_;
  // The chart as last painted: a repaint for anything else (a caret
  // blinking over it, a tooltip) only copies it.
  QPixmap cache_;
  ControlChartWords words_;
  char32_t decimalSeparator_ = U'.';
};

}  // namespace overpin
