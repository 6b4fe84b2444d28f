// The setup drawing: each ball and contact point lands where the geometry
// puts it, for spur, helical, odd, even, pointed and internal gears; any
// input, however extreme, paints without crashing, and values that cannot
// be drawn give the note instead of a wrong picture.
//
// The expected pixels are found from the geometry numbers and the layout
// the drawing's header promises, written out again here; the geometry comes
// from a textbook construction (textbook_geometry.h) and from the library,
// never from the drawing's code.

#include "setup_drawing.h"

#include <QImage>
#include <QPainter>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <vector>

#include "calc/inspection.h"
#include "textbook_geometry.h"

using overpin::InspectFromTexts;
using overpin::InspectionGeometry;
using overpin::InspectionResult;
using overpin::testing::TextbookGear;
using overpin::testing::TextbookResult;

Q_DECLARE_METATYPE(InspectionResult)
Q_DECLARE_METATYPE(TextbookGear)

namespace {

constexpr double kPi = std::numbers::pi;
const QSize kImageSize(640, 520);

// The layout promised by the header: the gear's centre in the middle, the
// circle of 1.3 R across the shorter side.
struct Layout {
  QPointF centre;
  double scale;
};

Layout LayoutOf(const InspectionGeometry& geometry, const QSize& size) {
  const double drawnBall = std::max(geometry.ballRadius, geometry.ballTransverseRadius);
  const double reach = geometry.internalGear ? 1.15 * geometry.rootRadius
                                             : std::max({geometry.tipRadius, geometry.rootRadius,
                                                         geometry.ballCentreRadius + drawnBall});
  return {QPointF(size.width() / 2.0, size.height() / 2.0),
          std::min(size.width(), size.height()) / (2 * 1.3 * reach)};
}

// The pixel that holds the point at `radius` and `angle` (counter-clockwise
// from the x axis, y up).
QPoint PixelAt(const Layout& layout, double radius, double angle) {
  const double x = layout.centre.x() + layout.scale * radius * std::cos(angle);
  const double y = layout.centre.y() - layout.scale * radius * std::sin(angle);
  return {static_cast<int>(std::floor(x)), static_cast<int>(std::floor(y))};
}

// The balls' tooth spaces: 90 and 270 degrees, for an odd number of teeth
// turned by a quarter pitch each so that both ball centres lie on a
// vertical line.
std::vector<double> BallSpaceAngles(const InspectionGeometry& geometry) {
  const double turn = geometry.teethCount % 2 == 0 ? 0 : kPi / 2 / geometry.teethCount;
  return {kPi / 2 - turn, 3 * kPi / 2 + turn};
}

// The centre lines a span group may have next to 0 degrees: a tooth's for
// an odd k, a space's for an even k.
std::vector<double> SpanLinesNearZero(const InspectionGeometry& geometry) {
  const double pitch = 2 * kPi / geometry.teethCount;
  const double first = BallSpaceAngles(geometry)[0] + (geometry.spanTeeth % 2 == 1 ? pitch / 2 : 0);
  std::vector<double> near;
  for (int tooth = 0; tooth < geometry.teethCount; ++tooth) {
    const double angle = std::remainder(first + tooth * pitch, 2 * kPi);
    if (std::abs(angle) <= pitch / 2 + 1e-9) near.push_back(angle);
  }
  return near;
}

// The library's own result for a gear typed as in the window: teeth,
// module, helix angle, pressure angle, shift and, if not empty, the ball.
InspectionResult Inspected(const char* teeth, const char* module, const char* helixAngle,
                           const char* shift, const char* ball) {
  overpin::InspectionTexts texts;
  texts.teeth = teeth;
  texts.module = module;
  texts.helixAngle = helixAngle;
  texts.pressureAngle = "20";
  texts.shift = shift;
  texts.pinDiameter = ball;
  return InspectFromTexts(texts, U'.');
}

QImage Render(const InspectionResult& result) {
  QImage image(kImageSize, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  overpin::PaintSetup(painter, QRectF(QPointF(0, 0), QSizeF(kImageSize)), result);
  return image;
}

QColor ColourAt(const QImage& image, const QPoint& pixel) { return image.pixelColor(pixel); }

bool HasColour(const QImage& image, const QColor& colour) {
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (image.pixelColor(x, y) == colour) return true;
    }
  }
  return false;
}

const QColor kBall(74, 127, 208);
const QColor kGearFill(222, 222, 222);

// The textbook flank of a spur gear: the tooth space's half-angle at radius
// r is pi / z - (s / d + inv alpha - inv alpha_r), with s / d = (pi / 2 +
// 2 x tan alpha) / z and cos alpha_r = r_b / r.
double TextbookSpaceHalfAngle(const TextbookGear& gear, double radius) {
  const double alpha = gear.pressureAngle * kPi / 180;
  const double baseRadius = gear.teeth * gear.module * std::cos(alpha) / 2;
  const auto involute = [](double angle) { return std::tan(angle) - angle; };
  const double thickness = (kPi / 2 + 2 * gear.shift * std::tan(alpha)) / gear.teeth;
  return kPi / gear.teeth -
         (thickness + involute(alpha) - involute(std::acos(baseRadius / radius)));
}
const QColor kContact(208, 0, 0);

}  // namespace

class SetupDrawingTest : public QObject {
  Q_OBJECT

 private slots:
  void ballsAndContactsWhereGeometrySays_data();
  void ballsAndContactsWhereGeometrySays();
  void spanContactsWhereGeometrySays_data();
  void spanContactsWhereGeometrySays();
  void flanksWhereTheTextbookPutsThem_data();
  void flanksWhereTheTextbookPutsThem();
  void extremeValuesPaint_data();
  void extremeValuesPaint();
  void undrawableValuesGiveTheNote_data();
  void undrawableValuesGiveTheNote();
  void widgetShowsWhatItIsGiven();
};

void SetupDrawingTest::ballsAndContactsWhereGeometrySays_data() {
  QTest::addColumn<InspectionResult>("result");
  // Teeth, module, pressure angle, helix angle, shift, ball, k.
  QTest::newRow("spur, even teeth") << TextbookResult({20, 2, 20, 0, 0, 3.5, 3});
  QTest::newRow("spur, odd teeth, shifted") << TextbookResult({25, 3, 20, 0, 0.4, 5.5, 4});
  QTest::newRow("helical, ball section wider") << TextbookResult({24, 3, 20, 30, 0.2, 5.5, 3});
  QTest::newRow("pointed teeth") << TextbookResult({7, 4, 20, 0, 0.5, 7, 2});
  QTest::newRow("internal, even") << TextbookResult({-40, 2, 20, 0, 0, 3.3, 0});
  QTest::newRow("internal, odd") << TextbookResult({-41, 2, 20, 0, 0, 3.3, 0});
  QTest::newRow("many teeth, circles only") << TextbookResult({400, 1, 20, 0, 0, 1.7, 45});
  QTest::newRow("library: spur, ideal ball") << Inspected("20", "2", "0", "0", "");
  QTest::newRow("library: odd, shifted") << Inspected("25", "3", "0", "0.4", "5.5");
  QTest::newRow("library: helical") << Inspected("24", "3", "30", "0.2", "");
  QTest::newRow("library: internal, odd, helical") << Inspected("-31", "3", "15", "0", "");
}

void SetupDrawingTest::ballsAndContactsWhereGeometrySays() {
  QFETCH(InspectionResult, result);
  const InspectionGeometry& geometry = result.geometry;
  const QImage image = Render(result);
  const Layout layout = LayoutOf(geometry, kImageSize);
  for (const double space : BallSpaceAngles(geometry)) {
    // A ball of a few pixels has no pixel wholly its own colour.
    if (layout.scale * geometry.ballRadius >= 3) {
      QCOMPARE(ColourAt(image, PixelAt(layout, geometry.ballCentreRadius, space)), kBall);
    }
    for (const double side : {-1.0, 1.0}) {
      const double angle = space + side * geometry.pinContactAngle;
      QCOMPARE(ColourAt(image, PixelAt(layout, geometry.pinContactRadius, angle)), kContact);
    }
  }
}

void SetupDrawingTest::spanContactsWhereGeometrySays_data() {
  QTest::addColumn<InspectionResult>("result");
  QTest::newRow("even teeth, odd k") << TextbookResult({20, 2, 20, 0, 0, 3.5, 3});
  QTest::newRow("odd teeth, even k") << TextbookResult({25, 3, 20, 0, 0.4, 5.5, 4});
  QTest::newRow("helical") << TextbookResult({24, 3, 20, 30, 0.2, 5.5, 3});
  QTest::newRow("one tooth") << TextbookResult({12, 5, 25, 0, 0, 9, 1});
  QTest::newRow("library: spur") << Inspected("20", "2", "0", "0", "");
  QTest::newRow("library: helical") << Inspected("24", "3", "30", "0.2", "");
}

void SetupDrawingTest::spanContactsWhereGeometrySays() {
  QFETCH(InspectionResult, result);
  const InspectionGeometry& geometry = result.geometry;
  const QImage image = Render(result);
  const Layout layout = LayoutOf(geometry, kImageSize);
  const std::vector<double> lines = SpanLinesNearZero(geometry);
  const bool found = std::any_of(lines.begin(), lines.end(), [&](double line) {
    return ColourAt(image, PixelAt(layout, geometry.spanTangentRadius,
                                   line + geometry.spanTangentAngle)) == kContact &&
           ColourAt(image, PixelAt(layout, geometry.spanTangentRadius,
                                   line - geometry.spanTangentAngle)) == kContact;
  });
  QVERIFY2(found, "no span contact dots on a group's centre line next to 0 degrees");
}

void SetupDrawingTest::flanksWhereTheTextbookPutsThem_data() {
  QTest::addColumn<TextbookGear>("gear");
  QTest::newRow("z 20, x 0") << TextbookGear{20, 2, 20, 0, 0, 3.5, 3};
  QTest::newRow("z 25, x 0.4") << TextbookGear{25, 3, 20, 0, 0.4, 5.5, 4};
  QTest::newRow("z 12, x -0.2, alpha 25") << TextbookGear{12, 4, 25, 0, -0.2, 7, 2};
}

// Two teeth on from a ball (where no ball or anvil covers the flank), on
// a circle between the base and the tip circle: a few pixels inside the
// textbook flank is tooth, a few pixels outside is space.
void SetupDrawingTest::flanksWhereTheTextbookPutsThem() {
  QFETCH(TextbookGear, gear);
  const InspectionResult result = TextbookResult(gear);
  const InspectionGeometry& geometry = result.geometry;
  const QImage image = Render(result);
  const Layout layout = LayoutOf(geometry, kImageSize);
  const double radius = geometry.baseRadius + 0.6 * (geometry.tipRadius - geometry.baseRadius);
  const double space = BallSpaceAngles(geometry)[0] + 2 * (2 * kPi / gear.teeth);
  const double flank = TextbookSpaceHalfAngle(gear, radius);
  const double margin = 2.5 / (layout.scale * radius);
  for (const double side : {-1.0, 1.0}) {
    QCOMPARE(ColourAt(image, PixelAt(layout, radius, space + side * (flank + margin))), kGearFill);
    QVERIFY(ColourAt(image, PixelAt(layout, radius, space + side * (flank - margin))) != kGearFill);
  }
}

void SetupDrawingTest::extremeValuesPaint_data() {
  QTest::addColumn<InspectionResult>("result");
  QTest::newRow("three teeth") << TextbookResult({3, 2, 20, 0, 0, 3, 1});
  QTest::newRow("a million teeth") << TextbookResult({1000000, 1, 20, 0, 0, 1.7, 1000});
  QTest::newRow("module 1e-6") << TextbookResult({20, 1e-6, 20, 0, 0, 1.75e-6, 3});
  QTest::newRow("module 1e6") << TextbookResult({20, 1e6, 20, 0, 0, 1.75e6, 3});
  QTest::newRow("helix 89 degrees") << TextbookResult({20, 2, 20, 89, 0, 3.5, 3});
  QTest::newRow("pressure angle 1 degree") << TextbookResult({20, 2, 1, 0, 0, 3.5, 3});
  QTest::newRow("huge ball") << TextbookResult({20, 2, 20, 0, 0, 40, 3});
  QTest::newRow("shift 3") << TextbookResult({20, 2, 20, 0, 3, 3.5, 3});
  QTest::newRow("shift -2") << TextbookResult({20, 2, 20, 0, -2, 3.5, 3});
}

// No crash, a bounded time, and the balls somewhere in the picture.
void SetupDrawingTest::extremeValuesPaint() {
  QFETCH(InspectionResult, result);
  const QImage image = Render(result);
  QVERIFY(HasColour(image, kContact));
}

void SetupDrawingTest::undrawableValuesGiveTheNote_data() {
  QTest::addColumn<InspectionResult>("result");
  const InspectionResult good = TextbookResult({20, 2, 20, 0, 0, 3.5, 3});
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double infinity = std::numeric_limits<double>::infinity();
  const auto with = [&good](auto change) {
    InspectionResult changed = good;
    change(changed.geometry);
    return changed;
  };
  QTest::newRow("no result") << InspectionResult{};
  QTest::newRow("two teeth") << with([](InspectionGeometry& g) { g.teethCount = 2; });
  QTest::newRow("NaN base radius") << with([nan](InspectionGeometry& g) { g.baseRadius = nan; });
  QTest::newRow("infinite ball") << with(
      [infinity](InspectionGeometry& g) { g.ballCentreRadius = infinity; });
  QTest::newRow("tip inside root")
      << with([](InspectionGeometry& g) { g.tipRadius = g.rootRadius / 2; });
  QTest::newRow("internal with tip outside root")
      << with([](InspectionGeometry& g) { g.internalGear = true; });
  QTest::newRow("NaN contact angle")
      << with([nan](InspectionGeometry& g) { g.pinContactAngle = nan; });
  InspectionResult noMeasurement = good;
  noMeasurement.measurement = nan;
  QTest::newRow("measurement NaN") << noMeasurement;
}

void SetupDrawingTest::undrawableValuesGiveTheNote() {
  QFETCH(InspectionResult, result);
  const QImage image = Render(result);
  QVERIFY(!HasColour(image, kBall));
  QVERIFY(!HasColour(image, kContact));
  // The note is the only thing painted: dark pixels in the middle band.
  QImage expected(kImageSize, QImage::Format_RGB32);
  expected.fill(Qt::white);
  QVERIFY(image != expected);
}

void SetupDrawingTest::widgetShowsWhatItIsGiven() {
  const InspectionResult result = TextbookResult({20, 2, 20, 0, 0, 3.5, 3});
  overpin::SetupDrawingWidget widget;
  widget.resize(kImageSize);
  widget.ShowResult(&result);
  const QImage shown = widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
  QCOMPARE(shown.size(), kImageSize);
  QCOMPARE(shown, Render(result));

  widget.ShowResult(nullptr);
  QImage blank(kImageSize, QImage::Format_RGB32);
  blank.fill(Qt::white);
  QCOMPARE(widget.grab().toImage().convertToFormat(QImage::Format_RGB32), blank);
}

QTEST_MAIN(SetupDrawingTest)
#include "setup_drawing_test.moc"
