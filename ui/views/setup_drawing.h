#pragma once

#include <QColor>
#include <QWidget>
#include <optional>

#include "calc/inspection.h"

class QPainter;
class QRectF;

namespace overpin {

// How the setup drawing is laid out, so that a test (or a person) can find
// each element from the geometry alone.
//
// The gear's centre is the centre of the rectangle, x to the right and y
// up. The scale is the same in x and y: the circle of radius
// kSetupDrawingFitFactor * R fills the shorter side of the rectangle, with
// R = max(tip radius, root radius, ball centre radius + the larger of the
// ball's radius and its transverse section) for an external gear and
// R = kSetupRimFactor * root radius for an internal one, whose ring
// reaches out that far.
// The first ball sits in the tooth space whose centre line points at
// 90 degrees - delta, the second at 270 degrees + delta, with delta = 0 for
// an even number of teeth and 90 degrees / z for an odd one, so the line
// through both ball centres, along which M is measured, is vertical. The
// span's k teeth are the group whose centre line is nearest to 0 degrees
// (to the right).
//
// Colours, which are opaque: the balls are filled with kSetupBallColour;
// each contact point (of the balls and of the span's anvils) is a dot of
// radius kSetupContactDotRadius in kSetupContactColour, painted last.
// Widths and marks are in pixels at 96 dpi, scaled by the painted device's
// logical dpi / 96 (1 for a QImage of default density or a widget).
inline constexpr double kSetupDrawingFitFactor = 1.3;
inline constexpr QColor kSetupBallColour{74, 127, 208};
inline constexpr QColor kSetupContactColour{208, 0, 0};
inline constexpr double kSetupContactDotRadius = 3.0;
inline constexpr double kSetupRimFactor = 1.15;

// Paints the transverse section of `result.geometry` into `rect` of
// `painter`: the teeth with their involute flanks (a radial line stands in
// for the fillet below the base circle), the tip, root, base and reference
// circles labelled d_a, d_f, d_b and d; the two balls, each filled at its
// true radius with the section the measurement formula uses (which touches
// the flanks) dashed around it where the two differ; the contact points; the
// M dimension with the measurement's text; and, when the result has a span,
// the two anvil faces over k teeth with their contact points and the W
// dimension with its text. An internal gear is drawn as a ring with its
// teeth inwards and the balls between them, M measured between the balls.
// Numbers are written with LengthString and `decimalSeparator`. When
// the teeth would be narrower than a few pixels only their circles are
// drawn, so the work stays bounded for any number of teeth.
//
// When the geometry cannot be drawn correctly (a value that is not finite or
// not positive, fewer than three teeth, the tip circle not beyond the root
// circle as seen from the material) a one-line note, NoDrawingText(), is
// written in the middle of `rect` instead.
void PaintSetup(QPainter& painter, const QRectF& rect, const InspectionResult& result,
                char32_t decimalSeparator = U'.');

// The drawing as a widget: white background, antialiased, fitted to the
// widget's size with its aspect ratio kept. Its object name is
// "setupDrawing".
class SetupDrawingWidget : public QWidget {
  Q_OBJECT

 public:
  explicit SetupDrawingWidget(QWidget* parent = nullptr);

  // Shows `result` from now on (a copy is kept), or nothing for nullptr,
  // and repaints.
  void ShowResult(const InspectionResult* result, char32_t decimalSeparator = U'.');

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

  // The note PaintSetup writes when there is nothing it can draw.
  static QString NoDrawingText();

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  std::optional<InspectionResult> result_;
  char32_t decimalSeparator_ = U'.';
};

}  // namespace overpin
