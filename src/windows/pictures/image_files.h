// Reading bitmap, icon and cursor files, which may also have been stored in an application.
// Each reader checks every size and offset, and gives nothing for bytes that do not hold together.
#pragma once

#include <optional>

#include "base/bytes.h"
#include "platform/gdi/guards.h"
#include "platform/gdi/image.h"
#include "platform/user/handles.h"

namespace parlotte {

struct DibObject {
  Image image{};
  // The same as a .BMP file with a 40-byte info header and no gap before the bits.
  ByteVector file{};
  Owned<HPALETTE> palette{};
};

// The bytes may also begin with the info header. A header of a later kind is read with its colour
// masks, and kept as an info header; one of another size is refused.
std::optional<DibObject> WndReadDibImage(ConstBytes file);

struct IconImage {
  Image image{};
  POINT hotSpot{};  // The middle, for an icon.
};

// The image of an icon file that suits the display best. The type word of its directory tells an
// icon file from a cursor file, which this refuses; the second takes either.
std::optional<IconImage> WndReadIconImage(ConstBytes file);
std::optional<IconImage> WndReadCursorImage(ConstBytes file);

// The caller destroys these. A cursor can be made from an icon file too.
HICON WndLoadIconImage(ConstBytes file);
HCURSOR WndLoadCursorImage(ConstBytes file);

}  // namespace parlotte
