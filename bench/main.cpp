// Runs the benchmarks and then prints, for each library operation, its time
// as a multiple of the baseline timed in the same run. Absolute times on a
// shared machine wander; the ratios hold still much better.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

struct Comparison {
  std::string_view subject;
  std::string_view baseline;
  std::optional<double> target;
};

constexpr Comparison kComparisons[] = {
    {"BM_OverPinMeasurement", "BM_UncheckedOverPinMeasurement", 1.3},
    {"BM_CalculateFromTexts", "BM_UncheckedTextPipeline", std::nullopt},
    {"BM_ParseRealText", "BM_FromChars", 2.0},
    {"BM_FormatResultText", "BM_ToCharsGeneral15", 2.0},
    {"BM_Inspect", "BM_OverPinMeasurement", 6.0},
    {"BM_InspectWithIdealBall", "BM_OverPinMeasurement", 6.0},
    {"BM_JudgeOverBalls", "BM_InspectExternal", 2.0},
    {"BM_JudgeSpan", "BM_InspectExternal", 2.0},
    {"BM_JudgeChordal", "BM_InspectExternal", 2.0},
};

struct Timing {
  std::vector<double> repetitions;
  std::optional<double> reportedMedian;
  std::optional<std::string> error;

  // CPU time per iteration: the median the library computed when only
  // aggregates were reported, otherwise the median of the repetitions.
  std::optional<double> Median() const {
    if (reportedMedian) {
      return reportedMedian;
    }
    if (repetitions.empty()) {
      return std::nullopt;
    }
    std::vector<double> sorted = repetitions;
    std::sort(sorted.begin(), sorted.end());
    const std::size_t middle = sorted.size() / 2;
    return sorted.size() % 2 == 1 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
  }
};

class RatioReporter : public benchmark::ConsoleReporter {
 public:
  RatioReporter() : ConsoleReporter(OO_Tabular) {}

  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      Record(run);
    }
    ConsoleReporter::ReportRuns(runs);
  }

  // Returns false when a baseline or subject could not be measured, which
  // includes a baseline whose sanity check against the library failed.
  bool PrintRatios() const {
    std::printf("\nCPU time as a multiple of the baseline from this run (medians):\n");
    bool allMeasured = true;
    for (const Comparison& comparison : kComparisons) {
      allMeasured = PrintRatio(comparison) && allMeasured;
    }
    return allMeasured;
  }

 private:
  void Record(const Run& run) {
    Timing& timing = timings_[run.run_name.function_name];
    if (run.error_occurred) {
      timing.error = run.error_message;
    } else if (run.run_type == Run::RT_Iteration) {
      timing.repetitions.push_back(run.GetAdjustedCPUTime());
    } else if (run.aggregate_name == "median") {
      timing.reportedMedian = run.GetAdjustedCPUTime();
    }
  }

  std::optional<double> MedianOf(std::string_view name) const {
    const auto found = timings_.find(name);
    if (found == timings_.end() || found->second.error) {
      return std::nullopt;
    }
    return found->second.Median();
  }

  std::optional<std::string> ErrorOf(std::string_view name) const {
    const auto found = timings_.find(name);
    return found == timings_.end() ? std::nullopt : found->second.error;
  }

  bool PrintRatio(const Comparison& comparison) const {
    const std::string label =
        std::string(comparison.subject) + " / " + std::string(comparison.baseline);
    const auto subject = MedianOf(comparison.subject);
    const auto baseline = MedianOf(comparison.baseline);
    if (!subject || !baseline) {
      const auto error =
          ErrorOf(comparison.subject).value_or(ErrorOf(comparison.baseline).value_or(""));
      std::printf("  %-58s %s\n", label.c_str(),
                  error.empty() ? "not run" : ("failed: " + error).c_str());
      return error.empty();
    }
    const double ratio = *subject / *baseline;
    std::printf("  %-58s %6.2fx", label.c_str(), ratio);
    if (comparison.target) {
      const bool met = ratio <= *comparison.target;
      std::printf("   target <= %.2fx: %s", *comparison.target, met ? "met" : "MISSED");
      if (!met) {
        std::printf(" by %.0f%%", (ratio / *comparison.target - 1) * 100);
      }
    }
    std::printf("\n");
    return true;
  }

  std::map<std::string, Timing, std::less<>> timings_;
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
    return 1;
  }
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  const bool allMeasured = reporter.PrintRatios();
  benchmark::Shutdown();
  return allMeasured ? 0 : 1;
}
