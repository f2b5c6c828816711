// The picture that a picture item, a push button or an option button shows.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "base/bytes.h"
#include "platform/gdi/color.h"
#include "platform/user/messages.h"
#include "support/objects/object_manager.h"
#include "windows/form/palettes.h"

namespace parlotte {

struct PictureDesc;
struct StoredImage;

// What a picture tells its form by WM_COMMAND.
enum : uint16_t { PN_Click = 0x401, PN_DoubleClick = 0x402, PN_Changed = 0x403 };

// The numbers are stored with pictures that are kept in the outline.
enum class PictureKind : uint16_t { kIcon = 4, kBitmap = 8, kEmpty = 16, kObject = 32 };

// Any other value stretches as kStretch does.
enum class PictureFit : uint16_t { kOther = 0, kScale = 1, kStretch = 2, kBestFit = 4 };

// The messages of a picture that take numbers; application code may send them too.
enum : Message {
  kMsgInvalidatePicture = 1081,
  kMsgSetFit = 1575,  // wParam: a PictureFit; lParam: the two percentages.
  kMsgGetFit = 1576,
  kMsgSetTransparentColor = 1579,  // lParam: the colour.
  kMsgGetKind = 1580,
  kMsgGetTransparentColor = 1582,
  kMsgGetHandle = 1583,
  kMsgDoVerb = 1584,  // wParam: the verb.
  kMsgTakeObjectBounds = 1585,
  kMsgCanDo = 1586,  // wParam: the command.
  kMsgGetDataSize = 1587,
  kMsgDoCommand = 1589,        // wParam: the command.
  kMsgMarkChanged = 1590,      // wParam: 1 to mark, 0 to clear.
  kMsgGetDescription = 1592,   // wParam: the buffer's size; lParam: the buffer.
  kMsgSetImageCount = 1593,    // wParam: the count.
  kMsgSetCurrentImage = 1594,  // wParam: the image.
  kMsgSetEmbossing = 1595,     // wParam: an Embossing.
};

// The edit commands that only pictures have. They follow WM_UNDO.
enum : Message {
  kEditInsertObject = 773,
  kEditPasteFromFile = 775,
  kEditPasteLink = 776,
  kEditCopyToFile = 777,
  kEditPasteSpecial = 778,
};

bool WndCanShowPicture(HWND window);

PictureKind WndPictureKindOf(const StoredImage& image);
// By the extension; kEmpty for one that is not supported. Only picture items take objects.
PictureKind WndPictureKindFromName(std::string_view fileName, bool forPictureItem);

// An empty name empties the picture. False if the contents cannot be read.
bool WndSetPictureFile(HWND window, std::string_view fileName, bool repaint);
bool WndSetPictureImage(HWND window, PictureKind kind, ConstBytes image, bool repaint);
// `percent` counts for kScale.
void WndSetPictureFit(HWND window, PictureFit fit, SIZE percent, bool repaint);
// A colour code means that nothing is transparent.
void WndSetTransparentColor(HWND window, COLORREF color, bool repaint);
// How many images the bitmap holds, one below the other; 0 for a plain bitmap.
void WndSetImageCount(HWND window, int count, bool repaint);

// The picture owns the object once it takes it; an object without bounds is refused, and stays the
// caller's. Only picture items take objects.
bool WndSetPictureObject(HWND window, ObjHandle object, bool repaint);
ObjHandle WndGetPictureObject(HWND window);
// What the object that a picture holds calls itself; empty when it holds no object.
std::string WndGetPictureDescription(HWND picture);
// A bitmap goes on the clipboard as a static picture.
// A new object, open in its server, that becomes the picture's contents once the server changed
// it. Without a class the user chooses one.
bool WndInsertPendingObject(HWND picture, std::string_view className);
bool WndCopyPictureContents(HWND picture);
// Tells the form when the object changed. False for a verb that failed.
bool WndPictureDoVerb(HWND picture, int verb);
// Takes one dropped file as a packaged object; false for none, several, or one that cannot be.
bool WndPictureDropFile(HWND picture, HDROP drop);
// Whether a command or a verb changed the picture since the last ask.
bool WndTakePictureChanged(HWND window);

// Whether the window has been given a picture.
bool WndShowsPicture(HWND window);
PictureKind WndGetPictureKind(HWND window);
// COLOR_None if nothing is transparent.
COLORREF WndGetTransparentColor(HWND window);
PictureFit WndGetPictureFit(HWND window);
// A bitmap as a .BMP file; nothing for other contents. Valid until the picture changes.
ConstBytes WndPictureDataBytes(HWND window);
// Null for a window that has not been given a picture.
PictureDesc* WndFindPicture(HWND window);
// None on a display of 16 colours or fewer. A bitmap's own palette stays the picture's; an object
// gives a palette made for the asking.
ShownPalette WndGetPicturePalette(HWND window);

// Draws on a background that has been filled.
void WndDrawPicture(HWND window, HDC dc, const RECT& room);

// The edit commands WM_CUT to WM_UNDO, and the object commands that follow them.
bool WndPictureCanDo(HWND picture, Message command);
bool WndPictureCommand(HWND picture, Message command);

// Answers the private messages that read and set a window's picture.
std::optional<LResult> WndPictureMessage(const MSG& message);

}  // namespace parlotte
