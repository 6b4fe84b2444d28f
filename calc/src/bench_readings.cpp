#include "calc/bench_readings.h"

#include <cmath>
#include <cstdlib>

#include "calc/diametral_pitch.h"
#include "calc/tooth_readings.h"
#include "inspection_input_from_texts.h"

namespace overpin {
namespace {

struct Judge {
  const InspectionInput& gear;
  ToleranceGear sizes;
  double millimetresPerUnit;

  JudgedDeviation operator()(double value, GearTolerance tolerance) const {
    return JudgeDeviation(value, tolerance, gear.accuracyCode, sizes, millimetresPerUnit);
  }
};

}  // namespace

DeviationVerdict BenchJudgement::Verdict() const {
  std::vector<const JudgedDeviation*> judged;
  if (runout) judged.push_back(&runout->runout);
  if (pitch) judged.insert(judged.end(), {&pitch->single, &pitch->cumulative, &pitch->sector});
  if (radialCompositeTotal) judged.push_back(&*radialCompositeTotal);
  if (radialCompositeTooth) judged.push_back(&*radialCompositeTooth);
  DeviationVerdict verdict = DeviationVerdict::Unjudged;
  for (const JudgedDeviation* deviation : judged) {
    if (deviation->verdict == DeviationVerdict::Reject) return DeviationVerdict::Reject;
    if (deviation->verdict == DeviationVerdict::Accept) verdict = DeviationVerdict::Accept;
  }
  return verdict;
}

BenchJudgement JudgeBenchReadings(const InspectionInput& gear, const BenchReadings& readings) {
  const double millimetresPerUnit = gear.lengthsInInches ? kMillimetresPerInch : 1.0;
  const std::size_t teeth = static_cast<std::size_t>(std::abs(gear.teeth));
  Judge judge{gear,
              ToleranceGearOfGear(gear.teeth, gear.module, gear.helixAngle, gear.faceWidth,
                                  millimetresPerUnit),
              millimetresPerUnit};
  BenchJudgement judgement;
  if (!readings.runout.empty()) {
    const RunoutEvaluation evaluation = EvaluateRunout(readings.runout, teeth);
    judgement.runout = JudgedRunout{evaluation, judge(evaluation.runout, GearTolerance::Runout)};
  }
  if (!readings.pitch.empty()) {
    const PitchEvaluation evaluation = EvaluatePitch(readings.pitch, teeth, readings.sectorPitches);
    judge.sizes.sectorPitches = static_cast<int>(evaluation.sectorPitches);
    judgement.pitch =
        JudgedPitch{evaluation, judge(evaluation.singlePitchDeviation, GearTolerance::SinglePitch),
                    judge(evaluation.cumulativePitchDeviation, GearTolerance::CumulativePitch),
                    judge(evaluation.sectorPitchDeviation, GearTolerance::SectorPitch)};
  }
  if (readings.radialCompositeTotal) {
    judgement.radialCompositeTotal =
        judge(*readings.radialCompositeTotal, GearTolerance::RadialCompositeTotal);
  }
  if (readings.radialCompositeTooth) {
    judgement.radialCompositeTooth =
        judge(*readings.radialCompositeTooth, GearTolerance::RadialCompositeTooth);
  }
  return judgement;
}

BenchJudgement JudgeBenchReadings(const InspectionTexts& gear, char32_t decimalSeparator,
                                  const BenchReadings& readings) {
  return JudgeBenchReadings(InspectionInputFromTexts(gear, decimalSeparator), readings);
}

}  // namespace overpin
