/*
 * Turns the present place or size of a design window into attribute values of its item.
 * DesignGeometryWriteBack tells tool bars, children of a form and windows with a frame of their
 * own apart. Their measures all end in CoordWriter, which compares pixels and asks FedMayChange
 * before it stores. Column widths use the same writer, while window states go straight to Store
 * and a column's place becomes a move in the outline.
 */
#include "editor/design/write_back.h"

#include "editor/design/permissions.h"
#include "outline/attributes.h"
#include "outline/form_units.h"
#include "outline/item_flags.h"
#include "outline/navigation.h"
#include "outline/outlines.h"
#include "outline/tree.h"
#include "platform/user/user.h"
#include "resources/choice_list.h"
#include "windows/columns.h"
#include "windows/create/appliers.h"
#include "windows/fonts.h"
#include "windows/form/scrolling.h"
#include "windows/geometry.h"
#include "windows/identity.h"
#include "windows/window_data.h"

namespace parlotte {
namespace {

// The window shows the value already, so it is not told.
void Store(HITEM item, ItemType attribute, DataCode code, uint32_t value) {
  AttrSetNumberIfChanged(AttrFindCarrier(item, attribute), attribute, code, value,
                         /*notify=*/false);
}

// Writes the values of an item that are measured by one character cell.
struct CoordWriter {
  HITEM item;
  SIZE cell;

  void Write(ItemType attribute, Axis axis, int pixels, int storedPixels) const {
    // Compared in pixels because the conversion rounds: rewriting an edge that has not moved could
    // replace its value by a slightly different one.
    if (pixels == storedPixels || !FedMayChange(item, attribute)) return;
    // A measured value goes with the list choice kFreeValue, so both are stored.
    Store(item, attribute, DataCode::kList, choice::kFreeValue);
    Store(item, attribute, DataCode::kCoord, WndPixelsToInches(pixels, axis, cell));
  }

  void Write(ItemType across, ItemType down, POINT pixels, POINT stored) const {
    Write(across, Axis::kHorizontal, pixels.x, stored.x);
    Write(down, Axis::kVertical, pixels.y, stored.y);
  }
};

void DesignWriteRect(HITEM item, const RECT& rect, SIZE positionCell, SIZE sizeCell) {
  using enum ItemType;
  const std::optional<ItemRect> place = ItemGetRect(item, sizeCell);
  if (!place) return;
  const RECT stored = place->rect;
  const CoordWriter position{item, positionCell};
  // A line is kept as two end points, not as a corner with a width and height.
  if (ItemGetType(item) == kLine) {
    position.Write(kBeginX, kBeginY, rect.topLeft(), stored.topLeft());
    position.Write(kEndX, kEndY, rect.bottomRight(), stored.bottomRight());
    return;
  }
  position.Write(kLeft, kTop, rect.topLeft(), stored.topLeft());
  CoordWriter{item, sizeCell}.Write(kWidth, kHeight, {rect.width(), rect.height()},
                                    {stored.width(), stored.height()});
}

void DesignWriteToolBarSize(HWND toolBar) {
  const Dock dock = WndData(toolBar).form.dock;
  const bool upright = dock == Dock::kLeft || dock == Dock::kRight;
  const Axis axis = upright ? Axis::kHorizontal : Axis::kVertical;
  const RECT rect = GetWindowRect(toolBar);
  // A bar docked left or right is measured by its width, any other by its height. One border is
  // left out: with a border of 1, a width of 41 counts as 40.
  const int size = upright ? rect.width() - GetSystemMetrics(SM_CXBORDER)
                           : rect.height() - GetSystemMetrics(SM_CYBORDER);
  const CoordWriter writer{WndGetItem(toolBar), WndGetFormCell(toolBar)};
  const int32_t stored = AttrGetCoord(writer.item, ItemType::kToolBarSize);
  writer.Write(ItemType::kToolBarSize, axis, size, WndInchesToPixels(stored, axis, writer.cell));
}

std::optional<choice::WindowState> StateOf(WParam sizeKind) {
  switch (sizeKind) {
    case SIZE_RESTORED: return choice::kNormal;
    case SIZE_MINIMIZED: return choice::kMinimized;
    case SIZE_MAXIMIZED: return choice::kMaximized;
    // The remaining kinds tell that some other window was maximised or restored, so they say
    // nothing about this one's state.
    default: return std::nullopt;
  }
}

}  // namespace

void DesignGeometryWriteBack(HWND window) {
  const HITEM item = WndGetItem(window);
  if (!item || ItemIsNotListed(item)) return;

  if (WndGetItemType(window) == ItemType::kToolBar) {
    DesignWriteToolBarSize(window);
  } else if (WndIsChildOfForm(window)) {
    const HWND form = GetParent(window);
    const SIZE cell = WndGetFormCell(form);
    // The offset turns the place seen in a scrolled form into the place within the form: with an
    // offset of 30, a left edge at 10 becomes 40.
    DesignWriteRect(item, WndGetItemRect(window).Moved(WndGetScrollOffset(form)), cell, cell);
  } else if (const HWND outer = WndOuterWindow(window); !IsIconic(outer) && !IsZoomed(outer)) {
    // The rectangle of a minimised or maximised window is not the one it returns to, so it must
    // not get here.
    DesignWriteRect(item, GetWindowRectInParent(outer), WndGetFontCell(), WndGetFormCell(window));
  }
}

void FedWriteWindowState(HWND window, WParam sizeKind) {
  if (const auto state = StateOf(sizeKind)) {
    Store(WndGetItem(window), ItemType::kInitialState, DataCode::kList, *state);
  }
  DesignGeometryWriteBack(window);
}

void FedWriteColumnWidth(HWND column) {
  const HWND table = GetParent(column);
  const CoordWriter writer{WndGetItem(column), WndGetFontCell(WndGetWindowFont(table))};
  if (!writer.item) return;
  // Write would refuse a fixed width as well, but the column has already been dragged, so the
  // table's template is applied again.
  if (!FedMayChange(writer.item, ItemType::kColumnWidth)) return void(WndReapplyTemplate(table));
  const int32_t stored = AttrGetCoord(writer.item, ItemType::kColumnWidth);
  writer.Write(ItemType::kColumnWidth, Axis::kHorizontal, ColumnWidth(column),
               WndInchesToPixels(stored, Axis::kHorizontal, writer.cell));
}

void FedWriteColumnPlace(HWND column) {
  const HITEM item = WndGetItem(column);
  // Asks for the neighbour after the drag, so the table must have moved the column already. The
  // application counts as modified only if the outline changed.
  if (item && OutMoveItemAfter(WndGetItem(ColumnBefore(column)), item)) AppMarkModified(item);
}

}  // namespace parlotte
