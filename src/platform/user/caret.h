// The one blinking caret. It is made hidden, and each HideCaret needs its own ShowCaret.
#pragma once

#include "platform/geometry.h"
#include "platform/user/handles.h"

namespace parlotte {

void CreateCaret(HWND window, int width, int height);
void DestroyCaret();
// These act only if `window` owns the caret or is null.
void ShowCaret(HWND window);
void HideCaret(HWND window);
// In the owner's client coordinates.
void SetCaretPos(POINT point);
POINT GetCaretPos();

// Keeps the caret off a window while it is drawn on outside WM_PAINT.
class HiddenCaret {
 public:
  explicit HiddenCaret(HWND window) : window_(window) { HideCaret(window_); }
  ~HiddenCaret() { ShowCaret(window_); }
  HiddenCaret(const HiddenCaret&) = delete;
  HiddenCaret& operator=(const HiddenCaret&) = delete;

 private:
  HWND window_;
};

}  // namespace parlotte
