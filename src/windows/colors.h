// The colours of items. Each has a pair of its own; what that leaves to the default comes from the
// application's Window Defaults for the type, or else from the form.
#pragma once

#include <cstdint>

#include "outline/handles.h"
#include "platform/gdi/handles.h"
#include "platform/user/handles.h"
#include "resources/item_type.h"
#include "windows/item_look.h"

namespace parlotte {

// Colours to draw with.
struct ItemColors {
  COLORREF text = 0;
  COLORREF back = 0;
  HBRUSH brush{};  // Null for a scroll bar, which has its own.
};

// Refused for scroll bars, frame windows and anything that is not an item window.
bool WndSetItemColors(HWND window, ColorPair colors, bool repaint);
// The pair as it was set.
ColorPair WndGetColorEntry(HWND window);
// The colours that any window shows.
ItemColors WndGetItemColors(HWND window);

// The number by which an item refers to a pair in the shared table; 0 for the default colours.
uint16_t WndColorTableFind(ColorPair colors);
// The colours of an item of `form` that has no window.
ItemColors WndResolveColors(HWND form, ItemType type, uint16_t colorEntry);

// What the application's Window Defaults give a type of window. A top-level window, or a tool bar,
// that they leave to the default takes the system's window colours.
struct TypeDefaultColors {
  ColorPair colors{};
  HBRUSH brush{};  // Null for a default background.
};
TypeDefaultColors WndGetTypeDefaultColors(OutlineSlot slot, ItemType type);
// Writes the pair into the Window Defaults, which gain an entry for the type if they need one.
// False for a colour that the outline cannot name, and for a type that has no defaults.
bool WndSetTypeDefaultColors(OutlineSlot slot, ItemType type, ColorPair colors, bool repaint);
// A brush of the colour, kept for the program; a system colour's own brush. Null for the default.
HBRUSH WndColorBrush(COLORREF back);

// Sets a context up for a child and gives its brush: the answer to WM_CTLCOLOR.
HBRUSH WndPrepareChildColors(HWND child, HDC dc);
// Fills the client area with the window's background.
void WndEraseItemBackground(HWND window, HDC dc);

}  // namespace parlotte
