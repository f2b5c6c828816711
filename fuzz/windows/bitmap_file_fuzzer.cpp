// The input is a .BMP file. If it is accepted, the file that the reader makes of it must give the
// same image.
#include <cstdlib>

#include "windows/pictures/image_files.h"

using namespace parlotte;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::optional<DibObject> bitmap = WndReadDibImage({data, size});
  if (!bitmap) return 0;
  const std::optional<DibObject> again = WndReadDibImage(bitmap->file);
  if (!again || again->image.pixels != bitmap->image.pixels) std::abort();
  return 0;
}
