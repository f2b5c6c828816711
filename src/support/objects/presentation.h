// The pictures that stand for objects: a packed device-independent bitmap (its info header, and
// its pixels bottom row first), which is the one kind of picture that an object keeps here.
#pragma once

#include <string_view>

#include "base/bytes.h"
#include "platform/gdi/image.h"

namespace parlotte {

// 24 bits a pixel, without a colour table.
ByteVector ObjPackDib(const Image& image);

// What an object whose data is no picture looks like: the icon of programs over its caption.
Image ObjIconPicture(std::string_view caption);

}  // namespace parlotte
