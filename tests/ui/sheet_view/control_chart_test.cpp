// The control chart's model: where each reading and line lands, which
// readings are flagged, and what is drawn without limits, against values
// worked out by hand below; and the widget paints its marks where its
// model says.

#include "control_chart.h"

#include <QImage>
#include <QPainter>
#include <QTest>
#include <cmath>
#include <limits>
#include <optional>
#include <vector>

using overpin::CapabilityReading;
using overpin::ControlChartModel;
using overpin::ControlChartWidget;
using overpin::PointFlags;
using overpin::ThicknessLimits;

namespace {

std::vector<CapabilityReading> ReadingsOf(const std::vector<double>& thicknesses) {
  std::vector<CapabilityReading> readings;
  for (const double thickness : thicknesses) readings.push_back({thickness, std::nullopt});
  return readings;
}

constexpr double kTolerance = 1e-9;

void ExpectNear(const std::optional<double>& actual, double expected, const char* what) {
  QVERIFY2(actual.has_value(), what);
  QVERIFY2(std::abs(*actual - expected) < kTolerance,
           qPrintable(QStringLiteral("%1: %2, expected %3")
                          .arg(QLatin1String(what))
                          .arg(*actual, 0, 'g', 17)
                          .arg(expected, 0, 'g', 17)));
}

void ExpectPoint(const std::optional<QPointF>& actual, QPointF expected, const char* what) {
  QVERIFY2(actual.has_value(), what);
  ExpectNear(actual->x(), expected.x(), what);
  ExpectNear(actual->y(), expected.y(), what);
}

// Ten readings: 5.50 and 5.51 in turn, then 5.60.
// Moving ranges 0.01 (eight times) and 0.10: MR = 0.18 / 9 = 0.02.
// X = (5 * 5.50 + 4 * 5.51 + 5.60) / 10 = 5.514.
// UCL = 5.514 + 2.66 * 0.02 = 5.5672, LCL = 5.4608; MR UCL = 3.267 * 0.02 = 0.06534.
// Readings 1 to 9 lie below 5.514, so readings 8 and 9 end a run of 8;
// reading 10 lies above UCL and its range 0.10 above the MR UCL.
const std::vector<double> kShiftedSeries = {5.50, 5.51, 5.50, 5.51, 5.50,
                                            5.51, 5.50, 5.51, 5.50, 5.60};

}  // namespace

class ControlChartTest : public QObject {
  Q_OBJECT

 private slots:
  // Five readings 5.50, 5.52, 5.51, 5.53, 5.49 with limits 5.48 / 5.54.
  // X = 27.55 / 5 = 5.51; moving ranges 0.02, 0.01, 0.02, 0.04, MR = 0.0225;
  // UCL = 5.51 + 2.66 * 0.0225 = 5.56985, LCL = 5.45015;
  // MR UCL = 3.267 * 0.0225 = 0.0735075.
  // Individuals range: 5.45015 .. 5.56985, span 0.1197, widened by
  // 0.005985 to 5.444165 .. 5.575835 (0.13167). In a plot 263.34 high from
  // y = 20 that is 2000 px per mm: y = 283.34 - 2000 (v - 5.444165).
  // Moving ranges: 0 .. 0.0735075, widened upwards by 0.003675375 to
  // 0.077182875; in a plot that high from y = 300, y = 377.182875 - 1000 v.
  // x of reading i (from 0) in a 500 wide plot from x = 10: 10 + 100 (i + 0.5).
  void PlacesPointsAndLinesWhereTheHandDerivationDoes() {
    const ControlChartModel model(ReadingsOf({5.50, 5.52, 5.51, 5.53, 5.49}),
                                  ThicknessLimits{5.48, 5.54});
    const overpin::ControlChartGeometry geometry =
        model.Geometry(QRectF(10, 20, 500, 263.34), QRectF(10, 300, 500, 77.182875));

    ExpectNear(geometry.centreY, 151.67, "centre");
    ExpectNear(geometry.uclY, 31.97, "UCL");
    ExpectNear(geometry.lclY, 271.37, "LCL");
    ExpectNear(geometry.lslY, 211.67, "LSL");
    ExpectNear(geometry.uslY, 91.67, "USL");
    ExpectPoint(geometry.points[3], QPointF(360, 111.67), "reading 4 (5.53)");
    ExpectPoint(geometry.points[0], QPointF(60, 171.67), "reading 1 (5.50)");
    ExpectNear(geometry.mrCentreY, 354.682875, "MR centre");
    ExpectNear(geometry.mrUclY, 303.675375, "MR UCL");
    ExpectPoint(geometry.movingRanges[3], QPointF(360, 357.182875), "moving range 0.02");
    QVERIFY(!geometry.movingRanges[0].has_value());
    for (const PointFlags& flags : model.Flags()) QCOMPARE(flags, PointFlags{});
  }

  void FlagsReadingsBeyondTheLimitsAndInARunOfEight() {
    const ControlChartModel model(ReadingsOf(kShiftedSeries), std::nullopt);
    QVERIFY(model.Figures().has_value());
    ExpectNear(model.Figures()->ucl, 5.5672, "UCL");
    ExpectNear(model.Figures()->mrUcl, 0.06534, "MR UCL");

    std::vector<PointFlags> expected(10);
    expected[7].runOfEight = true;
    expected[8].runOfEight = true;
    expected[9].beyondControlLimits = true;
    expected[9].movingRangeBeyond = true;
    QCOMPARE(model.Flags(), expected);
  }

  // One reading of 5.5 with limits 5.48 / 5.54: the range is the limits'
  // 0.06 widened by 0.003 to 5.477 .. 5.543; in a plot 66 high, 1000 px per
  // mm, the reading sits at y = 66 - 23 = 43, in the middle of the width.
  void DrawsAFewReadingsWithoutControlLimits() {
    const ControlChartModel model(ReadingsOf({5.5}), ThicknessLimits{5.48, 5.54});
    QVERIFY(!model.Figures().has_value());
    QVERIFY(model.Failure().has_value());
    QCOMPARE(model.Failure()->Problem(), overpin::CapabilityProblem::TooFewReadings);
    const overpin::ControlChartGeometry geometry =
        model.Geometry(QRectF(0, 0, 100, 66), QRectF(0, 80, 100, 20));
    ExpectPoint(geometry.points[0], QPointF(50, 43), "the reading");
    ExpectNear(geometry.lslY, 66 - 3, "LSL");
    QVERIFY(!geometry.centreY && !geometry.uclY && !geometry.lclY && !geometry.mrUclY);

    ControlChartWidget widget;
    widget.SetReadings(ReadingsOf({5.5}), ThicknessLimits{5.48, 5.54});
    QVERIFY2(widget.Summary().contains(QStringLiteral("at least 2 readings")),
             qPrintable(widget.Summary()));
  }

  // The widget paints its flagged reading where PlottedGeometry puts it, and
  // tells a screen reader the figures (from the derivation above).
  void WidgetPaintsWhereItsModelSays() {
    ControlChartWidget widget;
    widget.resize(800, 450);
    std::vector<QString> parts;
    for (int part = 1; part <= 10; ++part) parts.push_back(QStringLiteral("P-%1").arg(part));
    widget.SetReadings(ReadingsOf(kShiftedSeries), ThicknessLimits{5.45, 5.58}, parts);
    QCOMPARE(widget.objectName(), QStringLiteral("control_chart"));

    const QImage image = widget.grab().toImage();
    const std::optional<QPointF> beyond = widget.PlottedGeometry().points[9];
    QVERIFY(beyond.has_value());
    const qreal ratio = image.devicePixelRatio();
    const QColor mark = image.pixelColor((*beyond * ratio).toPoint());
    QVERIFY2(mark.red() > 150 && mark.green() < 80 && mark.blue() < 80, qPrintable(mark.name()));
    if (const QByteArray path = qgetenv("OVERPIN_CONTROL_CHART_PNG"); !path.isEmpty()) {
      QVERIFY(image.save(QString::fromLocal8Bit(path)));
    }

    const QString summary = widget.accessibleDescription();
    for (const QString& expected :
         {QStringLiteral("readings: 10"), QStringLiteral("X̄ 5.5140"), QStringLiteral("UCL 5.5672"),
          QStringLiteral("LCL 5.4608"), QStringLiteral("LSL 5.4500"), QStringLiteral("USL 5.5800"),
          QStringLiteral("flagged readings: 8 (part P-8), 9 (part P-9), 10 (part P-10)")}) {
      QVERIFY2(summary.contains(expected), qPrintable(summary));
    }
  }

  // A reading is judged against its own method's printed limits, so its
  // thickness may lie a hair beyond the thickness limit it passed, or short
  // of the one it failed. Seen: an accepted reading drawn above USL. It is
  // drawn on the line instead; rework and reject are flagged.
  void DrawsEachReadingOnTheSideOfItsVerdict() {
    using overpin::Verdict;
    const std::vector<CapabilityReading> readings = {
        {5.50, Verdict::Accept},    {5.54004, Verdict::Accept}, {5.53998, Verdict::Rework},
        {5.48002, Verdict::Reject}, {5.47996, Verdict::Accept}, {5.55, Verdict::Rework}};
    const ControlChartModel model(readings, ThicknessLimits{5.48, 5.54});
    const overpin::ControlChartGeometry geometry =
        model.Geometry(QRectF(0, 0, 600, 300), QRectF(0, 320, 600, 60));
    const double usl = *geometry.uslY;
    const double lsl = *geometry.lslY;
    ExpectNear(geometry.points[1]->y(), usl, "accepted a hair above USL");
    ExpectNear(geometry.points[2]->y(), usl, "rework a hair below USL");
    ExpectNear(geometry.points[3]->y(), lsl, "reject a hair above LSL");
    ExpectNear(geometry.points[4]->y(), lsl, "accepted a hair below LSL");
    QVERIFY(geometry.points[0]->y() > usl && geometry.points[0]->y() < lsl);
    QVERIFY(geometry.points[5]->y() < usl);
    // The statistics keep the thickness as it is.
    ExpectNear(model.Figures()->maximum, 5.55, "maximum");
    ExpectNear(model.Figures()->minimum, 5.47996, "minimum");
    const std::vector<bool> outside = {false, false, true, true, false, true};
    for (std::size_t index = 0; index < readings.size(); ++index) {
      QCOMPARE(model.Flags()[index].outsideDrawingLimits, bool(outside[index]));
    }
  }

  // Seen at 1x: the dots vanished from 19 readings on. Thirty readings in a
  // narrow chart still each get a dot; a screen reader hears s and MR too.
  void KeepsADotForEveryReadingOfANarrowChart() {
    std::vector<double> thicknesses;
    for (int index = 0; index < 30; ++index) thicknesses.push_back(index % 2 ? 5.52 : 5.50);
    ControlChartWidget widget;
    widget.resize(420, 300);
    widget.SetReadings(ReadingsOf(thicknesses), ThicknessLimits{5.45, 5.58});
    const QImage image = widget.grab().toImage();
    const qreal ratio = image.devicePixelRatio();
    int dotted = 0;
    for (const std::optional<QPointF>& point : widget.PlottedGeometry().points) {
      const QColor colour = image.pixelColor((*point * ratio).toPoint());
      if (colour.blue() > colour.red() + 60) ++dotted;
    }
    QCOMPARE(dotted, 30);
    // s of 15 times 5.50 and 15 times 5.52: 0.01 sqrt(30 / 29) = 0.010171;
    // every moving range 0.02.
    QVERIFY2(widget.accessibleDescription().contains(QStringLiteral("s 0.0102, MR̄ 0.0200")),
             qPrintable(widget.accessibleDescription()));
  }

  // Nothing to draw, or a value that is not finite: no crash, no point
  // placed off the chart.
  void StandsEmptyAndNonFiniteReadings() {
    const ControlChartModel empty;
    QVERIFY(empty.Geometry(QRectF(0, 0, 10, 10), QRectF(0, 10, 10, 10)).points.empty());
    const ControlChartModel model(ReadingsOf({5.5, std::numeric_limits<double>::quiet_NaN(), 5.6}),
                                  std::nullopt);
    QCOMPARE(model.Failure()->Problem(), overpin::CapabilityProblem::NotFinite);
    const overpin::ControlChartGeometry geometry =
        model.Geometry(QRectF(0, 0, 90, 10), QRectF(0, 10, 90, 10));
    QVERIFY(geometry.points[0] && !geometry.points[1] && geometry.points[2]);
    QVERIFY(!geometry.movingRanges[1] && !geometry.movingRanges[2]);
    QImage image(400, 300, QImage::Format_ARGB32);
    QPainter painter(&image);
    overpin::PaintControlChart(painter, QRectF(image.rect()), model, ControlChartWidget::Words());
  }
};

QTEST_MAIN(ControlChartTest)
#include "control_chart_test.moc"
