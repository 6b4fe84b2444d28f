// Times painting the control chart with 1,000 readings beside painting it
// with 2 (the baseline: frames, lines, labels, the figures column), the
// widget's repaint, which copies the chart it painted last, and the model
// of 1,000 readings, computed once per SetReadings and never while
// painting. Prints the medians in milliseconds and the ratios to the
// baseline; a repaint must leave the window's keystroke room under its
// 5 ms. Not a test: run it by hand, on an optimised build:
//
//   QT_QPA_PLATFORM=offscreen build/release/bench/overpin_control_chart_timing [COUNT]
//
// The widget's repaint is on its own screen's density: QT_SCALE_FACTOR=2
// gives the copy of a chart of twice the pixels.

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <vector>

#include "control_chart.h"

namespace {

// A steady process around 5.51 mm with a shift after reading 600 and a few
// outliers, so every kind of mark is drawn.
std::vector<overpin::CapabilityReading> Readings(std::size_t count) {
  std::mt19937 generator(15);
  std::normal_distribution<double> noise(0.0, 0.004);
  std::vector<overpin::CapabilityReading> readings;
  for (std::size_t index = 0; index < count; ++index) {
    double thickness = 5.51 + noise(generator) + (index > 600 ? 0.006 : 0.0);
    if (index % 97 == 50) thickness += 0.03;
    readings.push_back({thickness, std::nullopt});
  }
  return readings;
}

template <typename Work>
double MedianMilliseconds(int count, Work work) {
  std::vector<double> times;
  QElapsedTimer timer;
  for (int round = 0; round < count; ++round) {
    timer.start();
    work();
    times.push_back(static_cast<double>(timer.nsecsElapsed()) / 1e6);
  }
  std::sort(times.begin(), times.end());
  return times[times.size() / 2];
}

}  // namespace

int main(int argc, char* argv[]) {
  const int count = argc > 1 ? std::max(3, std::atoi(argv[1])) : 200;
  QApplication application(argc, argv);
  const overpin::ThicknessLimits limits{5.4859, 5.5359};
  const overpin::ControlChartWords words = overpin::ControlChartWidget::Words();
  // As large as a chart in the window, on a screen of twice the density,
  // where the pixels cost most.
  QImage image(QSize(900, 480) * 2, QImage::Format_ARGB32_Premultiplied);
  image.setDevicePixelRatio(2);
  const auto paint = [&](const overpin::ControlChartModel& model) {
    return MedianMilliseconds(count, [&] {
      QPainter painter(&image);
      overpin::PaintControlChart(painter, QRectF(0, 0, 900, 480), model, words);
    });
  };
  const std::vector<overpin::CapabilityReading> readings = Readings(1000);
  const double baseline = paint(overpin::ControlChartModel(Readings(2), limits));
  const double chart = paint(overpin::ControlChartModel(readings, limits));
  const double model =
      MedianMilliseconds(count, [&] { const overpin::ControlChartModel fresh(readings, limits); });

  // The widget paints the chart once per change and copies it otherwise.
  overpin::ControlChartWidget widget;
  widget.resize(900, 480);
  widget.SetReadings(readings, limits);
  QImage screen(widget.size() * widget.devicePixelRatioF(), QImage::Format_ARGB32_Premultiplied);
  screen.setDevicePixelRatio(widget.devicePixelRatioF());
  widget.render(&screen);
  const double copied = MedianMilliseconds(count, [&] { widget.render(&screen); });

  std::printf("paint, 2 readings (baseline):  median %.3f ms\n", baseline);
  std::printf("paint, 1000 readings:          median %.3f ms (%.2f x baseline)\n", chart,
              chart / baseline);
  std::printf("widget repaint, 1000 readings: median %.3f ms (%.2f x baseline)\n", copied,
              copied / baseline);
  std::printf("model of 1000 readings:        median %.3f ms (once per SetReadings)\n", model);
  return 0;
}
