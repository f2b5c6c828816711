/*
 * Shows a blinking caret by inverting its rectangle, so a second inversion of the same pixels
 * erases it. Showing, hiding and blinking all go through SetDrawn, which compares the wanted state
 * with isDrawn. The caret must therefore be erased before its window or rectangle changes.
 */
#include "platform/user/caret.h"

#include "platform/gdi/draw.h"
#include "platform/kernel/clock.h"
#include "platform/user/core/state.h"
#include "platform/user/paint/caret_blinking.h"

namespace parlotte {
namespace {

constexpr uint32_t kBlinkTime = 530;

user::CaretState& Caret() { return user::GetState().caret; }

bool IsOwnedBy(HWND window) { return Caret().window && (!window || window == Caret().window); }

void SetDrawn(bool isDrawn) {
  user::CaretState& caret = Caret();
  // Set even when nothing is redrawn, so each call starts a full blink interval.
  caret.nextBlink = GetTickCount() + kBlinkTime;
  if (std::exchange(caret.isDrawn, isDrawn) == isDrawn) return;
  InvertRect(ClientDC(caret.window), caret.rect);
}

}  // namespace

void CreateCaret(HWND window, int width, int height) {
  DestroyCaret();
  if (!IsWindow(window)) return;
  // Starts with a hide count of 1, so the first ShowCaret draws it.
  Caret() = {window, RECT::At(0, 0, std::max(width, 1), std::max(height, 1)), 1};
}

void DestroyCaret() {
  SetDrawn(false);
  Caret() = {};
}

void ShowCaret(HWND window) {
  if (IsOwnedBy(window) && Caret().hideCount > 0 && --Caret().hideCount == 0) SetDrawn(true);
}

void HideCaret(HWND window) {
  if (!IsOwnedBy(window)) return;
  ++Caret().hideCount;
  SetDrawn(false);
}

void SetCaretPos(POINT point) {
  // The null window stands for whichever window owns the caret.
  const HiddenCaret hidden{HWND{}};
  Caret().rect = RECT::At(point, Caret().rect.size());
}

POINT GetCaretPos() { return Caret().rect.topLeft(); }

std::optional<uint32_t> user::NextCaretBlink() {
  if (!Caret().window || Caret().hideCount > 0) return std::nullopt;
  return Caret().nextBlink;
}

void user::BlinkCaretIfDue() {
  const std::optional<uint32_t> next = NextCaretBlink();
  if (next && HasCome(*next, GetTickCount())) SetDrawn(!Caret().isDrawn);
}

}  // namespace parlotte
