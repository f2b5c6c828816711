// The input is an icon or cursor file.
#include <cstdlib>

#include "windows/pictures/image_files.h"

using namespace parlotte;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::optional<IconImage> icon = WndReadIconImage({data, size});
  if (icon && std::ssize(icon->image.pixels) != icon->image.size.cx * icon->image.size.cy) {
    std::abort();
  }
  return 0;
}
