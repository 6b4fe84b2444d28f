#pragma once

// The bench's readings as figures, painted from the evaluation's values:
// the runout round the gear on a polar plot with its eccentricity circle,
// and the cumulative pitch deviation against the tooth. What a screen
// reader says of each is set by whoever shows them (setAccessibleDescription).

#include <QWidget>
#include <optional>
#include <vector>

#include "calc/pitch_evaluation.h"
#include "calc/runout_evaluation.h"

namespace overpin {

// Object name "runout_plot". The reading of space k is drawn at the angle
// 2 pi k / z counter-clockwise from the right, its distance from the mean
// enlarged so that the runout fills a fifth of the plot; the dashed circle
// is the first harmonic's (the mean, shifted by e towards its high point),
// the dot the highest space.
class RunoutPlot : public QWidget {
  Q_OBJECT

 public:
  explicit RunoutPlot(QWidget* parent = nullptr);
  // Nothing to draw but the axes without readings.
  void SetRunout(std::vector<double> readings, std::optional<RunoutEvaluation> evaluation);
  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  std::vector<double> readings_;
  std::optional<RunoutEvaluation> evaluation_;
};

// Object name "pitch_plot": F_p,i over the teeth 1 ... z, with the zero
// line and the span F_p marked.
class PitchPlot : public QWidget {
  Q_OBJECT

 public:
  explicit PitchPlot(QWidget* parent = nullptr);
  void SetPitch(std::optional<PitchEvaluation> evaluation);
  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  std::optional<PitchEvaluation> evaluation_;
};

}  // namespace overpin
