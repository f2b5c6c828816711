/*
 * Works out how large a form is, from its own size settings or from the edges of its visible
 * contents. Pixels are converted to thousandths of an inch with the form's character cell, so the
 * result depends on its font. For a live form the result is stored with the window and changes
 * only through WndUpdateFormExtent, which has to be called after the contents change.
 */
#include "windows/form/extent.h"

#include <algorithm>
#include <utility>

#include "outline/form_units.h"
#include "platform/user/user.h"
#include "windows/fonts.h"
#include "windows/form/scrolling.h"
#include "windows/form/windowless.h"
#include "windows/identity.h"
#include "windows/item_attributes.h"
#include "windows/window_data.h"

namespace parlotte {
namespace {

// In thousandths of an inch, thus 32 inches. The limit applies to given and automatic dimensions
// alike.
constexpr int kMaxExtent = 32000;

struct FormExtent {
  SIZE whole{};
  SIZE view{};

  bool operator==(const FormExtent&) const = default;
};

// The largest right and bottom edges of what shows, in pixels of the unscrolled form.
SIZE ContentsSize(HWND form) {
  SIZE size;
  const auto include = [&size](const RECT& rect) {
    size = {std::max(size.cx, rect.right), std::max(size.cy, rect.bottom)};
  };
  // Child windows move when the form scrolls, so the offset is added back: a right edge at 200 in
  // a form scrolled by 50 counts as 250. Window-less items are stored unscrolled and need no
  // correction.
  const POINT scrolled = WndGetScrollOffset(form);
  for (HWND child : ChildWindows(form)) {
    if (!WndIsItemWindow(child) || !(GetWindowStyle(child) & WS_VISIBLE)) continue;
    if (!WndIsTransparent(child)) include(GetWindowRectInParent(child).Moved(scrolled));
  }
  for (const WindowlessItem& item : WndWindowlessItems(form)) {
    if (item.isVisible()) include(item.bounds());
  }
  return size;
}

// A dimension without contents stays 0 and gets no room for a bar.
SIZE WithRoomForBars(SIZE size) {
  return {size.cx > 0 ? size.cx + 2 * GetSystemMetrics(SM_CXVSCROLL) : 0,
          size.cy > 0 ? size.cy + 2 * GetSystemMetrics(SM_CYHSCROLL) : 0};
}

FormExtent FormExtentCompute(HWND form) {
  const ItemAttributes item = ItemAttributes::Of(form);
  const SIZE fixed{item.Inches(ItemType::kPageWidth).value_or(0),
                   item.Inches(ItemType::kPageHeight).value_or(0)};
  // Width and height are chosen separately, so one may be fixed while the other follows the
  // contents. A given size of 0 or less counts as automatic. A fixed dimension is the same in both
  // extents, without room for bars.
  const auto choose = [&](SIZE pixels) {
    const SIZE automatic = WndPixelsToInches(pixels, WndGetFormCell(form));
    return SIZE{std::min(fixed.cx > 0 ? fixed.cx : automatic.cx, kMaxExtent),
                std::min(fixed.cy > 0 ? fixed.cy : automatic.cy, kMaxExtent)};
  };
  const SIZE contents = ContentsSize(form);
  return {choose(WithRoomForBars(contents)), choose(contents)};
}

// A live form keeps its extent; that of a design form follows every change by itself.
FormExtent ExtentOf(HWND form) {
  const FormExtent* kept = WindowAttachment<FormExtent>(form);
  return kept ? *kept : FormExtentCompute(form);
}

}  // namespace

SIZE WndGetFormExtent(HWND form) { return ExtentOf(form).whole; }

SIZE WndGetFormViewExtent(HWND form) { return ExtentOf(form).view; }

void WndUpdateFormExtent(HWND window) {
  if (WndGetItemType(window) != ItemType::kFormWindow || !WndIsLive(window)) return;
  const FormExtent extent = FormExtentCompute(window);
  // The new extent is stored before the scroll ranges are set, so WndGetFormExtent already returns
  // it by then. An unchanged extent leaves the ranges alone.
  if (std::exchange(*EnsureWindowAttachment<FormExtent>(window), extent) != extent) {
    WndSetFormScrollRanges(window);
  }
}

PageLayout WndGetPageLayout(HWND window) {
  if (WndGetItemType(window) != ItemType::kFormWindow) {
    return {1, WndPixelsToInches(GetWindowRect(window).size(), WndGetFormCell(window))};
  }
  const int pages = ItemAttributes::Of(window).Number(ItemType::kPageCount).value_or(1);
  return {std::max(pages, 1), WndGetFormExtent(window)};
}

}  // namespace parlotte
