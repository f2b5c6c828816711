// Window-less items. A live form draws its background texts, frames and lines itself, unless the
// application asks for windows; the texts still serve as labels of the controls that follow them.
#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "platform/gdi/handles.h"
#include "platform/geometry.h"
#include "platform/user/handles.h"
#include "resources/item_type.h"
#include "windows/item_look.h"

namespace parlotte {

class SharedFont;

struct WindowlessItem {
  ItemType type{};
  RECT rect{};         // On the unscrolled form. For a line, its two end points.
  uint32_t style = 0;  // WS_VISIBLE, WS_DISABLED, and the SS_ bits of a text.
  uint16_t colorEntry = 0;

  // Texts.
  std::string text{};
  HWND labelled{};
  FontDesc givenFont{};
  std::shared_ptr<const SharedFont> font{};

  // Frames and lines.
  uint32_t shapeStyle = 0;
  HWND anchor{};  // The shape window that it lies just above.

  bool isText() const;
  bool isVisible() const;
  bool isEnabled() const;
  // All that it draws on.
  RECT bounds() const;
};

void WndAddWindowlessItem(HWND form, WindowlessItem item);
// In the order of their creation. Valid until the form changes.
std::span<WindowlessItem> WndWindowlessItems(HWND form);

// Draws a text with the context's font and colours.
void WndDrawLabelText(HDC dc, std::string_view text, const RECT& rect, uint32_t style);

// An item's label is the window-less text that belongs to it, or the background text just before
// it. These fail for an item that has none.
bool WndShowItemLabel(HWND item, bool show);
bool WndEnableItemLabel(HWND item, bool enable);
bool WndSetItemLabelText(HWND item, std::string_view text);
std::string WndGetItemLabelText(HWND item);
// Null for a window-less label.
HWND WndGetLabelWindow(HWND item);

}  // namespace parlotte
