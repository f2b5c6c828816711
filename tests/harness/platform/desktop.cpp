/*
 * Turns gestures into queued host input and pumps messages until both are used up. A gesture that
 * starts a modal loop keeps Pump inside DispatchMessage; that loop's waits reach the director set
 * in the constructor, which runs one Later action at a time. While such an action runs, Pump does
 * nothing, so its gestures stay queued for the loop that is waiting.
 */
#include "harness/platform/desktop.h"

#include <cstdlib>

#include "base/scope.h"
#include "base/text.h"
#include "platform/gdi/surface.h"
#include "platform/user/dialog.h"
#include "platform/user/message_box.h"

namespace parlotte {
namespace {

// So many messages in a row can only come from a window that never validates itself.
constexpr int kMostMessagesInARow = 200'000;

}  // namespace

TestDesktop::TestDesktop(SIZE screen) : host_(screen) {
  host_.SetDirector([this](bool isBusy) { return !isBusy && RunLaterAction(); });
}

bool TestDesktop::RunLaterAction() {
  if (later_.empty()) return false;
  // Taken off the queue before it runs, because the action may itself call Later.
  const std::function<void()> action = std::move(later_.front());
  later_.pop_front();
  const ScopedValue inside(isInLaterAction_, true);
  action();
  return true;
}

void TestDesktop::SetPreTranslator(std::function<bool(const MSG&)> preTranslate) {
  preTranslate_ = std::move(preTranslate);
}

void TestDesktop::Pump() {
  // Pumping here would play the input inside the action instead of in the loop that waits for it.
  if (isInLaterAction_) return;
  for (int inARow = 0; inARow < kMostMessagesInARow; ++inARow) {
    if (const std::optional<MSG> message = PeekMessage(PM_REMOVE)) {
      if (preTranslate_ && preTranslate_(*message)) continue;
      TranslateMessage(*message);
      DispatchMessage(*message);
    } else if (host_.hasPendingSteps()) {
      WaitMessage();
      // Only messages without a wait between them count towards the limit, so a long series of
      // gestures does not reach it.
      inARow = 0;
    } else {
      return;
    }
  }
  throw std::runtime_error("the messages never end");
}

void TestDesktop::Later(std::function<void()> action) { later_.push_back(std::move(action)); }

void TestDesktop::MoveMouse(POINT point) {
  gestures_.MoveTo(point);
  Pump();
}

void TestDesktop::Click(POINT point, uint16_t button) {
  gestures_.Click(point, button);
  Pump();
}

void TestDesktop::Click(HWND window, uint16_t button) {
  Click(GetWindowRect(window).center(), button);
}

void TestDesktop::DoubleClick(POINT point) {
  gestures_.DoubleClick(point);
  Pump();
}

void TestDesktop::DoubleClick(HWND window) { DoubleClick(GetWindowRect(window).center()); }

void TestDesktop::Drag(POINT from, POINT to) {
  gestures_.Drag(from, to);
  Pump();
}

void TestDesktop::Press(std::string_view keys) {
  // The whole series is queued before any of it is played: "Tab Enter" makes two presses and one
  // Pump.
  for (std::string_view combination : Split(keys, ' '))
    gestures_.Press(ParseKeys(combination).value());
  Pump();
}

void TestDesktop::Type(std::string_view text) {
  gestures_.Type(text);
  Pump();
}

void TestDesktop::PassTime(uint32_t milliseconds) {
  host_.EnqueuePause(milliseconds);
  Pump();
}

std::string TestDesktop::BoxText() const {
  for (HWND window : TopLevelWindows()) {
    if (IsMessageBox(window)) return GetDlgItemText(window, kMessageBoxTextId);
  }
  return {};
}

COLORREF TestDesktop::ColorAt(POINT point) {
  // Lets outstanding paint messages draw before the pixel is read.
  Pump();
  return ToColor(Screen().At(point));
}

void TestDesktop::Shot(std::string_view name) {
  Pump();
  if (const char* directory = std::getenv("PARLOTTE_SHOTS")) {
    WritePng(Screen(), std::string(directory) + "/" + std::string(name) + ".png");
  }
}

}  // namespace parlotte
