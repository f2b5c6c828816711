/*
 * Registers measurements with Google Benchmark, runs them and boils their times down to one
 * printed line per comparison or figure. Comparison and Figure objects are constants in the
 * benchmark files, so their constructors fill the registry before main starts. The reporter then
 * collects the seconds of each round by name while the library runs, and pairs the two sides when
 * all have finished. A Python peer times itself in a child process and hands its seconds over
 * through a counter, which the reporter prefers to the library's own clock.
 */
#include "bench/harness.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <map>
#include <vector>

#include "base/format.h"
#include "harness/base/test_files.h"

namespace parlotte {
namespace {

constexpr char kOurs[] = "ours";
constexpr char kPeer[] = "peer";

// A measurement that times itself reports its seconds in the counter of this name.
constexpr char kOwnSeconds[] = "seconds";
constexpr char kFigure[] = "figure";
constexpr size_t kVersionLength = 64;
constexpr size_t kFigureLength = 32;
constexpr size_t kResultLength = 256;

// The interpreter that the system's packages install, whatever else the path may find first.
constexpr char kPython[] = "/usr/bin/python3";

// Appended to the source of each peer. The clock surrounds run() alone, so the start of the
// interpreter, the imports and check() are not counted. The seconds must come first and the result
// on the next line, as RunTimedScript reads them in that order.
constexpr std::string_view kPythonTimer = R"(
import time
start = time.perf_counter()
result = run()
seconds = time.perf_counter() - start
if 'check' in globals():
    result = check()
print(seconds)
print(result)
)";

struct Registry {
  std::vector<std::string> comparisons;
  bool hasPythonPeer = false;
};

// A local static is built on first use. Constants in other source files register themselves during
// static initialization, whose order across files is not defined, so a plain global might not
// exist yet.
Registry& Registered() {
  static Registry registry;
  return registry;
}

// The name under which one round of one side runs: "explode/ours/3".
std::string RoundName(const std::string& comparison, const char* side, int round) {
  return comparison + "/" + side + "/" + std::to_string(round);
}

// A figure as it is printed, to two decimals.
std::string Hundredths(double figure) {
  std::array<char, kFigureLength> text{};
  std::snprintf(text.data(), text.size(), "%.2f", figure);
  return text.data();
}

struct Spread {
  double median = 0;
  double least = 0;
  double most = 0;
};

// Takes a copy to sort, and needs at least one value. Seven values give the fourth as the median;
// the four values 1, 2, 3 and 10 give (2 + 3) / 2 = 2.5.
Spread SpreadOf(std::vector<double> values) {
  std::ranges::sort(values);
  const size_t middle = values.size() / 2;
  const double median =
      values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
  return {median, values.front(), values.back()};
}

class RatioReporter : public benchmark::ConsoleReporter {
 public:
  RatioReporter() : ConsoleReporter(OO_None) {}

  bool failed() const { return failed_; }

  // Results are kept under the bare function name, such as "explode/ours/3", without the suffixes
  // that the library adds to the full name, because Finalize looks them up by RoundName. A run
  // with an error stores nothing and only marks the whole program as failed.
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      if (run.error_occurred) {
        failed_ = true;
      } else if (const auto figure = run.counters.find(kFigure); figure != run.counters.end()) {
        figures_[run.run_name.function_name] = Hundredths(figure->second);
      } else {
        seconds_[run.run_name.function_name] = SecondsOf(run);
      }
    }
  }

  void Finalize() override {
    for (const std::string& name : Registered().comparisons) {
      std::vector<double> ratios;
      for (int round = 1; round <= Comparison::kRounds; ++round) {
        const auto ours = seconds_.find(RoundName(name, kOurs, round));
        const auto peer = seconds_.find(RoundName(name, kPeer, round));
        // A side is absent when it failed or was filtered out on the command line; such a round is
        // left out of the spread.
        if (ours != seconds_.end() && peer != seconds_.end())
          ratios.push_back(ours->second / peer->second);
      }
      if (ratios.empty()) continue;
      const Spread spread = SpreadOf(ratios);
      figures_[name] = Hundredths(spread.median) + " " + Hundredths(spread.least) + "-" +
                       Hundredths(spread.most);
    }
    for (const auto& [name, figure] : figures_)
      std::printf("ratio %s %s\n", name.c_str(), figure.c_str());
  }

 private:
  static double SecondsOf(const Run& run) {
    const auto own = run.counters.find(kOwnSeconds);
    if (own != run.counters.end()) return own->second;
    // The accumulated time is in seconds whatever unit is set for the console, so it can be
    // divided by a peer's own seconds.
    return run.real_accumulated_time / static_cast<double>(run.iterations);
  }

  std::map<std::string, double> seconds_;
  std::map<std::string, std::string> figures_;
  bool failed_ = false;
};

// Real time is needed because a peer works in a child process, whose processor time would not
// count here.
void Register(const std::string& name, const Measurement& measurement) {
  benchmark::RegisterBenchmark(name.c_str(), measurement)
      ->UseRealTime()
      ->Unit(benchmark::kMillisecond);
}

struct TimedRun {
  double seconds = 0;  // 0 if the script failed.
  std::string result;
};

// The seconds that a script prints, and the result on the line after them.
TimedRun RunTimedScript(const std::string& path) {
  // Passing the path through the environment, in quotes, keeps the shell from splitting or
  // expanding it.
  setenv("PEER_SCRIPT", path.c_str(), /*replace=*/1);
  FILE* output = popen(Format("%s \"$PEER_SCRIPT\"", kPython).c_str(), "r");
  if (!output) return {};
  TimedRun run;
  // The blank after the number also eats the line break, so that fgets starts at the result:
  // "0.25" and then "6000000" give 0.25 seconds and the text 6000000.
  const bool printed = std::fscanf(output, "%lf ", &run.seconds) == 1;
  std::array<char, kResultLength> line{};
  if (printed && std::fgets(line.data(), line.size(), output)) run.result = line.data();
  if (!run.result.empty() && run.result.back() == '\n') run.result.pop_back();
  // A script can print its seconds and still fail later, so the exit status decides too.
  if (pclose(output) != 0 || !printed) run.seconds = 0;
  return run;
}

// Names the peer interpreter and its version, as it says them.
void PrintPython() {
  FILE* output = popen(Format("%s --version 2>&1", kPython).c_str(), "r");
  std::array<char, kVersionLength> version{};
  const bool read = output && std::fgets(version.data(), version.size(), output);
  if (output) pclose(output);
  std::printf("peer %s: %s", kPython, read ? version.data() : "missing\n");
}

}  // namespace

Comparison::Comparison(const std::string& name, const Measurement& ours, const Measurement& peer) {
  Registered().comparisons.push_back(name);
  // The library runs benchmarks in the order of registration, so the two sides of a round follow
  // each other directly and share the same load on the machine.
  for (int round = 1; round <= kRounds; ++round) {
    Register(RoundName(name, kOurs, round), ours);
    Register(RoundName(name, kPeer, round), peer);
  }
}

Figure::Figure(const std::string& name, const std::function<std::optional<double>()>& measure) {
  const Measurement once = [measure](benchmark::State& state) {
    for ([[maybe_unused]] auto iteration : state) {
      const std::optional<double> figure = measure();
      if (!figure) return state.SkipWithError("nothing was measured");
      state.counters[kFigure] = *figure;
    }
  };
  // One pass only: the value is no time, so repeating it to steady a clock would gain nothing.
  benchmark::RegisterBenchmark(name.c_str(), once)->Iterations(1)->Unit(benchmark::kMillisecond);
}

Measurement PythonPeer(std::string_view source, std::string_view expected) {
  // Set when the peer is made, not when it runs, so that main knows of it before the first
  // benchmark.
  Registered().hasPythonPeer = true;
  // Both texts are copied because a caller may pass a temporary, as the result of Format is.
  return [script = std::string(source).append(kPythonTimer),
          expected = std::string(expected)](benchmark::State& state) {
    const std::string path = ScratchPath("peer.py");
    PutFile(path, script);
    double total = 0;
    for ([[maybe_unused]] auto iteration : state) {
      const TimedRun run = RunTimedScript(path);
      if (run.seconds == 0) return state.SkipWithError("the Python peer failed");
      if (run.result != expected) {
        const std::string error = "the Python peer's result is " + run.result + ", not " + expected;
        return state.SkipWithError(error.c_str());
      }
      total += run.seconds;
    }
    // The mean over the passes. Without this counter the reporter would use the wall time, which
    // includes starting the interpreter.
    state.counters[kOwnSeconds] = total / static_cast<double>(state.iterations());
  };
}

}  // namespace parlotte

int main(int argc, char** argv) {
  const parlotte::ScratchHome home;
  parlotte::RatioReporter reporter;
  benchmark::Initialize(&argc, argv);
  if (parlotte::Registered().hasPythonPeer) parlotte::PrintPython();
  benchmark::RunSpecifiedBenchmarks(&reporter);
  return reporter.failed() ? 1 : 0;
}
