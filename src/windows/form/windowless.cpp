/*
 * Keeps a list of window-less items attached to each form and routes label calls to them. A label
 * call first looks for a text in the parent's list that names the control, and changes its stored
 * style or text and invalidates its place. If there is none, the call falls back to the
 * background-text window just before the control. Rectangles are stored for the unscrolled form,
 * so the scroll offset comes off before painting.
 */
#include "windows/form/windowless.h"

#include <vector>

#include "platform/controls/controls.h"
#include "platform/gdi/gdi.h"
#include "platform/user/user.h"
#include "windows/form/scrolling.h"
#include "windows/identity.h"
#include "windows/shapes/shape_drawing.h"

namespace parlotte {
namespace {

struct WindowlessList {
  std::vector<WindowlessItem> items;
};

unsigned LabelFormat(uint32_t style) {
  const unsigned common = DT_EXPANDTABS | (style & SS_NOPREFIX ? DT_NOPREFIX : 0);
  switch (style & SS_TYPEMASK) {
    case SS_LEFTNOWORDWRAP: return common;
    case SS_CENTER: return common | DT_WORDBREAK | DT_CENTER;
    case SS_RIGHT: return common | DT_WORDBREAK | DT_RIGHT;
    // Plain left-aligned text, and any type not listed above, wraps at words.
    default: return common | DT_WORDBREAK;
  }
}

// Of several texts before an item, the last one is its label.
WindowlessItem* FindLabel(HWND item) {
  WindowlessItem* last = nullptr;
  for (WindowlessItem& label : WndWindowlessItems(GetParent(item))) {
    if (label.isText() && label.labelled == item) last = &label;
  }
  return last;
}

// A label stored at y 300 on a form scrolled down by 120 pixels is invalidated at y 180.
void InvalidateLabel(HWND item, const WindowlessItem& label) {
  const HWND form = GetParent(item);
  InvalidateRect(form, label.rect.Moved(-WndGetScrollOffset(form)));
}

// False means that no window-less text names the control, which sends the callers on to the label
// window.
bool SetLabelStyle(HWND item, uint32_t style, bool on) {
  WindowlessItem* label = FindLabel(item);
  if (!label) return false;
  label->style = on ? label->style | style : label->style & ~style;
  InvalidateLabel(item, *label);
  return true;
}

}  // namespace

bool WindowlessItem::isText() const { return type == ItemType::kBackgroundText; }
bool WindowlessItem::isVisible() const { return style & WS_VISIBLE; }
bool WindowlessItem::isEnabled() const { return !(style & WS_DISABLED); }

RECT WindowlessItem::bounds() const {
  if (type != ItemType::kLine) return rect;
  // Half the pen width, rounded up: a border of 3 gives a margin of 2. The end points may come in
  // either order, hence the normalizing.
  const int margin = (WndShapeBorderWidth(shapeStyle) + 1) / 2;
  return rect.Normalized().Inflated(margin, margin);
}

void WndAddWindowlessItem(HWND form, WindowlessItem item) {
  if (auto* list = EnsureWindowAttachment<WindowlessList>(form)) {
    // Growing the vector can move its items, which ends spans and item pointers obtained earlier.
    list->items.push_back(std::move(item));
  }
}

std::span<WindowlessItem> WndWindowlessItems(HWND form) {
  auto* list = WindowAttachment<WindowlessList>(form);
  return list ? std::span(list->items) : std::span<WindowlessItem>();
}

void WndDrawLabelText(HDC dc, std::string_view text, const RECT& rect, uint32_t style) {
  const unsigned format = LabelFormat(style);
  const SavedDC saved(dc);
  SetBkMode(dc, TRANSPARENT);
  if (style & WS_DISABLED) {
    const COLORREF gray = GetSysColor(COLOR_GRAYTEXT);
    // Gray text would vanish on a background of the same gray, so GrayString draws it instead.
    if (gray == GetBkColor(dc)) return GrayString(dc, {}, text, rect, format);
    SetTextColor(dc, gray);
  }
  DrawText(dc, text, rect, format);
}

HWND WndGetLabelWindow(HWND item) {
  const HWND before = GetWindow(item, GW_HWNDPREV);
  return WndGetItemType(before) == ItemType::kBackgroundText ? before : HWND{};
}

bool WndShowItemLabel(HWND item, bool show) {
  if (SetLabelStyle(item, WS_VISIBLE, show)) return true;
  const HWND label = WndGetLabelWindow(item);
  ShowWindow(label, show ? SW_SHOWNA : SW_HIDE);
  return label;
}

bool WndEnableItemLabel(HWND item, bool enable) {
  // The stored bit is WS_DISABLED, so the flag is turned round.
  if (SetLabelStyle(item, WS_DISABLED, !enable)) return true;
  const HWND label = WndGetLabelWindow(item);
  EnableWindow(label, enable);
  return label;
}

bool WndSetItemLabelText(HWND item, std::string_view text) {
  if (WindowlessItem* label = FindLabel(item)) {
    label->text = text;
    InvalidateLabel(item, *label);
    return true;
  }
  const HWND label = WndGetLabelWindow(item);
  SetWindowText(label, text);
  return label;
}

std::string WndGetItemLabelText(HWND item) {
  const WindowlessItem* label = FindLabel(item);
  return label ? label->text : GetWindowText(WndGetLabelWindow(item));
}

}  // namespace parlotte
