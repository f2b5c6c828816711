// What happens when memory runs out: the user is asked to retry, or to give up.
#pragma once

#include <new>

namespace parlotte {

// Leaves for the main loop, which ends the program.
struct OutOfMemoryExit : std::bad_alloc {};

// While this lives, an allocation of the main thread that fails shows the low-memory dialog and is
// tried again, until it succeeds or the user gives up.
class LowMemoryGuard {
 public:
  LowMemoryGuard();
  ~LowMemoryGuard();
  LowMemoryGuard(const LowMemoryGuard&) = delete;
  LowMemoryGuard& operator=(const LowMemoryGuard&) = delete;

 private:
  std::new_handler previous_;
};

}  // namespace parlotte
