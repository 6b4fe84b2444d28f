#pragma once

#include <string>

#include "calc/bench_readings.h"
#include "calc/tooth_readings.h"

namespace overpin::texts {

// The bench's readings of a part as `overpin-cli --inspect` prints them
// after the inspection, each line "key: value" ending in '\n', lengths
// with four decimals in the gear's unit:
//   runout_deviation, runout_tolerance, runout_verdict, eccentricity,
//   single_pitch_deviation, single_pitch_tolerance, single_pitch_verdict,
//   cumulative_pitch_deviation, ..., sector_pitches, sector_pitch_deviation,
//   ..., adjacent_pitch_difference, pitch_deviations (the single deviations
//   apart by ", ", or "; " beside a decimal comma),
//   radial_composite_total_deviation, ..., radial_composite_tooth_deviation,
//   ..., part_verdict
// Each measured value is a "_deviation", so that none takes the key of the
// tolerance --accuracy lists in µm ("runout: 33").
// A tolerance line stands only where there is a tolerance; a verdict is
// "accept", "reject" or "not judged: why".
std::string BenchJudgementText(const BenchJudgement& judgement, char32_t decimalSeparator,
                               bool inInches);

// Why a list is not one reading per tooth, after the list's name:
//   "the reading of tooth 3 is no number"
std::string ToothReadingsFailureText(const ToothReadingsFailure& failure, std::size_t teeth);

}  // namespace overpin::texts
