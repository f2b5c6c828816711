// Random choices that a seed fixes, with any compiler and library.
#pragma once

#include <iterator>
#include <random>

namespace parlotte::drive {

class Dice {
 public:
  explicit Dice(int seed) : engine_(seed) {}

  // Both ends count. An empty range gives its start.
  int Between(int first, int last) {
    return last < first ? first : first + static_cast<int>(engine_() % (last - first + 1));
  }
  bool OneIn(int times) { return Between(1, times) == 1; }
  auto Pick(const auto& choices) {
    return choices[Between(0, static_cast<int>(std::size(choices)) - 1)];
  }

 private:
  std::mt19937 engine_;
};

}  // namespace parlotte::drive
