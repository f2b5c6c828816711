// What the controls' implementations share: a font, and the way from a window to its object.
#pragma once

#include <optional>

#include "platform/gdi/gdi.h"
#include "platform/user/user.h"

namespace parlotte::controls {

// An object outlives the messages that its window is handling, but after any call that reaches the
// application it must ask alive() before it acts on the window again.
class Control {
 public:
  explicit Control(HWND window) : window_(window) {}

  // WM_SETFONT and WM_GETFONT, and DefWindowProc for the rest.
  LResult HandleDefault(Message message, WParam wParam, LParam lParam);

 protected:
  bool alive() const { return IsWindow(window_); }
  bool HasStyle(uint32_t bits) const { return (GetWindowStyle(window_) & bits) != 0; }
  void Invalidate() const { InvalidateRect(window_, std::nullopt, /*erase=*/false); }

  HFONT font() const { return font_ ? font_ : GetStockObject(SYSTEM_FONT); }
  TEXTMETRIC FontMetrics() const;

  HWND window_;

 private:
  HFONT font_{};
};

// Taking the focus may bring up a message box, which then gets the release of the button. A control
// that began to follow the mouse after that would go on until the next click.
class MousePress {
 public:
  bool hasEnded() const { return wasDown_ && !IsKeyDown(VK_LBUTTON); }

 private:
  bool wasDown_ = IsKeyDown(VK_LBUTTON);
};

// Measures text in a font.
class TextRuler {
 public:
  explicit TextRuler(HFONT font) : dc_(CreateIC()) { SelectObject(dc_, font); }

  HDC dc() const { return dc_; }
  int Width(std::string_view text) const { return GetTabbedTextExtent(dc_, text).cx; }

 private:
  Owned<HDC> dc_;
};

// The window procedure of a control whose class has a method Handle.
template <typename T>
LResult Dispatch(HWND window, Message message, WParam wParam, LParam lParam) {
  T* control = WindowAttachment<T>(window);
  if (!control) control = AttachToWindow<T>(window, window);
  return control ? control->Handle(message, wParam, lParam) : LResult();
}

// Answers a message whose lParam is the std::string to assign.
LResult AnswerText(LParam destination, std::string_view text);
// The same, for a WM_GETTEXT whose wParam is the room of a C string: at most room - 1 characters.
LResult AnswerTextWithin(WParam room, LParam destination, std::string_view text);

// The new position for a WM_VSCROLL or WM_HSCROLL, not yet limited to the range.
int ScrollTarget(WParam code, LParam lParam, int position, int line, int page, int last);

}  // namespace parlotte::controls
