/*
 * Keeps a PictureDesc attached to a window that shows a picture, and changes it for callers and
 * for window messages. A picture item or button gets its description on the first change that
 * needs one, through ChangePicture; new contents pass through SetContents, which also schedules
 * the palette work. Objects arrive through TakeObject, or later through WndObjectNotify if they
 * were inserted as pending, and belong to the picture once WndSetPictureObject succeeds. Edit
 * commands are checked by WndPictureCanDo and carried out by Perform. WndPictureMessage maps
 * messages onto the same functions, its setters leaving the repainting to the sender.
 */
#include "windows/pictures/picture_window.h"

#include <algorithm>

#include "base/text.h"
#include "platform/gdi/gdi.h"
#include "platform/kernel/files.h"
#include "platform/user/dropped_files.h"
#include "platform/user/user.h"
#include "services/dialogs.h"
#include "windows/buttons/button_block.h"
#include "windows/form/palettes.h"
#include "windows/geometry.h"
#include "windows/identity.h"
#include "windows/item_attributes.h"
#include "windows/item_look.h"
#include "windows/pictures/image_files.h"
#include "windows/pictures/ole_objects.h"
#include "windows/pictures/picture.h"
#include "windows/shapes/shape_drawing.h"
#include "windows/shapes/shape_window.h"

namespace parlotte {
namespace {

// The answer to kMsgGetKind for a window with no description, which sets it apart from a picture
// that is merely empty.
constexpr uint16_t kNoPicture = 0xFFFF;
// A himetric unit is a hundredth of a millimetre, and an inch is 25.4 mm.
constexpr int kHimetricPerInch = 2540;
constexpr int kPixelsPerInch = 96;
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
  // A picture item starts with kNever, a button with a relief while disabled. kMsgSetEmbossing
  // takes that value for the default of a plain button, so the two must agree.
  return AttachToWindow<PictureDesc>(window, PictureDesc{.embossing = Embossing::kWhileDisabled});
}

// A button keeps its plain face until it is given something that it would not show anyway.
bool LeavesButtonPlain(HWND window, bool keepsDefault) {
  // Once a button has a description, even a default value must be stored, as it may replace
  // another one.
  return keepsDefault && IsButton(window) && !WndFindPicture(window);
}

// Attaches a description if there is none yet, so callers that must keep a button plain test
// LeavesButtonPlain first. False means that the window cannot show a picture and nothing was
// changed.
template <typename Change>
bool ChangePicture(HWND window, bool repaint, Change change) {
  PictureDesc* picture = EnsurePicture(window);
  if (!picture) return false;
  change(*picture);
  if (repaint) WndRepaintArea(window);
  return true;
}

bool CarriesPalette(PictureKind kind) {
  return kind == PictureKind::kBitmap || kind == PictureKind::kObject;
}

// Replaces the contents as a whole, so no image, file, object or palette of the old kind stays
// behind; an object held before is deleted by the assignment. Fit, transparent colour, embossing
// and image count are kept.
bool SetContents(HWND window, PictureKind kind, Image image, ByteVector file, bool repaint,
                 OwnedObject object = {}, Owned<HPALETTE> palette = {}) {
  // Emptying a plain button succeeds without attaching a description, which would change how the
  // button is drawn.
  if (kind == PictureKind::kEmpty && IsButton(window) && !WndFindPicture(window)) return true;
  // Read before the change, which overwrites the kind.
  const PictureKind before = WndGetPictureKind(window);
  const bool changed = ChangePicture(window, repaint, [&](PictureDesc& picture) {
    picture.kind = kind;
    picture.image = std::move(image);
    picture.bitmapFile = std::move(file);
    picture.object = std::move(object);
    picture.palette = std::move(palette);
  });
  // Emptying what was already empty needs no palette work. Otherwise the old kind decides: an icon
  // that gives way to a bitmap counts as contents added, a bitmap that is emptied as contents
  // replaced.
  if (changed && (kind != PictureKind::kEmpty || before != PictureKind::kEmpty)) {
    WndDeferPalette(window, CarriesPalette(before) ? PaletteChange::kContentsReplaced
                                                   : PaletteChange::kContentsAdded);
  }
  return changed;
}

bool Empty(HWND window, bool repaint) {
  return SetContents(window, PictureKind::kEmpty, {}, {}, repaint);
}

// Light grey, the seven colours of full intensity and the eight of half intensity, black among
// them: what an object shows best in when it has no palette of its own.
HPALETTE StandardPalette() {
  std::vector<PALETTEENTRY> entries{PaletteEntry(kRgbLightGray)};
  for (int level : {255, 128}) {
    // The bits of the mixture switch red, green and blue: 3 is red and green, so yellow. Full
    // intensity starts at 1 because black comes from the half-intensity round; 1 + 7 + 8 gives 16
    // entries.
    for (int mixture = level == 255 ? 1 : 0; mixture < 8; ++mixture) {
      entries.push_back(PaletteEntry(
          RGB(mixture & 1 ? level : 0, mixture & 2 ? level : 0, mixture & 4 ? level : 0)));
    }
  }
  return CreatePalette(entries);
}

constexpr int kFewestColorBits = 4;  // Sixteen colours need no palette.

}  // namespace

// The flag is true for a palette made for this call, a copy or the standard one, and false for the
// bitmap's own, which the picture goes on owning and the caller must not delete.
ShownPalette WndGetPicturePalette(HWND window) {
  const PictureDesc* picture = WndFindPicture(window);
  // Colour depth is bits per pixel times planes: a display with 4 planes of 1 bit has 4, which is
  // not above the limit, so no palette is given.
  const bool manyColors =
      GetDeviceCaps({}, BITSPIXEL) * GetDeviceCaps({}, PLANES) > kFewestColorBits;
  if (!picture || !manyColors) return {};
  if (picture->kind == PictureKind::kBitmap) return {picture->palette, false};
  if (picture->kind != PictureKind::kObject) return {};
  const HPALETTE copy = ObjGetPaletteCopy(picture->object.get());
  return {copy ? copy : StandardPalette(), true};
}

namespace {

LResult AnswerPalette(HWND window, uint16_t* isTemporary) {
  const ShownPalette shown = WndGetPicturePalette(window);
  if (isTemporary) *isTemporary = shown.isTemporary;
  return shown.palette;
}

// 5080 units give 5080 * 96 / 2540 = 192 pixels. The fraction is dropped, so a length of 26 units
// or less becomes 0.
SIZE PixelsOf(SIZE himetric) {
  return {himetric.cx * kPixelsPerInch / kHimetricPerInch,
          himetric.cy * kPixelsPerInch / kHimetricPerInch};
}

// Takes the object, or deletes it when the picture cannot show it.
bool TakeObject(HWND picture, ObjHandle object) {
  if (object == ObjHandle::kNone) return false;
  if (WndSetPictureObject(picture, object, /*repaint=*/true)) return true;
  ObjDeleteObject(object);
  return false;
}

// An embedded object is preferred when the clipboard offers a link as well. Without a client
// neither can be pasted, and TakeObject fails on the empty handle.
ObjHandle PasteFromClipboard() {
  if (WndCanPasteObject(kPasteEmbedded)) return ObjPasteObject(WndOleClient());
  return WndCanPasteObject(kPasteLinked) ? ObjPasteLinkedObject(WndOleClient()) : ObjHandle{};
}

bool HoldsObjectOrBitmap(HWND picture) {
  const PictureKind kind = WndGetPictureKind(picture);
  return kind == PictureKind::kBitmap || kind == PictureKind::kObject;
}

// A bitmap goes through a static picture made for the moment.
template <typename Use>
bool WithObjectOf(HWND picture, Use use) {
  const PictureDesc* desc = WndFindPicture(picture);
  if (!desc) return false;
  if (desc->kind == PictureKind::kObject) return use(desc->object.get());
  if (desc->kind != PictureKind::kBitmap) return false;
  // The static picture is deleted on return, so `use` must not keep the handle.
  const OwnedObject copy(ObjCreateStaticPicture(WndOleClient(), desc->bitmapFile));
  return copy.get() != ObjHandle::kNone && use(copy.get());
}

void MarkChanged(HWND picture) {
  // The flag is set before the parent hears of it, so that a parent which asks at once through
  // WndTakePictureChanged gets true.
  if (PictureDesc* desc = WndFindPicture(picture)) desc->changed = true;
  NotifyParent(picture, PN_Changed);
}

bool Perform(HWND picture, Message command) {
  const ObjClient client = WndOleClient();
  switch (command) {
    case WM_COPY: return WndCopyPictureContents(picture);
    // The contents go only if the copy succeeded; a failed cut loses nothing.
    case WM_CUT: return WndCopyPictureContents(picture) && Empty(picture, /*repaint=*/true);
    case WM_CLEAR: return Empty(picture, /*repaint=*/true);
    case WM_PASTE: return TakeObject(picture, PasteFromClipboard());
    case kEditPasteLink: return TakeObject(picture, ObjPasteLinkedObject(client));
    case kEditPasteSpecial: return TakeObject(picture, ObjPasteSpecial(client, picture));
    // Success here means that an object is pending; the picture shows its old contents until
    // WndObjectNotify hands the object over.
    case kEditInsertObject: return WndInsertPendingObject(picture, {});
    case kEditPasteFromFile: return TakeObject(picture, ObjPasteFrom(client, picture, {}));
    case kEditCopyToFile:
      return WithObjectOf(picture,
                          [picture](ObjHandle object) { return ObjCopyToFile(object, picture); });
    default: return false;
  }
}

bool KeepsContents(Message command) { return command == WM_COPY || command == kEditCopyToFile; }

// After the object changed its size.
bool WndPictureObjectBounds(HWND window) {
  PictureDesc* picture = WndFindPicture(window);
  if (!picture || picture->kind != PictureKind::kObject) return false;
  const SIZE bounds = ObjQueryBounds(picture->object.get());
  // Without usable bounds the old size stays.
  if (bounds.cx <= 0 || bounds.cy <= 0) return false;
  picture->image.size = PixelsOf(bounds);
  return true;
}

}  // namespace

PictureDesc* WndFindPicture(HWND window) { return WindowAttachment<PictureDesc>(window); }

bool WndCanShowPicture(HWND window) { return IsPictureItem(window) || IsButton(window); }

PictureKind WndPictureKindOf(const StoredImage& image) {
  if (image.kind == BlobKind::kBitmap) return PictureKind::kBitmap;
  // Whatever is neither a bitmap nor an icon is treated as an object.
  return image.kind == BlobKind::kIcon ? PictureKind::kIcon : PictureKind::kObject;
}

PictureKind WndPictureKindFromName(std::string_view fileName, bool forPictureItem) {
  // The search stops at a separator too, so a dot in a directory name is not taken for an
  // extension: "art.bmp\plan" gives "\plan", which matches nothing. With no dot or separator the
  // position is cut to the length, and the extension is empty.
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
  // An unknown extension leaves the present picture alone, unlike a file that fails to load.
  if (kind == PictureKind::kEmpty) return false;
  // A file that cannot be read goes on as no bytes; for a bitmap or an icon this empties the
  // picture and returns false.
  return WndSetPictureImage(window, kind, ReadFile(fileName).value_or(ByteVector{}), repaint);
}

bool WndSetPictureImage(HWND window, PictureKind kind, ConstBytes image, bool repaint) {
  if (kind == PictureKind::kBitmap) {
    if (std::optional<DibObject> dib = WndReadDibImage(image)) {
      return SetContents(window, kind, std::move(dib->image), std::move(dib->file), repaint, {},
                         std::move(dib->palette));
    }
  } else if (kind == PictureKind::kIcon) {
    if (std::optional<IconImage> icon = WndReadIconImage(image)) {
      // No file is kept for an icon, so WndPictureDataBytes is empty for it.
      return SetContents(window, kind, std::move(icon->image), {}, repaint);
    }
  } else if (kind == PictureKind::kObject && IsPictureItem(window)) {
    if (TakeObject(window, ObjCreateObject(WndOleClient(), image))) return true;
  }
  // Reached when the contents could not be read or taken, or when kEmpty was asked for. The
  // picture is emptied either way, but only the second counts as success.
  return Empty(window, repaint) && kind == PictureKind::kEmpty;
}

void WndSetPictureFit(HWND window, PictureFit fit, SIZE percent, bool repaint) {
  constexpr SIZE kFullSize{100, 100};
  if (LeavesButtonPlain(window, fit == PictureFit::kScale && percent == kFullSize)) return;
  ChangePicture(window, repaint, [&](PictureDesc& picture) {
    picture.fit = fit;
    picture.percent = percent;
  });
}

void WndSetTransparentColor(HWND window, COLORREF color, bool repaint) {
  if (LeavesButtonPlain(window, color == COLOR_Default)) return;
  ChangePicture(window, repaint, [color](PictureDesc& picture) {
    // A reference such as 0x01000005 is stored as it is and looked up when the picture is drawn,
    // so it follows the palette of later contents. Codes above the limit mean no transparency.
    picture.transparent = color <= kLastPlainColor ? std::optional(color) : std::nullopt;
  });
}

PictureFit WndGetPictureFit(HWND window) {
  const PictureDesc* picture = WndFindPicture(window);
  // Taken from a fresh description, so the answer for a plain window stays in step with the
  // default there.
  return picture ? picture->fit : PictureDesc().fit;
}

COLORREF WndGetTransparentColor(HWND window) {
  const PictureDesc* picture = WndFindPicture(window);
  return picture ? picture->transparent.value_or(COLOR_None) : COLOR_None;
}

void WndSetImageCount(HWND window, int count, bool repaint) {
  if (LeavesButtonPlain(window, count <= 1)) return;
  ChangePicture(window, repaint, [count](PictureDesc& picture) {
    picture.imageCount = count;
    // The old index may lie beyond the new count, so a sender must set the count before the
    // current image.
    picture.currentImage = 0;
  });
}

PictureKind WndGetPictureKind(HWND window) {
  const PictureDesc* picture = WndFindPicture(window);
  return picture ? picture->kind : PictureKind::kEmpty;
}

// The picture keeps the object; the caller must not delete it.
ObjHandle WndGetPictureObject(HWND window) {
  const PictureDesc* picture = WndFindPicture(window);
  return picture ? picture->object.get() : ObjHandle::kNone;
}

// On success the picture owns the object and deletes it with its contents. If the window is no
// picture item or the bounds are not positive, the object is left untouched with the caller, which
// is why TakeObject deletes it.
bool WndSetPictureObject(HWND window, ObjHandle object, bool repaint) {
  const SIZE bounds = ObjQueryBounds(object);
  if (!IsPictureItem(window) || bounds.cx <= 0 || bounds.cy <= 0) return false;
  WndTieObjectToWindow(object, window);
  return SetContents(window, PictureKind::kObject, Image{PixelsOf(bounds), {}},
                     ObjGetObjectBytes(object), repaint, OwnedObject(object));
}

bool WndInsertPendingObject(HWND picture, std::string_view className) {
  const ObjHandle object = ObjInsertObject(WndOleClient(), className, picture);
  if (object == ObjHandle::kNone) return false;
  // Only one object waits for a picture at a time. The earlier ones go before the new object is
  // tied and flagged, or it would be deleted with them; they stay if the insertion failed above.
  WndDeleteWindowObjects(picture);
  WndTieObjectToWindow(object, picture);
  WndSetOleObjectFlags(object, kObjectPending, true);
  return true;
}

bool WndCopyPictureContents(HWND picture) {
  return WithObjectOf(picture, [](ObjHandle object) { return ObjCopy(object); });
}

bool WndPictureDoVerb(HWND picture, int verb) {
  const ObjHandle object = WndGetPictureObject(picture);
  // A bitmap or an icon has no object here, so it has no verbs.
  if (object == ObjHandle::kNone || ObjDoVerb(object, verb) != ObjError::kNone) return false;
  MarkChanged(picture);
  return true;
}

bool WndPictureDropFile(HWND picture, HDROP drop) {
  const std::vector<std::string> files = DragQueryFiles(drop);
  // The names are read first, because this frees the drop. It comes before the tests so that a
  // refused drop is freed too.
  DragFinish(drop);
  if (files.size() != 1 || WndOleClient() == ObjClient::kNone) return false;
  const AppWaitCursor hourglass;
  if (!TakeObject(picture, ObjPackageFile(WndOleClient(), files.front()))) return false;
  MarkChanged(picture);
  return true;
}

bool WndTakePictureChanged(HWND window) {
  PictureDesc* picture = WndFindPicture(window);
  // Asking also clears the flag: a second ask without a change between gives false.
  return picture && std::exchange(picture->changed, false);
}

// A view of the picture's own bytes, good only until its contents change or the window goes.
ConstBytes WndPictureDataBytes(HWND window) {
  const PictureDesc* picture = WndFindPicture(window);
  return picture ? ConstBytes(picture->bitmapFile) : ConstBytes{};
}

// True for an empty picture as well, once a description is attached.
bool WndShowsPicture(HWND window) { return WndFindPicture(window) != nullptr; }

void WndDrawPicture(HWND window, HDC dc, const RECT& room) {
  if (const PictureDesc* picture = WndFindPicture(window))
    picture->Draw(dc, room, IsWindowEnabled(window));
}

bool WndPictureCanDo(HWND picture, Message command) {
  if (!IsPictureItem(picture) || !(WndGetShapeStyle(picture) & kShapeEditable) ||
      WndOleClient() == ObjClient::kNone) {
    return false;
  }
  switch (command) {
    case WM_CUT:
    case WM_COPY:
    // An icon can be cleared but not copied, since WithObjectOf has nothing to hand over for it.
    case kEditCopyToFile: return HoldsObjectOrBitmap(picture);
    case WM_CLEAR: return WndGetPictureKind(picture) != PictureKind::kEmpty;
    case WM_PASTE: return WndCanPasteObject(kPasteEmbedded | kPasteLinked);
    case kEditPasteLink: return WndCanPasteObject(kPasteLinked);
    case kEditPasteSpecial: return ObjCanPasteSpecial();
    case kEditInsertObject:
    case kEditPasteFromFile: return true;
    // Undo.
    default: return false;
  }
}

bool WndPictureCommand(HWND picture, Message command) {
  // The command is checked here again, so one sent without asking first is still refused for a
  // picture that is not editable.
  if (!WndPictureCanDo(picture, command) || !Perform(picture, command)) return false;
  if (!KeepsContents(command)) MarkChanged(picture);
  return true;
}

std::string WndGetPictureDescription(HWND picture) {
  if (WndGetPictureKind(picture) != PictureKind::kObject) return {};
  return ObjGetDescription(WndGetPictureObject(picture));
}

// The description fills the buffer but for its last byte, which holds the end.
size_t CopyDescription(HWND picture, WParam size, std::string* buffer) {
  // The size counts the end byte: 10 leaves 9 characters. Zero is turned away because size - 1
  // would wrap round to a huge length.
  if (!buffer || size == 0) return 0;
  return buffer->assign(WndGetPictureDescription(picture).substr(0, size - 1)).size();
}

// An empty result leaves the message to further handling; a value answers it. Cases that break
// answer true, even when a plain button ignored the setting.
std::optional<LResult> WndPictureMessage(const MSG& message) {
  const HWND window = message.hwnd;
  const WParam value = message.wParam;
  switch (message.message) {
    case kMsgGetKind: return WndShowsPicture(window) ? Raw(WndGetPictureKind(window)) : kNoPicture;
    case kMsgGetTransparentColor: return WndGetTransparentColor(window);
    case kMsgGetFit: return Raw(WndGetPictureFit(window));
    case kMsgGetDataSize: return WndPictureDataBytes(window).size();
    case kMsgGetHandle: return Raw(WndGetPictureObject(window));
    case kMsgGetDescription:
      return CopyDescription(window, value, message.lParam.Get<std::string>());
    case kMsgDoVerb: return WndPictureDoVerb(window, value);
    case kMsgTakeObjectBounds: return WndPictureObjectBounds(window);
    case kMsgMarkChanged:
      // A plain button has no contents to mark, so no description is attached just for the flag.
      if (LeavesButtonPlain(window, true)) break;
      ChangePicture(window, false, [value](PictureDesc& picture) { picture.changed = value; });
      break;
    case kMsgCanDo: return WndPictureCanDo(window, value);
    case kMsgDoCommand: return WndPictureCommand(window, value);
    case kMsgInvalidatePicture: WndRepaintArea(window); break;
    case kMsgGetPalette: return AnswerPalette(window, message.lParam.Get<uint16_t>());
    // Nothing is kept that was drawn through the old palette.
    case kMsgPaletteChanged: return WndShowsPicture(window);
    case WM_SHOWWINDOW:
      // Only showing matters; hiding the window schedules nothing.
      if (message.wParam && CarriesPalette(WndGetPictureKind(window)))
        WndDeferPalette(window, PaletteChange::kShownAgain);
      return std::nullopt;
    case WM_DESTROY:
      // The kind is read from the description, which must still be attached when this message
      // comes.
      if (CarriesPalette(WndGetPictureKind(window)))
        WndDeferPalette(window, PaletteChange::kContentsFreed);
      return std::nullopt;
    case kMsgSetFit:
      WndSetPictureFit(window, PictureFit{value}, {message.lParam.low(), message.lParam.high()},
                       false);
      break;
    case kMsgSetTransparentColor:
      WndSetTransparentColor(window, message.lParam.bits(), false);
      break;
    case kMsgSetImageCount: WndSetImageCount(window, value, false); break;
    case kMsgSetCurrentImage:
      if (LeavesButtonPlain(window, true)) break;
      // The index is not checked here. With two or more images, Source gives an empty rectangle
      // for one out of range, and nothing is drawn.
      ChangePicture(window, false, [value](PictureDesc& picture) { picture.currentImage = value; });
      break;
    case kMsgSetEmbossing:
      if (LeavesButtonPlain(window, Embossing{value} == Embossing::kWhileDisabled)) break;
      ChangePicture(window, false,
                    [value](PictureDesc& picture) { picture.embossing = Embossing{value}; });
      break;
    default: return std::nullopt;
  }
  return true;
}

}  // namespace parlotte
