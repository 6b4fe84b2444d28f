#pragma once

// What the bench reads of a part besides its tooth thickness, judged
// against the drawing's accuracy code: runout and pitch tooth by tooth,
// and the radial composite deviations a double-flank tester's chart gives.

#include <cstddef>
#include <optional>
#include <vector>

#include "calc/deviation_judgement.h"
#include "calc/inspection.h"
#include "calc/pitch_evaluation.h"
#include "calc/runout_evaluation.h"

namespace overpin {

// Lengths in the gear's unit; an empty list is not read.
struct BenchReadings {
  std::vector<double> runout;                  // one per space
  std::vector<double> pitch;                   // one per pitch
  std::optional<std::size_t> sectorPitches;    // k of F_pk; default DefaultSectorPitches
  std::optional<double> radialCompositeTotal;  // F_i''
  std::optional<double> radialCompositeTooth;  // f_i''
};

struct JudgedRunout {
  RunoutEvaluation evaluation;
  JudgedDeviation runout;  // F_r against its tolerance
};

struct JudgedPitch {
  PitchEvaluation evaluation;
  JudgedDeviation single;      // f_pt against ±f_pt
  JudgedDeviation cumulative;  // F_p
  JudgedDeviation sector;      // F_pk over the evaluation's k
};

struct BenchJudgement {
  std::optional<JudgedRunout> runout;
  std::optional<JudgedPitch> pitch;
  std::optional<JudgedDeviation> radialCompositeTotal;
  std::optional<JudgedDeviation> radialCompositeTooth;

  // Over everything judged: Reject when one deviation is beyond its
  // tolerance, else Accept when one was judged, else Unjudged.
  DeviationVerdict Verdict() const;
};

// The readings of a part of `gear` (its teeth, sizes, unit and accuracy
// code). Throws ToothReadingsFailure for a list that is not one finite
// reading per tooth, and InspectionFailure where the gear is none.
BenchJudgement JudgeBenchReadings(const InspectionInput& gear, const BenchReadings& readings);

// The same of a gear as typed (InspectFromTexts's texts and separator),
// one the inspection has accepted. Throws InspectionFailure where a text
// is no number.
BenchJudgement JudgeBenchReadings(const InspectionTexts& gear, char32_t decimalSeparator,
                                  const BenchReadings& readings);

}  // namespace overpin
