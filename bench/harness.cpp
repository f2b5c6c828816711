#include "bench/harness.h"

#include <cstdio>
#include <map>
#include <vector>

#include "harness/base/test_files.h"

namespace parlotte {
namespace {

constexpr char kOurs[] = "/ours";
constexpr char kPeer[] = "/peer";

// A measurement that times itself reports its seconds in the counter of this name.
constexpr char kOwnSeconds[] = "seconds";
constexpr char kFigure[] = "figure";

constexpr std::string_view kPythonTimer = R"(
import time
start = time.perf_counter()
run()
print(time.perf_counter() - start)
)";

std::vector<std::string>& ComparisonNames() {
  static std::vector<std::string> names;
  return names;
}

class RatioReporter : public benchmark::ConsoleReporter {
 public:
  RatioReporter() : ConsoleReporter(OO_None) {}

  bool failed() const { return failed_; }

  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      if (run.error_occurred) {
        failed_ = true;
      } else if (const auto figure = run.counters.find(kFigure); figure != run.counters.end()) {
        figures_[run.run_name.function_name] = figure->second;
      } else {
        seconds_[run.run_name.function_name] = SecondsOf(run);
      }
    }
  }

  void Finalize() override {
    for (const std::string& name : ComparisonNames()) {
      if (!seconds_.contains(name + kOurs) || !seconds_.contains(name + kPeer)) continue;
      figures_[name] = seconds_[name + kOurs] / seconds_[name + kPeer];
    }
    for (const auto& [name, figure] : figures_)
      std::printf("ratio %s %.2f\n", name.c_str(), figure);
  }

 private:
  static double SecondsOf(const Run& run) {
    const auto own = run.counters.find(kOwnSeconds);
    if (own != run.counters.end()) return own->second;
    return run.real_accumulated_time / static_cast<double>(run.iterations);
  }

  std::map<std::string, double> seconds_;
  std::map<std::string, double> figures_;
  bool failed_ = false;
};

void Register(const std::string& name, const Measurement& measurement) {
  benchmark::RegisterBenchmark(name.c_str(), measurement)
      ->UseRealTime()
      ->Unit(benchmark::kMillisecond);
}

// The seconds that a script prints, or 0 if it fails.
double RunTimedScript(const std::string& path) {
  setenv("PEER_SCRIPT", path.c_str(), /*replace=*/1);
  FILE* output = popen("python3 \"$PEER_SCRIPT\"", "r");
  if (!output) return 0;
  double seconds = 0;
  const bool printed = std::fscanf(output, "%lf", &seconds) == 1;
  return pclose(output) == 0 && printed ? seconds : 0;
}

}  // namespace

Comparison::Comparison(const std::string& name, const Measurement& ours, const Measurement& peer) {
  ComparisonNames().push_back(name);
  Register(name + kOurs, ours);
  Register(name + kPeer, peer);
}

Figure::Figure(const std::string& name, const std::function<std::optional<double>()>& measure) {
  const Measurement once = [measure](benchmark::State& state) {
    for ([[maybe_unused]] auto iteration : state) {
      const std::optional<double> figure = measure();
      if (!figure) return state.SkipWithError("nothing was measured");
      state.counters[kFigure] = *figure;
    }
  };
  benchmark::RegisterBenchmark(name.c_str(), once)->Iterations(1)->Unit(benchmark::kMillisecond);
}

Measurement PythonPeer(std::string_view source) {
  return [script = std::string(source).append(kPythonTimer)](benchmark::State& state) {
    const std::string path = ScratchPath("peer.py");
    PutFile(path, script);
    double total = 0;
    for ([[maybe_unused]] auto iteration : state) {
      const double seconds = RunTimedScript(path);
      if (seconds == 0) return state.SkipWithError("the Python peer failed");
      total += seconds;
    }
    state.counters[kOwnSeconds] = total / static_cast<double>(state.iterations());
  };
}

}  // namespace parlotte

int main(int argc, char** argv) {
  const parlotte::ScratchHome home;
  parlotte::RatioReporter reporter;
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks(&reporter);
  return reporter.failed() ? 1 : 0;
}
