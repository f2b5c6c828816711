// Chooses the painter of an item by its type, in the item's own font made for the printer.
#include "platform/gdi/gdi.h"
#include "platform/user/user.h"
#include "print/item_painting.h"
#include "print/items/painters.h"
#include "print/printing.h"
#include "windows/identity.h"
#include "windows/shapes/shape_window.h"

namespace parlotte {
namespace {

// Only the shapes are handed `clip`; the other painters rely on the clipping already set in the
// printer's context. PrtPaintItem has selected the item's font there by now, if one could be made.
void Paint(ItemType type, const PrintedItem& item, const Region& clip) {
  const HDC dc = item.canvas.dc;
  switch (type) {
    case ItemType::kTableWindow:
    case ItemType::kChildTable: return PrtPrintTable(dc, item.window, item.rect);
    case ItemType::kDataField: return PrtPaintDataField(item);
    case ItemType::kMultilineField: return PrtPaintMultilineField(item);
    case ItemType::kPushbutton: return PrtPaintPushButton(item);
    case ItemType::kRadioButton: return PrtPaintRadioButton(item);
    case ItemType::kCheckBox: return PrtPaintCheckBox(item);
    case ItemType::kGroupBox: return PrtPaintGroupBox(item);
    case ItemType::kHorizontalScrollBar: return PrtPaintScrollBar(item, false);
    case ItemType::kVerticalScrollBar: return PrtPaintScrollBar(item, true);
    case ItemType::kBackgroundText: return PrtDrawBkText(dc, item.rect, item.text, item.style);
    case ItemType::kListBox: return PrtPaintListBox(item);
    case ItemType::kComboBox: return PrtPaintComboBox(item);
    case ItemType::kFrame:
    case ItemType::kLine:
    case ItemType::kPicture: return WndPrintShape(item.window, dc, item.rect, clip);
    case ItemType::kOptionButton: return PrtPaintOptionButton(item);
    case ItemType::kCustomControl: return PrtCallPrintHook(dc, item.window, item.rect);
    default: return;  // Spin fields, among others, are left off the paper.
  }
}

// A table printed by itself fills the page.
RECT PlaceOf(HWND item, ItemType type) {
  // An item on a form lies where the form puts it, in printer units. A window that is neither on a
  // form nor a table gets an empty rectangle.
  if (WndIsChildOfForm(item)) return PrtGetItemRect(item);
  if (type != ItemType::kTableWindow) return {};
  const SIZE page = PrtGetPageSize(item);
  return RECT::At(0, 0, page.cx, page.cy);
}

}  // namespace

// Takes the context from the job's state, so it depends on PrtBandCallback having stored the
// current one there.
void PrtPaintItem(HWND item, const Region& clip) {
  const ItemType type = WndGetItemType(item);
  if (type == ItemType::kNone) return;
  const uint32_t style = GetWindowStyle(item);
  // A hidden child is left out, but a window printed by itself is not tested for visibility.
  if (WndIsChildOfForm(item) && !(style & WS_VISIBLE)) return;
  const HDC dc = PrtGetJobDC();
  // Declared before `saved` and so destroyed after it: the context gets its old font back before
  // this one is deleted, as GDI needs.
  const Owned<HFONT> font(PrtCreateItemFont(dc, item));
  const SavedDC saved(dc);
  if (font) SelectObject(dc, font.get());
  const PrintedItem printed{.canvas = PrintCanvas::Of(dc),
                            .window = item,
                            .rect = PlaceOf(item, type),
                            .text = PrtWindowText(item),
                            .style = style};
  Paint(type, printed, clip);
}

}  // namespace parlotte
