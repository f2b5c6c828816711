// The time of a compile must grow no faster than the application.
#include "appfile/text_outline.h"
#include "base/format.h"
#include "bench/harness.h"
#include "harness/language/vex_app.h"
#include "language/compiler/compiler.h"
#include "outline/outlines.h"

namespace parlotte {
namespace {

constexpr int kStatementsInRound = 5;
constexpr int kRoundsInFunction = 10;

std::string ProgramOf(int statements) {
  std::string program = "Variables\n  Number: total\n  String: log[*]\nInternal Functions\n";
  // A function holds 5 * 10 = 50 statements, so 20000 statements make 400 functions and 2000 make
  // 40. Only their number grows, not their length.
  for (int function = 0; function < statements / (kStatementsInRound * kRoundsInFunction);
       ++function) {
    program += Format("  Function: f%d\n    Parameters\n      Number: n\n    Actions\n", function);
    for (int round = 0; round < kRoundsInFunction; ++round) {
      program += Format(
          "      Set total = total + n * %d\n"
          "      If total > 100 AND VexStrLength(log[n]) = 0\n"
          "        Set log[n] = log[n - 1] || 'more'\n"
          "        Call f%d(n - 1)\n"
          "        Return total\n",
          round, function / 2);
    }
  }
  return VexOutline(program);
}

// Turns any compile error into a failed benchmark, so that a program rejected early cannot pass
// for a quick compile.
class FailingListener : public CompileListener {
 public:
  explicit FailingListener(benchmark::State& state) : state_(state) {}
  void Report(const CompileError& error) override { state_.SkipWithError(error.text.c_str()); }

 private:
  benchmark::State& state_;
};

Measurement CompileOf(int statements) {
  return [statements](benchmark::State& state) {
    const std::string source = ProgramOf(statements);
    FailingListener listener(state);
    for (auto _ : state) {
      // Freeing the previous outline and reading the source again happen with the clock stopped;
      // only the compile is measured.
      state.PauseTiming();
      OutFreeOutline(OutCurrentSlot());
      OutTextRead(source, {.onError = [](const TextLineError&) { return false; }});
      state.ResumeTiming();
      CmpCompileApplication(listener);
    }
  };
}

// Ten times the statements: linear growth gives a ratio near 10.
const Comparison kCompileGrowth("compile-growth", CompileOf(20000), CompileOf(2000));

}  // namespace
}  // namespace parlotte
