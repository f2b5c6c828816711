// Making dialogs from templates, and running modal ones.

#include "platform/user/dialog.h"

#include "base/scope.h"
#include "platform/gdi/gdi.h"
#include "platform/user/core/window_record.h"
#include "platform/user/dialogs/dialog_state.h"
#include "platform/user/menu.h"
#include "platform/user/menus/menu_loop.h"

namespace parlotte {
namespace {

using user::DialogState;

constexpr int kPointsPerInch = 72;
// Dialog units scale with the font: a quarter of the base width across, an eighth of the base
// height down.
constexpr int kUnitsPerWidth = 4;
constexpr int kUnitsPerHeight = 8;
// With these flags SetWindowPos changes nothing but the stacking order.
constexpr uint16_t kKeepPlace = SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE;

SIZE BaseUnitsOf(HFONT font) {
  const Owned dc(CreateIC());
  const Selected selected(dc.get(), font);
  return GetAverageCharSize(dc);
}

// Adding half the divisor rounds to the nearest pixel. With a base of 7 by 13, 10 units across
// give (70 + 2) / 4 = 18 pixels, and 14 units down give (182 + 4) / 8 = 23.
RECT ToPixels(const DialogUnits& box, SIZE base) {
  const auto across = [&](int units) {
    return (units * base.cx + kUnitsPerWidth / 2) / kUnitsPerWidth;
  };
  const auto down = [&](int units) {
    return (units * base.cy + kUnitsPerHeight / 2) / kUnitsPerHeight;
  };
  return RECT::At(across(box.x), down(box.y), across(box.width), down(box.height));
}

HFONT MakeFont(const DialogTemplate& dialog) {
  // Without a font name the dialog gets no font of its own, and CreateEmptyDialog then sends no
  // WM_SETFONT.
  if (dialog.fontName.empty()) return {};
  // Points become pixels, rounded to the nearest. At 96 dots per inch, 8 points would give (768 +
  // 36) / 72 = 11.
  const int height = (dialog.pointSize * kScreenDpi + kPointsPerInch / 2) / kPointsPerInch;
  // A negative height asks for the height of the characters, without the internal leading that a
  // positive one includes.
  return CreateFontIndirect(
      {.lfHeight = -height, .lfWeight = FW_BOLD, .lfFaceName = std::string(dialog.fontName)});
}

RECT PlaceDialog(const DialogTemplate& dialog, HWND owner, SIZE base, uint32_t exStyle) {
  const RECT client = ToPixels(dialog.box, base);
  RECT rect = AdjustWindowRect(client, dialog.style, !dialog.menu.empty(), exStyle);
  // A child keeps the template's place in its parent's client area; just its size grows by the
  // frame. The moves below are for windows that lie on the screen.
  if (dialog.style & WS_CHILD) return RECT::At(client.topLeft(), rect.size());
  if (!(dialog.style & DS_ABSALIGN)) rect = ClientToScreen(owner, rect);

  const RECT screen = GetClientRect(GetDesktopWindow());
  if (dialog.isCentred) rect = screen.Centered(rect.size());
  // An overhang on the right or at the bottom is pushed back first, the left and top after it, so
  // a box too big for the screen keeps its top left corner in view. On a screen 640 wide, 600..700
  // moves to 540..640, while 0..700 goes to -60..640 and then back to 0..700.
  rect =
      rect.Moved(std::min(0, screen.right - rect.right), std::min(0, screen.bottom - rect.bottom));
  return rect.Moved(std::max(0, -rect.left), std::max(0, -rect.top));
}

HWND CreateEmptyDialog(const DialogTemplate& dialog, HWND owner, DLGPROC procedure) {
  Owned font(MakeFont(dialog));
  const SIZE base = BaseUnitsOf(font);
  const uint32_t exStyle = dialog.style & DS_MODALFRAME ? WS_EX_DLGMODALFRAME : 0;
  const RECT rect = PlaceDialog(dialog, owner, base, exStyle);
  // Made hidden even if the template says visible, so that the controls and WM_INITDIALOG come
  // before the first showing. CreateDialog or RunModalLoop shows it later.
  const HWND window =
      CreateWindow({.className = dialog.className.empty() ? kDialogClass : dialog.className,
                    .text = dialog.caption,
                    .style = dialog.style & ~WS_VISIBLE,
                    .exStyle = exStyle,
                    .x = rect.left,
                    .y = rect.top,
                    .cx = rect.width(),
                    .cy = rect.height(),
                    .parent = owner});
  // The state may exist already, since DefDlgProc makes it for whatever message reaches it first,
  // those of CreateWindow included. The dialog procedure is stored after creation and so does not
  // see those early messages through DefDlgProc.
  DialogState* state = EnsureWindowAttachment<DialogState>(window);
  if (!state) return {};
  state->procedure = std::move(procedure);
  state->font = std::move(font);
  // Having base units is also what marks a dialog as made from a template: SetColors paints by it
  // and MapDialogRect scales by it.
  state->baseUnits = base;
  if (!dialog.menu.empty()) SetMenu(window, LoadMenu(dialog.menu));
  if (state->font) SendMessage(window, WM_SETFONT, state->font.get());
  return window;
}

void Initialize(HWND dialog, LParam param) {
  // A true answer asks for the focus to be set here; false means that the procedure has placed it
  // itself.
  const bool wantsFocusSet =
      bool(SendMessage(dialog, WM_INITDIALOG, GetNextDlgTabItem(dialog, {}), param));
  // Looked up after the message, because its handler may have destroyed the dialog or already
  // ended it.
  DialogState* state = WindowAttachment<DialogState>(dialog);
  if (!state || !wantsFocusSet || state->result) return;
  // A hidden dialog that took the focus would become the active window.
  state->savedFocus = GetNextDlgTabItem(dialog, {});
  // An inactive dialog gets its focus later, when WM_ACTIVATE makes RestoreFocus use the saved
  // control.
  if (GetActiveWindow() == dialog) user::MoveDialogFocus(dialog, state->savedFocus);
}

// A modal dialog stops running when EndDialog records a result, even 0, or when its window loses
// its state.
bool IsRunning(HWND dialog) {
  const DialogState* state = WindowAttachment<DialogState>(dialog);
  return state && !state->result;
}

void RunModalLoop(HWND dialog) {
  // A dialog that was ended during WM_INITDIALOG is not shown at all.
  if (IsRunning(dialog)) ShowWindow(dialog, SW_SHOW);
  while (IsRunning(dialog)) {
    std::optional<MSG> message = PeekMessage(PM_REMOVE);
    if (!message) {
      WaitMessage();
    } else if (message->message == WM_QUIT) {
      // The quit message is posted again so that the loop around this one ends too. No result is
      // recorded, so DialogBox answers 0.
      return PostQuitMessage(message->wParam);
    } else if (!IsDialogMessage(dialog, *message)) {
      TranslateMessage(*message);
      DispatchMessage(*message);
    }
  }
}

}  // namespace

HWND CreateDialogControl(HWND dialog, const DialogControl& control) {
  const RECT rect = MapDialogRect(dialog, control.box);
  const HWND window =
      CreateWindow({.className = control.className,
                    .text = control.text,
                    .style = control.style | WS_CHILD | (control.isHidden ? 0 : WS_VISIBLE),
                    .x = rect.left,
                    .y = rect.top,
                    .cx = rect.width(),
                    .cy = rect.height(),
                    .parent = dialog,
                    .id = control.id});
  // The control takes over the dialog's font, for which DefDlgProc answers WM_GETFONT. Zero means
  // none was set, and the control keeps its own.
  if (const LResult font = SendMessage(dialog, WM_GETFONT))
    SendMessage(window, WM_SETFONT, font.low());
  return window;
}

HWND CreateDialog(const DialogTemplate& dialog, HWND owner, DLGPROC procedure, LParam param) {
  const HWND window = CreateEmptyDialog(dialog, owner, std::move(procedure));
  // Drops the half-made window if making a control or the dialog procedure throws; cancelled once
  // all has gone well.
  ScopeExit abandon([&] { user::DropWindow(window); });
  for (const DialogControl& control : dialog.controls) {
    // One control that cannot be made takes the whole dialog down, and the IsWindow test at the
    // end turns that into an empty handle. The same test covers a WM_INITDIALOG handler that
    // destroys the dialog.
    if (!CreateDialogControl(window, control)) DestroyWindow(window);
  }
  Initialize(window, param);
  if ((dialog.style & WS_VISIBLE) && IsRunning(window)) ShowWindow(window, SW_SHOW);
  abandon.Cancel();
  return IsWindow(window) ? window : HWND{};
}

int DialogBox(const DialogTemplate& dialog, HWND owner, DLGPROC procedure, LParam param) {
  // Disabling has to hit the whole top-level window, so an owner that is a control stands for the
  // window around it.
  owner = GetTopLevelWindow(owner);
  SendMessage(GetCapture(), WM_CANCELMODE);
  ReleaseCapture();
  // An owner that is already disabled, say by an outer modal box, is not enabled again when this
  // one ends.
  bool holdsOwner = IsWindowEnabled(owner);
  const HWND modalBefore = GetSysModalWindow();
  HWND window{};
  // No message is sent while an exception passes, for its handler might throw another.
  const ScopeExit unwind([&] {
    if (holdsOwner) SetWindowStyle(owner, GetWindowStyle(owner) & ~WS_DISABLED);
    user::DropWindow(window);
    SetSysModalWindow(modalBefore);
  });

  if (holdsOwner) EnableWindow(owner, false);
  window = CreateDialog(dialog, owner, std::move(procedure), param);
  // A box that a menu's handler puts up would otherwise lie under the open menu, out of reach.
  if (user::MenuOwner()) SetWindowPos(window, HWND_TOPMOST, 0, 0, 0, 0, kKeepPlace);
  // The result is read from the state after DestroyWindow, so the window's record is held until
  // the return.
  const user::HeldWindow held = user::Hold(window);
  const DialogState* state = WindowAttachment<DialogState>(window);
  // If another window is system modal already, this box must take over from it to get input at
  // all. The guard above gives the role back on each way out.
  if (modalBefore || (dialog.style & DS_SYSMODAL)) SetSysModalWindow(window);
  RunModalLoop(window);

  // The owner is enabled before the box goes, so that it can become the active window again.
  // Clearing the flag tells the guard that this is done.
  if (std::exchange(holdsOwner, false)) EnableWindow(owner, true);
  DestroyWindow(window);
  // -1 means that no dialog came about; 0 also stands for a loop that ended without a result.
  return state ? state->result.value_or(0) : -1;
}

// Just records the answer. The window lives on until RunModalLoop sees the result and DialogBox
// destroys it, so a handler may go on using the dialog after this call.
void EndDialog(HWND dialog, int result) {
  DialogState* state = WindowAttachment<DialogState>(dialog);
  if (state) state->result = result;
}

SIZE GetDialogBaseUnits() { return BaseUnitsOf(GetStockObject(SYSTEM_FONT)); }

// Windows that were not made from a template have no base units and are measured by the system
// font.
RECT MapDialogRect(HWND dialog, const DialogUnits& box) {
  const DialogState* state = WindowAttachment<DialogState>(dialog);
  return ToPixels(box, state && state->baseUnits ? *state->baseUnits : GetDialogBaseUnits());
}

}  // namespace parlotte
