// Finds a class that is derived from itself or made of itself.
#pragma once

#include <vector>

#include "language/compiler/compilation.h"

namespace parlotte::compiler {

// The chain of the classes whose size is being worked out, outermost first.
class CycleCheck {
 public:
  explicit CycleCheck(Compilation& compilation) : compilation_(compilation) {}

  // `member` is what the last class contains of this one; none when it derives from it. A cycle is
  // reported a few steps at a time, and the last of those reports is thrown.
  void Enter(HITEM classItem, HITEM member);
  void Leave() { chain_.pop_back(); }

 private:
  struct Link {
    HITEM classItem{};
    HITEM member{};
  };

  [[noreturn]] void ReportCycle(size_t start) const;

  Compilation& compilation_;
  std::vector<Link> chain_;
};

}  // namespace parlotte::compiler
