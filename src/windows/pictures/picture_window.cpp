#include "windows/pictures/picture_window.h"

#include <algorithm>

#include "base/text.h"
#include "base/unbuilt.h"
#include "platform/kernel/files.h"
#include "platform/user/user.h"
#include "windows/buttons/button_block.h"
#include "windows/geometry.h"
#include "windows/identity.h"
#include "windows/item_attributes.h"
#include "windows/item_look.h"
#include "windows/pictures/image_files.h"
#include "windows/pictures/picture.h"
#include "windows/shapes/shape_drawing.h"
#include "windows/shapes/shape_window.h"

namespace parlotte {
namespace {

// The messages that take numbers; application code may send them too.
enum : Message {
  kMsgInvalidatePicture = 1081,
  kMsgSetFit = 1575,               // wParam: a PictureFit; lParam: the two percentages.
  kMsgSetTransparentColor = 1579,  // lParam: the colour.
  kMsgGetKind = 1580,
  kMsgGetTransparentColor = 1582,
  kMsgCanDo = 1586,  // wParam: the command.
  kMsgGetDataSize = 1587,
  kMsgDoCommand = 1589,        // wParam: the command.
  kMsgSetImageCount = 1593,    // wParam: the count.
  kMsgSetCurrentImage = 1594,  // wParam: the image.
  kMsgSetEmbossing = 1595,     // wParam: an Embossing.
};

constexpr uint16_t kNoPicture = 0xFFFF;
// Colours up to this are RGB values or refer to a palette; higher ones are codes.
constexpr COLORREF kLastPlainColor = 0x02FFFFFF;

bool IsPictureItem(HWND window) { return WndGetItemType(window) == ItemType::kPicture; }

bool IsButton(HWND window) {
  const ItemType type = WndGetItemType(window);
  return type == ItemType::kPushbutton || type == ItemType::kOptionButton;
}

// Null for a window that cannot show a picture. A button becomes owner-drawn.
PictureDesc* EnsurePicture(HWND window) {
  if (PictureDesc* existing = WndFindPicture(window)) return existing;
  if (IsPictureItem(window)) return AttachToWindow<PictureDesc>(window);
  if (!IsButton(window)) return nullptr;
  WndEnsureButtonBlock(window);
  return AttachToWindow<PictureDesc>(window, PictureDesc{.embossing = Embossing::kWhileDisabled});
}

template <typename Change>
bool ChangePicture(HWND window, bool repaint, Change change) {
  PictureDesc* picture = EnsurePicture(window);
  if (!picture) return false;
  change(*picture);
  if (repaint) WndRepaintArea(window);
  return true;
}

bool SetContents(HWND window, PictureKind kind, Image image, ByteVector file, bool repaint) {
  if (kind == PictureKind::kEmpty && IsButton(window) && !WndFindPicture(window)) return true;
  return ChangePicture(window, repaint, [&](PictureDesc& picture) {
    picture.kind = kind;
    picture.image = std::move(image);
    picture.bitmapFile = std::move(file);
  });
}

bool Empty(HWND window, bool repaint) {
  return SetContents(window, PictureKind::kEmpty, {}, {}, repaint);
}

}  // namespace

PictureDesc* WndFindPicture(HWND window) { return WindowAttachment<PictureDesc>(window); }

bool WndCanShowPicture(HWND window) { return IsPictureItem(window) || IsButton(window); }

PictureKind WndPictureKindOf(const StoredImage& image) {
  if (image.kind == BlobKind::kBitmap) return PictureKind::kBitmap;
  return image.kind == BlobKind::kIcon ? PictureKind::kIcon : PictureKind::kObject;
}

PictureKind WndPictureKindFromName(std::string_view fileName, bool forPictureItem) {
  const std::string extension =
      ToLower(fileName.substr(std::min(fileName.find_last_of(".\\/"), fileName.size())));
  if (extension == ".bmp" || extension == ".dib") return PictureKind::kBitmap;
  if (extension == ".ico") return PictureKind::kIcon;
  const bool isObject =
      extension == ".tif" || extension == ".pcx" || extension == ".wmf" || extension == ".gif";
  return isObject && forPictureItem ? PictureKind::kObject : PictureKind::kEmpty;
}

bool WndSetPictureFile(HWND window, std::string_view fileName, bool repaint) {
  if (fileName.empty()) return Empty(window, repaint);
  const PictureKind kind = WndPictureKindFromName(fileName, IsPictureItem(window));
  if (kind == PictureKind::kEmpty) return false;
  return WndSetPictureImage(window, kind, ReadFile(fileName).value_or(ByteVector{}), repaint);
}

bool WndSetPictureImage(HWND window, PictureKind kind, ConstBytes image, bool repaint) {
  if (kind == PictureKind::kBitmap) {
    if (std::optional<DibObject> dib = WndReadDibImage(image)) {
      return SetContents(window, kind, std::move(dib->image), std::move(dib->file), repaint);
    }
  } else if (kind == PictureKind::kIcon) {
    if (std::optional<IconImage> icon = WndReadIconImage(image)) {
      return SetContents(window, kind, std::move(icon->image), {}, repaint);
    }
  } else if (kind == PictureKind::kObject) {
    Unbuilt("OLE objects in pictures");
  }
  return Empty(window, repaint) && kind == PictureKind::kEmpty;
}

void WndSetPictureFit(HWND window, PictureFit fit, SIZE percent, bool repaint) {
  ChangePicture(window, repaint, [&](PictureDesc& picture) {
    picture.fit = fit;
    picture.percent = percent;
  });
}

void WndSetTransparentColor(HWND window, COLORREF color, bool repaint) {
  ChangePicture(window, repaint, [color](PictureDesc& picture) {
    picture.transparent = color <= kLastPlainColor ? std::optional(color) : std::nullopt;
  });
}

COLORREF WndGetTransparentColor(HWND window) {
  const PictureDesc* picture = WndFindPicture(window);
  return picture ? picture->transparent.value_or(COLOR_None) : COLOR_None;
}

void WndSetImageCount(HWND window, int count, bool repaint) {
  ChangePicture(window, repaint, [count](PictureDesc& picture) {
    picture.imageCount = count;
    picture.currentImage = 0;
  });
}

PictureKind WndGetPictureKind(HWND window) {
  const PictureDesc* picture = WndFindPicture(window);
  return picture ? picture->kind : PictureKind::kEmpty;
}

ConstBytes WndPictureDataBytes(HWND window) {
  const PictureDesc* picture = WndFindPicture(window);
  return picture ? ConstBytes(picture->bitmapFile) : ConstBytes{};
}

bool WndShowsPicture(HWND window) { return WndFindPicture(window) != nullptr; }

void WndDrawPicture(HWND window, HDC dc, const RECT& room) {
  if (const PictureDesc* picture = WndFindPicture(window))
    picture->Draw(dc, room, IsWindowEnabled(window));
}

bool WndPictureCanDo(HWND picture, Message command) {
  if (!IsPictureItem(picture) || !(WndGetShapeStyle(picture) & kShapeEditable)) return false;
  switch (command) {
    case WM_CUT:
    case WM_COPY:
    case kEditCopyToFile: return WndGetPictureKind(picture) == PictureKind::kBitmap;
    case WM_CLEAR: return WndGetPictureKind(picture) != PictureKind::kEmpty;
    case kEditInsertObject:
    case kEditPasteFromFile: return true;
    default: return false;  // The other commands need an object on the clipboard.
  }
}

bool WndPictureCommand(HWND picture, Message command) {
  if (!WndPictureCanDo(picture, command)) return false;
  if (command != WM_CLEAR) return Unbuilt("the OLE commands of a picture");
  Empty(picture, /*repaint=*/true);
  NotifyParent(picture, PN_Changed);
  return true;
}

std::optional<LResult> WndPictureMessage(const MSG& message) {
  const HWND window = message.hwnd;
  const WParam value = message.wParam;
  switch (message.message) {
    case kMsgGetKind: return WndShowsPicture(window) ? Raw(WndGetPictureKind(window)) : kNoPicture;
    case kMsgGetTransparentColor: return WndGetTransparentColor(window);
    case kMsgGetDataSize: return WndPictureDataBytes(window).size();
    case kMsgCanDo: return WndPictureCanDo(window, value);
    case kMsgDoCommand: return WndPictureCommand(window, value);
    case kMsgInvalidatePicture: WndRepaintArea(window); break;
    case kMsgSetFit:
      WndSetPictureFit(window, PictureFit{value}, {message.lParam.low(), message.lParam.high()},
                       false);
      break;
    case kMsgSetTransparentColor:
      WndSetTransparentColor(window, message.lParam.bits(), false);
      break;
    case kMsgSetImageCount: WndSetImageCount(window, value, false); break;
    case kMsgSetCurrentImage:
      ChangePicture(window, false, [value](PictureDesc& picture) { picture.currentImage = value; });
      break;
    case kMsgSetEmbossing:
      ChangePicture(window, false,
                    [value](PictureDesc& picture) { picture.embossing = Embossing{value}; });
      break;
    default: return std::nullopt;
  }
  return true;
}

}  // namespace parlotte
