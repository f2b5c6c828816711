// The palettes of forms that show pictures. On a display with a palette, a form realises the
// palette of one of its pictures, merged with the shared default palette, in the foreground while
// it is active, and repaints its pictures when another window changes the system palette. The
// work that picture changes call for is posted to the form, so that a run of changes costs one.
#pragma once

#include <cstdint>
#include <optional>

#include "platform/gdi/handles.h"
#include "platform/user/messages.h"

namespace parlotte {

// The private messages of palettes.
enum : Message {
  kMsgApplyPalette = 1525,    // wParam: the PaletteChange that called for it.
  kMsgGetPalette = 1577,      // lParam: a uint16_t set nonzero when the caller deletes the answer.
  kMsgPaletteChanged = 1578,  // To a picture, before it is repainted in a new palette.
};

// Why the palette work of a form is called for.
enum class PaletteChange : uint16_t {
  kContentsAdded = 1,
  kContentsFreed = 2,  // Contents that carried a palette.
  kShownAgain = 3,     // Activation, or a picture with a palette shown again.
  kContentsReplaced = 4,
};

// Start-up makes the palette that stands in for several pictures' palettes; shut-down deletes it.
HPALETTE WndMakeDefaultPalette();
HPALETTE WndSharedDefaultPalette();

// The nearest window, the window itself included, that can own a palette: forms, table windows
// and dialog boxes that are not inside accessory frames, accessory frames that are not MDI
// children, and MDI windows.
HWND WndPaletteOwner(HWND window);
// The palette of the window's owner; null for none and for table windows.
HPALETTE WndGetItemPalette(HWND window);
// The owner takes the palette, and deletes the one it had.
void WndSetItemPalette(HWND window, HPALETTE palette);
void WndFreeItemPalette(HWND window);
// Selects the owner's palette, if it has one, and gives the one selected before.
HPALETTE WndSelectItemPalette(HWND window, HDC dc);

// A window's answer to kMsgGetPalette. The palette is the caller's only when `isTemporary`.
struct ShownPalette {
  HPALETTE palette{};
  bool isTemporary = false;
};
ShownPalette WndAskPalette(HWND window);

// The palette that a form should realise, as a copy of its own, and the window whose palette it
// is: the form itself for the shared default palette. Nothing without a palette display.
struct FoundPalette {
  HPALETTE palette{};
  HWND owner{};
};
FoundPalette WndFindPalette(HWND window);

// WM_ACTIVATE, WM_MDIACTIVATE, WM_QUERYNEWPALETTE, WM_PALETTECHANGED and kMsgApplyPalette of a
// window that can own a palette; an answer for those that have one.
std::optional<LResult> WndHandlePalette(const MSG& message);
// Posts the palette work to the owner of the window's palette when the change calls for it.
void WndDeferPalette(HWND window, PaletteChange change);
void WndApplyPalette(HWND window);
// Before a form paints: palette work waiting for it is done first.
void WndApplyWaitingPalette(HWND window);
// A picture moved in the z-order may change which palette is realised.
void WndRealizeAfterRestack(HWND picture);

}  // namespace parlotte
