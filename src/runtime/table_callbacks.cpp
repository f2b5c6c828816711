#include "runtime/table_callbacks.h"

#include "base/unbuilt.h"

namespace parlotte {

std::optional<LResult> WndTableLiveFilter(const MSG&) {
  return Unbuilt<std::optional<LResult>>("tables");
}

}  // namespace parlotte
