// Judging one reading of each method beside the inspection it rests on,
// timed in the same run over the same external gears (an internal gear has
// no span or chordal reading). Each reading is its gear's nominal one
// moved by a few hundredths, so every judgement does the whole work.

#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <vector>

#include "calc/inspection.h"
#include "calc/reading.h"

namespace {

overpin::InspectionInput Gear(std::int32_t teeth, double module, double helix, double shift) {
  overpin::InspectionInput input;
  input.teeth = teeth;
  input.module = module;
  input.helixAngle = helix;
  input.pressureAngle = 20;
  input.shift = shift;
  input.upperAllowance = -0.05;
  input.lowerAllowance = -0.12;
  return input;
}

const std::array<overpin::InspectionInput, 5> kGears = {Gear(20, 2, 0, 0), Gear(21, 2, 0, 0),
                                                        Gear(30, 3, 15, 0.2), Gear(17, 1.5, 0, 0.1),
                                                        Gear(50, 4, 20, -0.1)};

struct Reading {
  overpin::InspectionInput input;
  double value = 0;
};

std::vector<Reading> ReadingsOf(overpin::ReadingMethod method) {
  std::vector<Reading> readings;
  for (const overpin::InspectionInput& input : kGears) {
    const overpin::InspectionResult nominal = overpin::Inspect(input);
    const double value = method == overpin::ReadingMethod::OverBalls ? nominal.measurement
                         : method == overpin::ReadingMethod::Span    ? *nominal.span
                                                                     : *nominal.chordalThickness;
    readings.push_back({input, value - 0.03});
  }
  return readings;
}

void BM_InspectExternal(benchmark::State& state) {
  for (auto _ : state) {
    for (const overpin::InspectionInput& gear : kGears) {
      overpin::InspectionInput input = gear;
      benchmark::DoNotOptimize(input);
      benchmark::DoNotOptimize(overpin::Inspect(input));
    }
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(kGears.size()));
}

void TimeJudging(benchmark::State& state, overpin::ReadingMethod method) {
  const std::vector<Reading> readings = ReadingsOf(method);
  for (auto _ : state) {
    for (const Reading& each : readings) {
      Reading reading = each;
      benchmark::DoNotOptimize(reading);
      benchmark::DoNotOptimize(overpin::JudgeReading(reading.input, method, reading.value));
    }
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(readings.size()));
}

void BM_JudgeOverBalls(benchmark::State& state) {
  TimeJudging(state, overpin::ReadingMethod::OverBalls);
}

void BM_JudgeSpan(benchmark::State& state) { TimeJudging(state, overpin::ReadingMethod::Span); }

void BM_JudgeChordal(benchmark::State& state) {
  TimeJudging(state, overpin::ReadingMethod::Chordal);
}

}  // namespace

BENCHMARK(BM_InspectExternal);
BENCHMARK(BM_JudgeOverBalls);
BENCHMARK(BM_JudgeSpan);
BENCHMARK(BM_JudgeChordal);
