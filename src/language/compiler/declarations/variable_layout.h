// Gives every variable its offset and size, and every area its size: the globals, the locals and
// parameters of each function, the part of each class and the block of each window.
#pragma once

#include "language/compiler/compilation.h"

namespace parlotte::compiler {

void CmpLayoutVariables(Compilation& compilation);

// An area of variables that is being filled.
class Area {
 public:
  explicit Area(uint16_t start = 0) : size_(start) {}

  uint16_t size() const { return size_; }

  // The offset of so many more bytes. Fails, blaming the item, when the area would reach 64 KB.
  uint16_t Take(size_t bytes, HITEM item);

 private:
  uint16_t size_;
};

}  // namespace parlotte::compiler
