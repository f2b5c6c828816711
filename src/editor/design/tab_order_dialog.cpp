/*
 * Runs the box that renumbers the tab items of a form. Load copies the outline's order into the
 * state attached to the dialog, clicks change only that copy, and Apply hands it back when the box
 * closes or another MDI child becomes active. State() finds the copy through
 * Designer().tabOrderDialog, so whatever uses it needs an open box. The numbers drawn come from
 * the same copy, so they can show an order that the outline does not have yet.
 */
#include "editor/design/tab_order_dialog.h"

#include <algorithm>
#include <charconv>

#include "editor/commands.h"
#include "editor/design/design.h"
#include "editor/design/state.h"
#include "editor/design/tab_order.h"
#include "editor/dialogs/spin_arrow.h"
#include "editor/dialogs/tool_dialogs.h"
#include "platform/controls/controls.h"
#include "platform/gdi/gdi.h"
#include "platform/user/dialog.h"
#include "platform/user/user.h"
#include "resources/editor/dialogs.h"
#include "windows/fonts.h"
#include "windows/identity.h"
#include "windows/window_data.h"

namespace parlotte {
namespace {

using namespace tab_order_ids;

// Nine digits give at most 999999999, which still fits the int in FollowTyping.
constexpr int kMaxDigits = 9;
constexpr int kCornerInset = 5;
constexpr int kNumberBoxMargin = 2;
constexpr int kNumberPoints = 8;

// Kept with the dialog. The order reaches the outline only when it is applied.
struct TabOrderDialogState {
  HWND target{};  // The top-level design window.
  HWND form{};    // The form in it whose items are numbered.
  std::vector<HITEM> order{};
  // It is 0 only while there are no items. FedTabOrderClick relies on this when it uses next - 1
  // as an index.
  int next = 0;  // The position for the next item that is clicked, from 1.

  int count() const { return static_cast<int>(order.size()); }

  // 0 for a window that takes no part.
  int PositionOf(HWND item) const {
    const auto found = std::ranges::find(order, WndGetItem(item));
    return found == order.end() ? 0 : static_cast<int>(found - order.begin()) + 1;
  }
};

TabOrderDialogState& State() { return *WindowAttachment<TabOrderDialogState>(FedTabOrderDialog()); }

void SelectNumber() {
  // The end lies far beyond the text, so all of it is selected and the next digit typed replaces
  // it.
  SendDlgItemMessage(FedTabOrderDialog(), kNumber, EM_SETSEL, 0, MakeLong(0, INT16_MAX));
}

void ShowNext(int position) {
  // Set before the text, because SetDlgItemText raises EN_CHANGE. FollowTyping then finds the
  // number it already has and returns.
  State().next = position;
  SetDlgItemText(FedTabOrderDialog(), kNumber, std::to_string(position));
  SelectNumber();
}

// What is no position is taken back. An emptied field waits for the next digit.
void FollowTyping() {
  const std::string text = GetDlgItemText(FedTabOrderDialog(), kNumber);
  if (text.empty() || text == std::to_string(State().next)) return;
  int position = 0;
  std::from_chars(text.data(), text.data() + text.size(), position);
  if (position >= 1 && position <= State().count()) {
    State().next = position;
  } else {
    // With 5 items and 3 as the next position, typing 8 puts the 3 back.
    ShowNext(State().next);
  }
}

void Step(int by) {
  // std::clamp needs a lower bound that is not above the upper one, hence the check. At the ends
  // the number stays: from 5 of 5, a step up gives 5.
  if (State().count() > 0) ShowNext(std::clamp(State().next + by, 1, State().count()));
}

HWND FormIn(HWND target) {
  const bool isMdiWindow = WndGetItemType(target) == ItemType::kMdiWindow;
  const HWND form = WndInnerWindow(isMdiWindow ? WndGetActiveMdiChild(target) : target);
  return WndIsFormClass(form) ? form : HWND{};
}

void Load() {
  TabOrderDialogState& state = State();
  RedrawWindow(state.target);
  state.form = FormIn(state.target);
  state.order = FedTabOrderList(WndGetItem(state.form));
  // An item without a window can be neither clicked nor numbered, so it gets no position.
  std::erase_if(state.order, [](HITEM item) { return !AedWindowOfItem(item); });
  ShowNext(std::min(state.count(), 1));
  EnableWindow(GetDlgItem(FedTabOrderDialog(), kReset), state.count() > 0);
}

void Apply() { FedApplyTabOrder(WndGetItem(State().form), State().order); }

// Just inside the top right corner of the target, or of the screen when there is none.
void PlaceBy(HWND target, HWND dialog) {
  const RECT rect = target ? GetWindowRect(target) : GetWindowRect(GetDesktopWindow());
  const SIZE size = GetWindowRect(dialog).size();
  MoveWindow(dialog,
             RECT::At({rect.right - kCornerInset - size.cx, rect.top + kCornerInset}, size));
}

void Attach(HWND dialog, HWND target) {
  AttachToWindow<TabOrderDialogState>(dialog)->target = target;
  WndFindData(target)->tabOrderDialog = dialog;
  WndDesignState().tabOrderMode = true;
  SpinArrowReplace(dialog, kUp, SpinDirection::kUp);
  SpinArrowReplace(dialog, kDown, SpinDirection::kDown);
  SendDlgItemMessage(dialog, kNumber, EM_LIMITTEXT, kMaxDigits);
  PlaceBy(target, dialog);
  // Load comes last because it needs the attached state. It finds that through State(), so
  // Designer() must hold the dialog's handle by the time WM_INITDIALOG arrives.
  Load();
}

void Detach(HWND dialog) {
  const HWND target = WindowAttachment<TabOrderDialogState>(dialog)->target;
  if (WindowData* data = WndFindData(target)) data->tabOrderDialog = {};
  WndDesignState().tabOrderMode = false;
  RedrawWindow(target);
  EdcMenuInit();
}

void HandleCommand(const Command& command) {
  if (command.id == kReset) Load();
  if (command.id == kNumber && command.notification == EN_CHANGE) FollowTyping();
  // Both buttons end the box in the same way and apply the order. Reset is what drops the clicks,
  // by loading the outline's order again.
  if (command.id == IDOK || command.id == IDCANCEL) FedCloseTabOrder();
}

LResult FEDDLGFNTABORDER(HWND dialog, Message message, WParam wParam, LParam lParam) {
  switch (message) {
    case WM_INITDIALOG: Attach(dialog, GetWindow(dialog, GW_OWNER)); return true;
    case WM_COMMAND: HandleCommand(Command::Unpack(wParam, lParam)); return true;
    case WM_VSCROLL: Step(wParam == SB_LINEUP ? 1 : -1); return true;
    case WM_CLOSE: FedCloseTabOrder(); return true;
    case WM_DESTROY: Detach(dialog); return false;
    default: return false;
  }
}

void DrawNumberBox(HDC dc, POINT corner, int number) {
  // Declared before `saved` and so destroyed after it, when the context no longer has the font
  // selected.
  const Owned font(CreateFontIndirect({.lfHeight = -WndPointsToPixels(dc, kNumberPoints),
                                       .lfWeight = FW_NORMAL,
                                       .lfFaceName = "Helv"}));
  const SavedDC saved(dc);
  SelectObject(dc, font.get());
  const std::string text = std::to_string(number);
  // Numbers up to 99 are given the room of two digits, so their boxes are equally wide.
  const SIZE room = GetTextExtent(dc, text.size() > 2 ? text : "00");
  const RECT box =
      RECT::At(corner, {room.cx + 2 * kNumberBoxMargin, room.cy + 2 * kNumberBoxMargin});
  FrameRect(dc, box, GetStockObject(BLACK_BRUSH));
  FillRect(dc, DrawEdge(dc, box.Inflated(-1, -1), Edge::kThinRaised),
           GetSysColorBrush(COLOR_BTNFACE));
  SetTextColor(dc, GetSysColor(COLOR_BTNTEXT));
  SetBkMode(dc, TRANSPARENT);
  DrawText(dc, text, box, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
}

}  // namespace

HWND FedTabOrderDialog() { return Designer().tabOrderDialog; }

void FedOpenTabOrder(HWND designWindow) {
  if (!WndIsItemWindow(designWindow) || FedTabOrderDialog()) return;
  EdcOpenToolDialog(Designer().tabOrderDialog, kTabOrderDialog, ScreenPlace(), FEDDLGFNTABORDER);
  EdcMenuInit();
}

void FedCloseTabOrder() {
  if (!FedTabOrderDialog()) return;
  // The order is kept with the dialog, so it has to be applied before the window goes.
  Apply();
  DestroyWindow(FedTabOrderDialog());
}

void FedTabOrderClick(HWND item) {
  TabOrderDialogState& state = State();
  const int position = state.PositionOf(item);
  if (position == 0) return;
  RedrawWindow(item);
  RedrawWindow(AedWindowOfItem(state.order[state.next - 1]));
  // The clicked item and the holder of the position change places: in A B C with 1 as the next
  // position, a click on C gives C B A.
  std::swap(state.order[position - 1], state.order[state.next - 1]);
  // Goes on to the following position, and from the last back to the first: of 3 items, 2 leads to
  // 3 and 3 to 1.
  ShowNext(state.next % state.count() + 1);
}

// The box is drawn on the item and on the form, for an item that is smaller than it.
void FedDrawTabNumber(HWND item) {
  const int position = FedTabOrderDialog() ? State().PositionOf(item) : 0;
  if (position == 0) return;
  const POINT corner = GetWindowRect(item).topLeft();
  DrawNumberBox(WindowDC(item), POINT{}, position);
  for (HWND window : {GetParent(item), WndGetComboEdit(item)}) {
    if (window) DrawNumberBox(ClientDC(window), ScreenToClient(window, corner), position);
  }
}

void FedTabOrderFollowActiveChild() {
  if (!FedTabOrderDialog() || FormIn(State().target) == State().form) return;
  // Apply writes to the form that the state still names. Load then replaces form and order, so the
  // other sequence would lose the clicks.
  Apply();
  Load();
}

}  // namespace parlotte
