/*
 * Builds message boxes as modal dialogs whose controls are measured and placed at run time.
 * MessageBox echoes the text to stderr if asked, disables other windows for a task-modal box
 * without an owner, and runs the box through DialogBox. The dialog procedure passes messages to a
 * Box, which lays itself out on WM_INITDIALOG, paints its icon and turns commands into the answer.
 * The Box lives on the caller's stack, which is enough because DialogBox returns after the dialog
 * has ended.
 */
#include "platform/user/message_box.h"

#include <algorithm>
#include <cstdio>

#include "base/code_page.h"
#include "base/scope.h"
#include "platform/controls/button.h"
#include "platform/controls/static.h"
#include "platform/gdi/gdi.h"
#include "platform/user/core/state.h"
#include "platform/user/dialog.h"
#include "platform/user/menu.h"

namespace parlotte {
namespace {

constexpr int kMargin = 14;
constexpr int kIconSide = 32;
constexpr int kWidestText = 440;
constexpr SIZE kButtonSize{76, 24};
constexpr int kButtonGap = 8;
constexpr int kCaptionRoom = 60;
// Measuring has to treat ampersands as the text control shows them: DT_NOPREFIX here goes with
// SS_NOPREFIX in Build.
constexpr unsigned kTextFormat = DT_WORDBREAK | DT_EXPANDTABS | DT_NOPREFIX;

// By id.
constexpr std::string_view kButtonLabels[] = {"",       "OK",      "Cancel", "&Abort",
                                              "&Retry", "&Ignore", "&Yes",   "&No"};

// The order matters: it is the order from left to right, the default button is picked by its
// index, and CancelId looks at the last one.
std::vector<uint16_t> ButtonsOf(uint16_t style) {
  switch (style & MB_TYPEMASK) {
    case MB_OKCANCEL: return {IDOK, IDCANCEL};
    case MB_ABORTRETRYIGNORE: return {IDABORT, IDRETRY, IDIGNORE};
    case MB_YESNOCANCEL: return {IDYES, IDNO, IDCANCEL};
    case MB_YESNO: return {IDYES, IDNO};
    case MB_RETRYCANCEL: return {IDRETRY, IDCANCEL};
    default: return {IDOK};
  }
}

HICON IconOf(uint16_t style) {
  switch (style & MB_ICONMASK) {
    case MB_ICONSTOP: return LoadIcon(IDI_HAND);
    case MB_ICONQUESTION: return LoadIcon(IDI_QUESTION);
    case MB_ICONEXCLAMATION: return LoadIcon(IDI_EXCLAMATION);
    case MB_ICONINFORMATION: return LoadIcon(IDI_ASTERISK);
    default: return {};
  }
}

// Marks the windows that are message boxes.
struct MessageBoxMark {};

class Box {
 public:
  Box(std::string_view text, uint16_t style)
      : text_(text), icon_(IconOf(style)), buttons_(ButtonsOf(style)) {
    // Dividing by the flag of the second button turns the flags into an index: MB_DEFBUTTON3 gives
    // 2, the third button. In a box with just Yes and No that is out of range, and the first
    // button is used.
    const size_t defaultIndex = (style & MB_DEFMASK) / MB_DEFBUTTON2;
    defaultId_ = buttons_[defaultIndex < buttons_.size() ? defaultIndex : 0];
  }

  // What Escape and closing answer, if they do.
  std::optional<uint16_t> CancelId() const {
    // A lone OK button also answers Escape. Yes and No without Cancel have no neutral answer, so
    // nothing is returned.
    if (buttons_.size() == 1 || buttons_.back() == IDCANCEL) return buttons_.back();
    return std::nullopt;
  }

  LResult Handle(HWND dialog, Message message, WParam wParam) const {
    if (message == WM_INITDIALOG) Build(dialog);
    if (message == WM_PAINT) DrawIcon(PaintDC(dialog), {kMargin, kMargin}, icon_);
    if (message == WM_COMMAND) Answer(dialog, wParam);
    // WM_INITDIALOG answers false, which keeps Initialize from moving the focus that Build has
    // set.
    return message == WM_PAINT || message == WM_COMMAND;
  }

 private:
  void Answer(HWND dialog, uint16_t id) const {
    // Escape arrives as IDCANCEL. In a box with just OK it becomes IDOK; in one with Yes and No it
    // becomes 0, which is no button's id, so the box stays open.
    if (id == IDCANCEL) id = CancelId().value_or(0);
    if (std::ranges::count(buttons_, id) > 0) EndDialog(dialog, id);
  }

  SIZE MeasureBody(HWND dialog) const {
    const ClientDC dc(dialog);
    const Selected font(dc, HFONT{SendMessage(dialog, WM_GETFONT).low()});
    // Room is left for the icon and the margins, so that the box still fits on a narrow screen.
    const int screenRoom = GetSystemMetrics(SM_CXSCREEN) - kIconSide - 4 * kMargin;
    const SIZE size = MeasureText(dc, text_, kTextFormat, std::min(kWidestText, screenRoom));
    const int tallest = GetSystemMetrics(SM_CYFULLSCREEN) - kButtonSize.cy - 4 * kMargin;
    // A single long word can measure wider than the limit it was given, and a long text taller
    // than the screen; both are cut to what fits.
    return {std::min(size.cx, screenRoom), std::min(size.cy, tallest)};
  }

  static int CaptionWidth(HWND dialog) {
    return std::min(GetTextExtent(ClientDC(dialog), GetWindowText(dialog)).cx + kCaptionRoom,
                    kWidestText);
  }

  void Build(HWND dialog) const {
    AttachToWindow<MessageBoxMark>(dialog);
    const SIZE text = MeasureBody(dialog);
    const int textLeft = kMargin + (icon_ ? kIconSide + kMargin : 0);
    const int bodyHeight = std::max(text.cy, icon_ ? kIconSide : 0);
    // There is one gap fewer than there are buttons: three take 3 * (76 + 8) - 8 = 244 pixels.
    const int rowWidth =
        static_cast<int>(buttons_.size()) * (kButtonSize.cx + kButtonGap) - kButtonGap;
    // The widest of text, button row and caption decides. Three buttons need at least 244 + 28 =
    // 272 pixels.
    const SIZE client{
        std::max({textLeft + text.cx + kMargin, rowWidth + 2 * kMargin, CaptionWidth(dialog)}),
        bodyHeight + kButtonSize.cy + 3 * kMargin};

    // The controls are made with empty boxes and then moved, because a control's box is in dialog
    // units while this layout is in pixels. Text lower than the icon is centred beside it: 13
    // pixels against 32 start (32 - 13) / 2 = 9 further down.
    MoveWindow(
        CreateDialogControl(dialog, {kStaticClass, text_, kMessageBoxTextId, {}, SS_NOPREFIX}),
        RECT::At({textLeft, kMargin + (bodyHeight - text.cy) / 2}, text));
    AddButtons(dialog, {(client.cx - rowWidth) / 2, bodyHeight + 2 * kMargin});
    const RECT frame = AdjustWindowRect(RECT::At({}, client), GetWindowStyle(dialog), false,
                                        GetWindowExStyle(dialog));
    // The dialog is still hidden here, so its change of size and place is not seen.
    MoveWindow(dialog, GetClientRect(GetDesktopWindow()).Centered(frame.size()));
    SetFocus(GetDlgItem(dialog, defaultId_));
  }

  void AddButtons(HWND dialog, POINT corner) const {
    for (uint16_t id : buttons_) {
      const uint32_t style = WS_TABSTOP | (id == defaultId_ ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON);
      MoveWindow(CreateDialogControl(dialog, {kButtonClass, kButtonLabels[id], id, {}, style}),
                 RECT::At(corner, kButtonSize));
      corner.x += kButtonSize.cx + kButtonGap;
    }
  }

  std::string text_;
  HICON icon_;
  std::vector<uint16_t> buttons_;
  uint16_t defaultId_;
};

int Show(HWND owner, const Box& box, std::string_view caption, uint16_t style) {
  // Without an answer for closing, the system menu is left out, and the close command with it.
  const DialogTemplate dialog{.caption = caption,
                              .style = (kModalDialogStyle & ~(box.CancelId() ? 0 : WS_SYSMENU)) |
                                       (style & MB_SYSTEMMODAL ? DS_SYSMODAL : 0)};
  const int answer =
      DialogBox(dialog, owner, [&](HWND window, Message message, WParam wParam, LParam) {
        return box.Handle(window, message, wParam);
      });
  // DialogBox gives -1 if no box could be made; callers of MessageBox get 0 for that.
  return std::max(answer, 0);
}

// The lines of a box's text are joined by blanks, and the caption goes before them.
void Echo(std::string_view text, std::string_view caption) {
  std::string line(caption);
  line += ":";
  for (std::string_view rest = text; !rest.empty();) {
    const size_t end = std::min(rest.find_first_of("\r\n"), rest.size());
    // Between a carriage return and its line feed lies an empty piece, which is skipped: "a\r\nb"
    // under the caption "C" prints "C: a b".
    if (end > 0) line += " " + std::string(rest.substr(0, end));
    rest.remove_prefix(std::min(end + 1, rest.size()));
  }
  std::fprintf(stderr, "%s\n", AnsiToUtf8(line).c_str());
  std::fflush(stderr);
}

}  // namespace

// A count rather than a flag, so nested echoes work: echoing goes on until the last of these
// objects is gone.
MessageBoxEcho::MessageBoxEcho() { ++user::GetState().messageBoxEchoes; }
MessageBoxEcho::~MessageBoxEcho() { --user::GetState().messageBoxEchoes; }

int MessageBox(HWND owner, std::string_view text, std::string_view caption, uint16_t style) {
  if (user::GetState().messageBoxEchoes > 0) Echo(text, caption);
  const HWND activeBefore = GetActiveWindow();
  std::vector<HWND> blocked;
  // No message is sent while an exception passes, for its handler might throw another.
  const ScopeExit unwind([&] {
    for (HWND window : blocked) SetWindowStyle(window, GetWindowStyle(window) & ~WS_DISABLED);
  });
  if (!IsWindow(owner) && (style & MB_TASKMODAL)) {
    for (HWND window : TopLevelWindows()) {
      // Windows that were disabled before are not noted, so they stay disabled afterwards.
      if (!IsWindowEnabled(window)) continue;
      // Noted before it is disabled, so that the guard also covers a throw from EnableWindow.
      blocked.push_back(window);
      EnableWindow(window, false);
    }
  }

  // Owned by the active window, a box without an owner cannot get lost behind it.
  const int answer = Show(IsWindow(owner) || blocked.empty() ? owner : activeBefore,
                          Box(text, style), caption, style);
  for (HWND window : blocked) EnableWindow(window, true);
  // When the box was destroyed the other windows were still disabled, so there may have been none
  // to activate. The one that was active before gets its place back.
  if (!GetActiveWindow() && IsWindowVisible(activeBefore)) SetActiveWindow(activeBefore);
  // Leaves the guard nothing to do, now that the windows are enabled in the regular way.
  blocked.clear();
  return answer;
}

bool IsMessageBox(HWND window) { return WindowAttachment<MessageBoxMark>(window) != nullptr; }

void MessageBeep() {
  // Silent when no host is set.
  if (Host* host = user::GetState().host) host->Beep();
}

}  // namespace parlotte
