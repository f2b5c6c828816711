/*
 * Keeps one WindowData for an item window as a window attachment, filled from the creation record
 * and read or changed through small lookups. Code that writes goes through WndFindData and must
 * allow for null, while code that only reads can use WndData, which falls back on shared defaults.
 * Columns differ from other fields, as their edited flag is kept by their table and only copied
 * here.
 */
#include "windows/window_data.h"

#include "platform/controls/combo_link.h"
#include "platform/controls/controls.h"
#include "platform/user/user.h"
#include "windows/classes.h"
#include "windows/columns.h"
#include "windows/create/item_link.h"
#include "windows/focus.h"
#include "windows/form/scrolling.h"
#include "windows/hooks.h"
#include "windows/identity.h"

namespace parlotte {
namespace {

constexpr int kDefaultFieldLength = 100;
constexpr int kDefaultMultilineLength = 1000;

}  // namespace

WindowData* WndFindData(HWND window) { return WindowAttachment<WindowData>(window); }

const WindowData& WndData(HWND window) {
  // One static object serves every window without data, so the returned reference stays valid
  // after the call.
  static const WindowData kNoData;
  const WindowData* data = WndFindData(window);
  return data ? *data : kNoData;
}

WindowData* WndInitItemData(HWND window, const ItemCreateRecord& record) {
  WindowData* data = AttachToWindow<WindowData>(window);
  if (!data) return nullptr;
  data->type = record.type;
  data->mode = record.mode;
  data->slot = record.slot;
  data->item = record.item;
  if (const auto* itemClass = ClassData<ItemClass>(window)) data->baseProc = itemClass->baseProc;
  data->custom.hollow = record.hollow;
  // A live item starts with nothing to validate; a design item starts with false.
  data->field.valid = data->isLive();
  data->field.hasBorder = GetWindowStyle(window) & WS_BORDER;
  if (record.selected) WndHooks().design.setSelected(window, true, SelectionChange::kFlagOnly);
  return data;
}

void WndFreeItemData(HWND window) {
  if (WndGetFocusOwner().window == window) WndClearFocusOwner();
  WndUnlinkItem(window);
}

OutlineSlot WndGetOutlineSlot(HWND window) { return WndData(WndDropTargetOf(window)).slot; }

void WndSetFormFlag(HWND form, Flags<FormFlag> flags, bool on) {
  if (!WndIsFormClass(form)) return;
  Flags<FormFlag>& current = WndFindData(form)->form.flags;
  // Counts only flags that really flip: with kShowGrid already on, setting kShowGrid and
  // kNoScrollBars leaves just kNoScrollBars, so the scroll ranges are set without a repaint.
  const Flags<FormFlag> changed = on ? flags.Without(current) : flags & current;
  current.Set(flags, on);
  if (changed.Has({FormFlag::kShowGrid, FormFlag::k3dLook})) InvalidateRect(form);
  if (changed.Has(FormFlag::kNoScrollBars)) WndSetFormScrollRanges(form);
}

bool WndGetFieldEdited(HWND field) {
  return WndIsColumn(field) ? ColumnIsEdited(field) : WndData(field).field.edited;
}

void WndSetFieldEdited(HWND field, bool edited, bool valid) {
  const bool isColumn = WndIsColumn(field);
  if (isColumn) SetColumnEdited(field, edited);
  WindowData* data = WndFindData(field);
  if (!data) return;
  data->field.edited = edited;
  if (!isColumn || ColumnHasFocus(field)) data->field.valid = valid;
}

int WndGetMaxDataLength(HWND field) {
  const WindowData& data = WndData(field);
  const bool multiline = data.type == ItemType::kMultilineField;
  // An explicit 0 is kept, since value_or replaces only a missing length.
  return data.field.maxLength.value_or(multiline ? kDefaultMultilineLength : kDefaultFieldLength);
}

HWND WndGetComboEdit(HWND combo) {
  return GetComboBoxList(combo) ? GetDlgItem(combo, kComboEditId) : HWND{};
}

HWND WndGetComboList(HWND combo) { return GetComboBoxList(combo); }

HWND WndGetComboOfList(HWND list) {
  const auto* link = WindowAttachment<controls::ComboLink>(list);
  return link ? link->combo : HWND{};
}

int WndComboDropHeight(HWND combo) {
  const HWND list = WndGetComboList(combo);
  // A list inside the combo box, or a hidden one, adds no height.
  if (!list || IsChild(combo, list) || !(GetWindowStyle(list) & WS_VISIBLE)) return 0;
  // One border is taken off: a list 120 pixels high with a border of 1 gives 119.
  return GetWindowRect(list).height() - GetSystemMetrics(SM_CYBORDER);
}

}  // namespace parlotte
