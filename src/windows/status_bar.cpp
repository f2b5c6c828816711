/*
 * Runs the status bar window and the functions that reach it from other windows. A StatusBar
 * attached at WM_NCCREATE answers the messages; what it leaves goes to DefWindowProc, which also
 * keeps the text. While the bar is visible with its indicators, a timer compares the lock keys
 * with the states last painted and repaints on a difference. Texts are put on one line before they
 * are set, and showing or hiding a bar lays the frame out again if its visibility changed.
 */
#include "windows/status_bar.h"

#include <array>

#include "platform/controls/control.h"
#include "platform/gdi/gdi.h"
#include "platform/user/user.h"
#include "windows/frames.h"
#include "windows/identity.h"

namespace parlotte {
namespace {

// wParam: whether the indicators show. The second message answers that.
constexpr Message kMsgSetIndicators = WM_USER + 1;
constexpr Message kMsgGetIndicators = WM_USER + 2;

constexpr uint16_t kKeyTimer = 1;
constexpr uint32_t kKeyPollMilliseconds = 300;
constexpr int kIndicatorGap = 8;
constexpr int kTabWidth = 8;

struct Indicator {
  std::string_view label;
  uint16_t key;
};

// From right to left.
constexpr Indicator kIndicators[] = {
    {"SCRL", VK_SCROLL}, {"NUM", VK_NUMLOCK}, {"CAPS", VK_CAPITAL}};

using KeyStates = std::array<bool, std::size(kIndicators)>;

KeyStates ReadKeys() {
  KeyStates states{};
  // Reads whether the lock is on, not whether the key is held down.
  for (size_t i = 0; i < states.size(); ++i) states[i] = GetKeyState(kIndicators[i].key).isToggled;
  return states;
}

class StatusBar {
 public:
  explicit StatusBar(HWND window) : window_(window) {}

  std::optional<LResult> Handle(Message message, WParam wParam, LParam lParam) {
    switch (message) {
      case WM_ERASEBKGND: return true;
      case WM_PAINT: Paint(); return 0;
      case WM_SETTEXT: return ShowText(lParam);
      case WM_GETTEXT: return controls::AnswerTextWithin(wParam, lParam, Text());
      // Starts or stops the timer, then leaves the message to the default procedure.
      case WM_SHOWWINDOW: Poll(wParam); return std::nullopt;
      case WM_TIMER:
        // Painting stores the states in shown_, so a change causes a repaint and an unchanged
        // keyboard causes none.
        if (ReadKeys() != shown_) Redraw();
        return 0;
      case WM_SETFONT:
        font_ = HFONT{wParam};
        Redraw();
        return 0;
      case kMsgSetIndicators:
        hasIndicators_ = wParam & 1;
        // The indicators can be switched while the bar is hidden; the timer then waits for
        // WM_SHOWWINDOW.
        Poll(GetWindowStyle(window_) & WS_VISIBLE);
        Redraw();
        return 0;
      case kMsgGetIndicators: return hasIndicators_;
      default: return std::nullopt;
    }
  }

 private:
  // No erasing is asked for, because Paint fills the whole client area itself.
  void Redraw() const { InvalidateRect(window_, {}, false); }

  // The text may tell of work that keeps the program busy.
  LResult ShowText(LParam text) const {
    const LResult result = DefWindowProc(window_, WM_SETTEXT, 0, text);
    Redraw();
    // Paints at once instead of waiting for the message loop to run again.
    UpdateWindow(window_);
    return result;
  }

  std::string Text() const {
    std::string text;
    // Goes straight to the default procedure: sending WM_GETTEXT to the window would lead back to
    // Handle and here again without end.
    DefWindowProc(window_, WM_GETTEXT, 0, &text);
    return text;
  }

  void Poll(bool visible) const {
    // Stops the timer first, so that a hidden bar or one without indicators is left with none.
    KillTimer(window_, kKeyTimer);
    if (visible && hasIndicators_) SetTimer(window_, kKeyTimer, kKeyPollMilliseconds);
  }

  void Paint() {
    const PaintDC dc(window_);
    const Selected font(dc, font_);
    RECT room = GetClientRect(window_);
    FillSolidRect(dc, room, GetSysColor(COLOR_BTNFACE));
    FillSolidRect(dc, RECT::At(0, 0, room.right, 1), kRgbBlack);
    FillSolidRect(dc, RECT::At(0, 1, room.right, 1), kRgbWhite);
    // The black and the white line take the top two rows.
    room.top += 2;

    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, GetSysColor(COLOR_BTNTEXT));
    // Comes before the text, as it narrows the room that the text is then drawn in.
    if (hasIndicators_) PaintIndicators(dc, room);
    // The left margin is half the height: 10 pixels in a bar 20 high.
    room.left = room.bottom / 2;
    DrawText(dc, Text(), room, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
  }

  // Takes their place off the right of the room.
  void PaintIndicators(HDC dc, RECT& room) {
    shown_ = ReadKeys();
    for (size_t i = 0; i < shown_.size(); ++i) {
      const SIZE label = GetTextExtent(dc, kIndicators[i].label);
      const int right = room.right - kIndicatorGap;
      // With the room ending at 300 and a label 30 wide, the box runs from 260 to 292, and the
      // next one to the left ends at 252.
      room.right = right - label.cx - 2;
      const RECT box =
          RECT{room.right, room.top, right, room.bottom}.Centered({label.cx + 2, label.cy + 2});
      // The box is 2 pixels higher than its label; the intersection keeps it within a bar too low
      // for that.
      const RECT inside = DrawEdge(dc, IntersectRect(box, {box.left, room.top, right, room.bottom}),
                                   Edge::kThinSunken);
      // A key that is off leaves its box empty, so the boxes do not move when keys change.
      if (shown_[i]) DrawText(dc, kIndicators[i].label, inside, DT_SINGLELINE | DT_VCENTER);
    }
    room.right -= kIndicatorGap + 1;
  }

  HWND window_;
  HFONT font_{};
  bool hasIndicators_ = true;
  KeyStates shown_{};
};

LResult StatusBarProc(HWND window, Message message, WParam wParam, LParam lParam) {
  // Handle leaves WM_NCCREATE to the default procedure, as is any message that finds no object
  // attached.
  if (message == WM_NCCREATE) AttachToWindow<StatusBar>(window, window);
  StatusBar* bar = WindowAttachment<StatusBar>(window);
  const std::optional<LResult> result = bar ? bar->Handle(message, wParam, lParam) : std::nullopt;
  return result ? *result : DefWindowProc(window, message, wParam, lParam);
}

// An MDI child's own frame has no status bar, so its texts go to that of the MDI window.
HWND FindStatusBar(HWND window) {
  while (window && (!WndIsFrameWindow(window) || WndIsMdiChild(window))) window = GetParent(window);
  // The loop ends at a frame that is not an MDI child, or with a null window if there is none
  // above.
  return GetDlgItem(window, kStatusBarId);
}

// Expands a tab to eight spaces and a line break to two: "a", tab, "b", line break, "c" becomes 13
// characters.
std::string OnOneLine(std::string_view text) {
  std::string line;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\t') {
      line.append(kTabWidth, ' ');
    } else if (text[i] == '\r') {
      line.append(2, ' ');
      ++i;  // Its line feed.
    } else {
      line += text[i];
    }
  }
  return line;
}

bool ShowBar(HWND window, uint16_t id, bool show) {
  // A window that is no frame itself is taken to sit directly inside one; only its parent is
  // tried.
  const HWND frame = WndIsFrameWindow(window) ? window : GetParent(window);
  const HWND bar = WndIsFrameWindow(frame) ? GetDlgItem(frame, id) : HWND{};
  if (!bar) return false;
  // ShowWindow tells whether the bar was visible before, so the frame is laid out only on a real
  // change. The result is true either way, since the bar exists.
  if (ShowWindow(bar, show ? SW_SHOWNA : SW_HIDE) != show) WndLayoutAccessories(frame);
  return true;
}

}  // namespace

bool StbRegisterClass() {
  return RegisterClass({.name = std::string(kStatusBarClass),
                        .procedure = StatusBarProc,
                        .style = CS_HREDRAW | CS_VREDRAW,
                        .cursor = LoadCursor(IDC_ARROW)});
}

HWND WndCreateStatusBar(HWND frame) {
  // Created without WS_VISIBLE, so the key timer does not run until the bar is shown.
  return CreateWindow({.className = kStatusBarClass,
                       .style = WS_CHILD | WS_CLIPSIBLINGS,
                       .parent = frame,
                       .id = kStatusBarId});
}

bool WndStatusSetText(HWND window, std::string_view text) {
  const HWND bar = FindStatusBar(window);
  // Arrives as WM_SETTEXT in ShowText, which paints the new text before this returns.
  SetWindowText(bar, OnOneLine(text));
  return bar;
}

std::string WndStatusGetText(HWND window) { return GetWindowText(FindStatusBar(window)); }

bool WndShowStatusBar(HWND window, bool show) { return ShowBar(window, kStatusBarId, show); }

bool WndShowToolBar(HWND window, bool show) { return ShowBar(window, kToolBarId, show); }

}  // namespace parlotte
