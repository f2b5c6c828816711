// Every speed figure is a ratio: our time over that of a peer measured in the same run.
//
//   const Comparison kExplode("explode", ExplodeOurs, ExplodeWithDynamite);
//
// runs the two measurements in turn, several times each, and prints the median of the ratios of
// each round and their range: "ratio explode 0.55 0.51-0.60". A busy machine slows down one
// round, not one side.
#pragma once

#include <benchmark/benchmark.h>

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace parlotte {

using Measurement = std::function<void(benchmark::State&)>;

class Comparison {
 public:
  static constexpr int kRounds = 7;

  Comparison(const std::string& name, const Measurement& ours, const Measurement& peer);
};

// A figure that is no time, printed on the same kind of line. Nothing means that it failed.
class Figure {
 public:
  Figure(const std::string& name, const std::function<std::optional<double>()>& measure);
};

// A peer written in Python, run by the system's own interpreter. The source defines run(), and
// only that call is timed. What run() returns, or what check() returns after it when the source
// defines one, must print as the expected text, or the round fails.
Measurement PythonPeer(std::string_view source, std::string_view expected);

}  // namespace parlotte
