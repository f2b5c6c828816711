/*
 * Prints the name by its length, since a view may lack a terminator.
 */
#include "base/unbuilt.h"

#include <cstdio>

namespace parlotte {

void ReportUnbuilt(std::string_view what) {
  std::fprintf(stderr, "Unbuilt: %.*s\n", static_cast<int>(what.size()), what.data());
}

}  // namespace parlotte
