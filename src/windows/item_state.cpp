#include "windows/item_state.h"

#include "platform/controls/controls.h"
#include "platform/user/clipboard.h"
#include "platform/user/menu.h"
#include "platform/user/user.h"
#include "resources/window_art.h"
#include "windows/buttons/button_block.h"
#include "windows/columns.h"
#include "windows/form/extent.h"
#include "windows/form/palettes.h"
#include "windows/geometry.h"
#include "windows/identity.h"
#include "windows/item_attributes.h"
#include "windows/pictures/image_files.h"
#include "windows/pictures/picture_window.h"
#include "windows/window_data.h"

namespace parlotte {
namespace {

// The icon made from a window's "Icon File:".
struct WindowIcon {
  explicit WindowIcon(HICON loaded) : icon(loaded) {}
  ~WindowIcon() { DestroyIcon(icon); }
  WindowIcon(const WindowIcon&) = delete;
  WindowIcon& operator=(const WindowIcon&) = delete;

  HICON icon;
};

bool ShowMdiChild(HWND child, bool show) {
  const HWND client = GetParent(child);
  const bool wasActive = WndIsActiveMdiChild(child);
  const bool wasVisible = ShowWindow(child, show ? SW_SHOWNA : SW_HIDE);
  if (show == wasVisible) return wasVisible;
  if (show || wasActive) SendMessage(client, show ? WM_MDIACTIVATE : WM_MDINEXT, child);
  constexpr bool kOnlyRefresh = true;
  if (GetMenu(GetParent(client))) SendMessage(client, WM_MDISETMENU, kOnlyRefresh);
  return wasVisible;
}

// From the window at or before the button that starts a group, up to the next such window.
std::vector<HWND> GroupOf(HWND button) {
  const auto startsGroup = [](HWND window) { return GetWindowStyle(window) & WS_GROUP; };
  HWND member = button;
  while (!startsGroup(member) && GetWindow(member, GW_HWNDPREV)) {
    member = GetWindow(member, GW_HWNDPREV);
  }
  std::vector<HWND> group;
  do {
    if (WndIsRadioLike(member)) group.push_back(member);
    member = GetWindow(member, GW_HWNDNEXT);
  } while (member && !startsGroup(member));
  return group;
}

bool IsPicture(HWND window) { return WndGetItemType(window) == ItemType::kPicture; }

// An edit control that belongs to no field is always editable.
bool IsEditable(HWND edit) {
  const HWND field = WndGetComboEdit(GetParent(edit)) == edit ? GetParent(edit) : edit;
  return !WndIsItemWindow(field) || WndData(field).field.editable;
}

HICON StandardIcon(ItemType type) {
  if (type == ItemType::kTableWindow) return LoadIcon(kTableWindowIcon);
  return LoadIcon(type == ItemType::kMdiWindow ? kMdiWindowIcon : kFormWindowIcon);
}

}  // namespace

bool WndShowItemWindow(HWND window, bool show) {
  if (WndIsColumn(window)) {
    const bool wasVisible = ColumnIsVisible(window);
    SetColumnVisible(window, show);
    return wasVisible;
  }
  if (!show && WndGetComboList(window)) SendMessage(window, CB_SHOWDROPDOWN, false);
  if (WndIsMdiChild(window)) return ShowMdiChild(window, show);
  if (WndIsShapeItem(window)) WndRepaintArea(window);
  const bool activates = show && !WndIsChildStyle(window);
  return ShowWindow(window, activates ? SW_SHOW : show ? SW_SHOWNA : SW_HIDE);
}

bool WndShowAppWindow(HWND window, bool show) {
  if (WindowData* data = WndFindData(window)) data->stayHidden = !show;
  const bool wasVisible = WndShowItemWindow(WndOuterWindow(window), show);
  if (WndIsChildOfForm(window)) WndUpdateFormExtent(GetParent(window));
  return wasVisible;
}

void WndEnableItemWindow(HWND window, bool enable) {
  if (WndIsColumn(window)) return SetColumnEnabled(window, enable);
  EnableWindow(window, enable);
}

bool WndIsItemEnabled(HWND window) {
  return WndIsColumn(window) ? ColumnIsEnabled(window) : IsWindowEnabled(window);
}

void WndBringToTop(HWND window) {
  window = WndOuterWindow(window);
  if (WndIsMdiChild(window)) {
    BringWindowToTop(WndGetOuterFrame(window));
    SendMessage(GetParent(window), WM_MDIACTIVATE, window);
  } else {
    BringWindowToTop(window);
  }
}

bool WndIsRadioLike(HWND button) {
  if (WndGetItemType(button) != ItemType::kOptionButton) {
    return WndGetItemType(button) == ItemType::kRadioButton;
  }
  const ButtonBlock* block = WndGetButtonBlock(button);
  return block && block->kind != BS_CHECKBOX;
}

bool WndRadioNeedsClick(HWND button) {
  return !WndIsRadioLike(button) || !SendMessage(button, BM_GETCHECK);
}

bool WndSetButtonCheck(HWND button, Check check) {
  const bool checked = static_cast<bool>(SendMessage(button, BM_GETCHECK));
  if (WndIsRadioLike(button)) {
    if (checked || check == Check::kOff) return false;
    for (HWND member : GroupOf(button)) SendMessage(member, BM_SETCHECK, member == button);
    return true;
  }
  if (check == (checked ? Check::kOn : Check::kOff)) return false;
  SendMessage(button, BM_SETCHECK, !checked);
  return true;
}

ScrollBarRange WndGetScrollBarRange(HWND bar) {
  const ScrollRange range = GetScrollRange(bar, SB_CTL);
  const ScrollSteps steps = WndData(bar).scrollSteps;
  return {range.min, range.max, steps.line, steps.page};
}

bool WndSetScrollBarRange(HWND bar, const ScrollBarRange& range) {
  if (!IsWindow(bar) || range.max < range.min) return false;
  if (WindowData* data = WndFindData(bar)) data->scrollSteps = {range.line, range.page};
  SetScrollRange(bar, SB_CTL, range.min, range.max);
  return true;
}

bool WndSetScrollBarPos(HWND bar, int position) {
  const ScrollRange range = GetScrollRange(bar, SB_CTL);
  if (!IsWindow(bar) || position < range.min || position > range.max) return false;
  SetScrollPos(bar, SB_CTL, position);
  return true;
}

bool WndEditCanDo(Message command) {
  const HWND focus = GetFocus();
  if (IsPicture(focus)) return WndPictureCanDo(focus, command);
  if (!WndIsEditClass(focus)) return false;

  const LResult selection = SendMessage(focus, EM_GETSEL);
  const bool hasSelection = selection.low() != selection.high();
  switch (command) {
    case WM_COPY: return hasSelection;
    case WM_CUT:
    case WM_CLEAR: return hasSelection && IsEditable(focus);
    case WM_PASTE: return IsEditable(focus) && IsClipboardFormatAvailable(CF_TEXT);
    case WM_UNDO: return static_cast<bool>(SendMessage(focus, EM_CANUNDO));
    default: return false;
  }
}

bool WndEditCommand(Message command) {
  const HWND focus = GetFocus();
  if (command > WM_UNDO) return IsPicture(focus) && WndPictureCommand(focus, command);
  const bool undoesEdit = command == WM_UNDO && WndIsEditClass(focus);
  SendMessage(focus, undoesEdit ? Message{EM_UNDO} : command);
  return focus;
}

void WndSetEditSelection(HWND window, uint16_t start, uint16_t end) {
  if (!IsWindow(window)) return;
  const HWND edit =
      WndGetItemType(window) == ItemType::kComboBox ? WndGetComboEdit(window) : window;
  SendMessage(edit, EM_SETSEL, 0, MakeLong(start, end));
}

HICON WndQueryDragIcon(HWND window) {
  const ItemAttributes item = ItemAttributes::Of(window);
  if (!item) return LoadIcon(IDI_APPLICATION);
  const WindowIcon* own = WindowAttachment<WindowIcon>(window);
  if (!own) {
    const std::optional<StoredImage> image = item.Image(ItemType::kIconFile);
    own = AttachToWindow<WindowIcon>(window, image ? WndLoadIconImage(image->bytes) : HICON{});
  }
  return own->icon ? own->icon : StandardIcon(item.windowType());
}

void WndPaintIconic(HWND window, HDC dc) {
  const SavedDC saved(dc);
  WndSelectItemPalette(window, dc);
  RealizePalette(dc);
  DefWindowProc(window, WM_ICONERASEBKGND, dc, {});
  const SIZE size{GetSystemMetrics(SM_CXICON), GetSystemMetrics(SM_CYICON)};
  DrawIcon(dc, GetClientRect(window).Centered(size).topLeft(), WndQueryDragIcon(window));
}

}  // namespace parlotte
