// Tells the kind of a picture file from its name.
#include <algorithm>

#include "base/text.h"
#include "platform/kernel/paths.h"
#include "windows/pictures/picture_window.h"

namespace parlotte {

// Picks the kind by the lowercased extension alone, without opening the file. Formats that need an
// object count only for a picture item; for other windows, as for an unknown extension, the answer
// is kEmpty.
PictureKind WndPictureKindFromName(std::string_view fileName, bool forPictureItem) {
  constexpr std::string_view kObjectExtensions[] = {".tif", ".pcx", ".wmf", ".gif"};
  const std::string extension = ToLower(ExtensionPart(fileName));
  if (extension == ".bmp" || extension == ".dib") return PictureKind::kBitmap;
  if (extension == ".ico") return PictureKind::kIcon;
  const bool isObject = std::ranges::count(kObjectExtensions, extension) > 0;
  return isObject && forPictureItem ? PictureKind::kObject : PictureKind::kEmpty;
}

}  // namespace parlotte
