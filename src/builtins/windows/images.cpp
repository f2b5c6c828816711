// The built-ins that give windows pictures and cursors: from files, from strings that hold a file's
// bytes, and from the application's resources.

#include "base/words.h"
#include "builtins/binding.h"
#include "outline/outlines.h"
#include "platform/kernel/files.h"
#include "platform/user/cursor.h"
#include "platform/user/queue.h"
#include "support/objects/object_manager.h"
#include "windows/drag_start.h"
#include "windows/identity.h"
#include "windows/item_attributes.h"
#include "windows/pictures/image_files.h"
#include "windows/pictures/picture_window.h"

namespace parlotte {
namespace {

// kAnyFormat serves only to choose a resource in VexPicSet. KindOf has no kind for it, so the
// built-ins that work with strings refuse it.
enum PictureFormat : int {
  kAnyFormat = 0,
  PIC_FormatBitmap = 1,
  PIC_FormatIcon = 2,
  PIC_FormatObject = 3,
};

enum FitMode : int { PIC_FitSizeToFit = 1, PIC_FitBestFit = 2, PIC_FitScale = 3 };

// A Template up to this is no item, but the number of a system cursor.
constexpr uint32_t kLastSystemCursor = 0xFFFF;

// The pictures and cursors named by an item are looked up in the outline of the application,
// whatever window they are meant for.
ItemAttributes Resource(HITEM item) { return {OutApplicationSlot(), item}; }

std::optional<StoredImage> ImageOf(const ItemAttributes& resource) {
  return resource.Image(ItemType::kResourceFileName);
}

std::optional<PictureKind> KindOf(PictureFormat format) {
  switch (format) {
    case PIC_FormatBitmap: return PictureKind::kBitmap;
    case PIC_FormatIcon: return PictureKind::kIcon;
    case PIC_FormatObject: return PictureKind::kObject;
    default: return std::nullopt;
  }
}

// A bitmap resource may also be asked for as an object, but an icon may not. The format only
// admits or refuses the resource: VexPicSet takes the kind to show from the stored image itself.
bool Suits(ItemType resource, PictureFormat format) {
  switch (resource) {
    case ItemType::kBitmapResource:
      return format == kAnyFormat || format == PIC_FormatBitmap || format == PIC_FormatObject;
    case ItemType::kIconResource: return format == kAnyFormat || format == PIC_FormatIcon;
    default: return false;
  }
}

// The window is tested first, so WndSetPictureImage is not called for one that can't show a
// picture.
bool SetPicture(HWND window, PictureKind kind, ConstBytes image) {
  return WndCanShowPicture(window) && WndSetPictureImage(window, kind, image, /*repaint=*/true);
}

bool VexPicClear(HWND window) { return SetPicture(window, PictureKind::kEmpty, {}); }

bool VexPicSetFile(HWND window, std::string_view fileName) {
  return WndCanShowPicture(window) && WndSetPictureFile(window, fileName, /*repaint=*/true);
}

bool VexPicSetString(HWND window, PictureFormat format, const StringRef& image) {
  const std::optional<PictureKind> kind = KindOf(format);
  // Tested before the string is looked at, so an unknown format fails even with an empty string
  // and the old picture stays. With a known format, an empty string clears the picture.
  if (!kind) return false;
  return image.contents().empty() ? VexPicClear(window) : SetPicture(window, *kind, image.bytes());
}

bool VexPicSet(HWND window, HITEM item, PictureFormat format) {
  const ItemAttributes resource = Resource(item);
  if (!Suits(resource.type(), format)) return false;
  const std::optional<StoredImage> image = ImageOf(resource);
  return image && SetPicture(window, WndPictureKindOf(*image), image->bytes);
}

// Gives the number of bytes delivered. An unknown format leaves the caller's string as it was;
// after that test the string is reset, so a picture of another kind gives a null string and 0.
size_t VexPicGetString(HWND window, PictureFormat format, StringRef& image) {
  const std::optional<PictureKind> wanted = KindOf(format);
  if (!wanted) return 0;
  image = StringRef();
  const PictureKind held = WndGetPictureKind(window);
  // A bitmap is the one kind that is converted: its bytes are put behind an object header. If no
  // header can be made the bytes are left out too, so that a bare bitmap is never delivered as an
  // object.
  if (held == PictureKind::kBitmap && wanted == PictureKind::kObject) {
    ByteVector object = ObjStaticObjectHeader(WndPictureDataBytes(window));
    if (!object.empty()) AppendBytes(object, WndPictureDataBytes(window));
    image = StringRef::FromBytes(object);
  } else if (held == wanted) {
    image = StringRef::FromBytes(WndPictureDataBytes(window));
  }
  // A string without a handle counts as 0 bytes and is not asked for its contents.
  return image.handle() ? image.bytes().size() : 0;
}

// Only pictures describe what they hold; a button's picture has no description.
int VexPicGetDescription(HWND window, StringRef& description, int size) {
  if (size <= 0 || WndGetItemType(window) != ItemType::kPicture) return 0;
  // The size is known to be positive here. A negative one would become a huge length and let the
  // whole text through.
  const std::string text = WndGetPictureDescription(window).substr(0, size);
  description = StringRef(text);
  return static_cast<int>(text.size());
}

// An unknown mode is no error: it becomes kOther and is still sent to the picture.
PictureFit FitOf(FitMode mode) {
  switch (mode) {
    case PIC_FitSizeToFit: return PictureFit::kStretch;
    case PIC_FitBestFit: return PictureFit::kBestFit;
    case PIC_FitScale: return PictureFit::kScale;
    default: return PictureFit::kOther;
  }
}

// Through the picture's own messages, so that a class of the application sees them.
bool VexPicSetFit(HWND window, FitMode mode, int widthPercent, int heightPercent) {
  if (!WndCanShowPicture(window)) return false;
  // Sent before the fit changes, while the picture is still laid out in the old way.
  SendMessage(window, kMsgInvalidatePicture);
  const auto fit = static_cast<WParam>(FitOf(mode));
  // The width goes in the low word and the height in the high one: 50 and 200 give 200 * 65536 +
  // 50 = 13107250. Each is cut to 16 bits.
  const auto percent =
      MakeLong(static_cast<uint16_t>(widthPercent), static_cast<uint16_t>(heightPercent));
  return SendMessage(window, kMsgSetFit, fit, percent).number() != 0;
}

// For cursors that the window must not destroy: those of the system are shared. A null cursor
// takes away the one set for this role.
bool SetSystemCursor(HWND window, HCURSOR cursor, CursorRole role) {
  return WndIsItemWindow(window) && FedSetDragCursor(window, role, cursor, /*owned=*/false);
}

bool SetCursorImage(HWND window, ConstBytes image, CursorRole role) {
  // The image is loaded only for an item window, so that a refusal leaves no cursor to destroy.
  const HCURSOR cursor = WndIsItemWindow(window) ? WndLoadCursorImage(image) : HCURSOR{};
  if (!cursor) return false;
  // On success the cursor passes to the window, which is told that it owns it. On failure it still
  // belongs to this function and has to be destroyed here.
  if (FedSetDragCursor(window, role, cursor, /*owned=*/true)) return true;
  DestroyCursor(cursor);
  return false;
}

bool VexCursorClear(HWND window, CursorRole role) { return SetSystemCursor(window, {}, role); }

// A file that can't be read gives false before the window is touched, so its present cursor stays.
bool VexCursorSetFile(HWND window, std::string_view fileName, CursorRole role) {
  const std::optional<ByteVector> image = ReadFile(fileName);
  return image && SetCursorImage(window, *image, role);
}

bool VexCursorSetString(HWND window, const StringRef& image, CursorRole role) {
  return SetCursorImage(window, image.bytes(), role);
}

bool VexCursorSet(HWND window, HITEM item, CursorRole role) {
  // 0xFFFF is still the number of a system cursor; 0x10000 is the first value looked up as an
  // item. The high word is 0 here, so LowWord loses nothing.
  if (Raw(item) <= kLastSystemCursor) {
    const HCURSOR cursor = LoadCursor(SystemCursor{LowWord(Raw(item))});
    // The test for null matters, because SetSystemCursor would take a null cursor as a request to
    // clear.
    return cursor && SetSystemCursor(window, cursor, role);
  }
  const ItemAttributes resource = Resource(item);
  if (resource.type() != ItemType::kCursorResource) return false;
  const std::optional<StoredImage> image = ImageOf(resource);
  return image && SetCursorImage(window, image->bytes, role);
}

}  // namespace

BuiltinFamily ImageBuiltins() {
  return {
      PARLOTTE_BUILTIN(VexPicClear),      PARLOTTE_BUILTIN(VexPicSetFile),
      PARLOTTE_BUILTIN(VexPicSetString),  PARLOTTE_BUILTIN(VexPicSet),
      PARLOTTE_BUILTIN(VexPicGetString),  PARLOTTE_BUILTIN(VexPicGetDescription),
      PARLOTTE_BUILTIN(VexPicSetFit),     PARLOTTE_BUILTIN(VexCursorClear),
      PARLOTTE_BUILTIN(VexCursorSetFile), PARLOTTE_BUILTIN(VexCursorSetString),
      PARLOTTE_BUILTIN(VexCursorSet),
  };
}

}  // namespace parlotte
