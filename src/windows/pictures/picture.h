// A picture: its contents, and how they are fitted into a rectangle and drawn.
#pragma once

#include <optional>
#include <utility>

#include "base/bytes.h"
#include "platform/gdi/color.h"
#include "platform/gdi/guards.h"
#include "platform/gdi/image.h"
#include "support/objects/object_manager.h"
#include "windows/pictures/picture_window.h"

namespace parlotte {

// When a picture is drawn as a grey relief of itself.
enum class Embossing : uint16_t { kNever, kAlways, kWhileDisabled };

// An object that a picture shows, deleted with it.
class OwnedObject {
 public:
  OwnedObject() = default;
  explicit OwnedObject(ObjHandle object) : object_(object) {}
  OwnedObject(OwnedObject&& other) noexcept : object_(other.Release()) {}
  OwnedObject& operator=(OwnedObject&& other) noexcept {
    if (this != &other) Reset(other.Release());
    return *this;
  }
  ~OwnedObject() { Reset(ObjHandle::kNone); }

  ObjHandle get() const { return object_; }
  ObjHandle Release() { return std::exchange(object_, ObjHandle::kNone); }
  void Reset(ObjHandle object) {
    if (object_ != ObjHandle::kNone && object_ != object) ObjDeleteObject(object_);
    object_ = object;
  }

 private:
  ObjHandle object_ = ObjHandle::kNone;
};

struct PictureDesc {
  PictureKind kind = PictureKind::kEmpty;
  Image image{};              // Of an object, only its size.
  ByteVector bitmapFile{};    // Of a bitmap, as a .BMP file; of an object, the bytes it is kept in.
  Owned<HPALETTE> palette{};  // Of a bitmap that has one.
  OwnedObject object{};
  bool changed = false;  // By a command or a verb, since the last ask.

  PictureFit fit = PictureFit::kScale;
  SIZE percent{100, 100};
  std::optional<COLORREF> transparent{};
  Embossing embossing = Embossing::kNever;

  // A bitmap may hold several images, one below the other, each followed by a row that is no part
  // of it.
  int imageCount = 0;
  int currentImage = 0;

  // A reference to an entry of the bitmap's palette stands for its colour.
  std::optional<COLORREF> TransparentColor() const;
  // The part of `image` that shows; empty if there is none.
  RECT Source() const;
  // Where in a rectangle that is drawn, on a device with `deviceScale` pixels to the display's.
  RECT Destination(const RECT& room, int deviceScale = 1) const;
  // Leaves the rest of the rectangle, and what is transparent, as it is.
  void Draw(HDC dc, const RECT& room, bool enabled) const;
};

}  // namespace parlotte
