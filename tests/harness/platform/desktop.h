// A desktop on the headless host, for tests that work windows with real mouse and key input.
//
//   TestDesktop desktop;
//   const HWND form = CreateWindow(...);
//   desktop.Click(GetDlgItem(form, kName));
//   desktop.Type("Smith\t");
//
// Each gesture returns when the program has dealt with it. If it starts a modal loop, what is to
// happen in there must have been put down beforehand:
//
//   desktop.Later([&] { EXPECT_EQ(desktop.BoxText(), "Sure?"); desktop.Press("Enter"); });
//   desktop.Click(deleteButton);
//
// Inside Later, gestures are only queued; they have happened when the next Later action runs.
#pragma once

#include <deque>
#include <functional>
#include <string>
#include <string_view>

#include "platform/gdi/color.h"
#include "platform/host/gestures.h"
#include "platform/user/application.h"
#include "platform/user/user.h"

namespace parlotte {

class TestDesktop {
 public:
  explicit TestDesktop(SIZE screen = HeadlessHost::kDefaultScreen);

  HeadlessHost& host() { return host_; }
  // For what the calls below lack; Pump plays what has been queued.
  Gestures& gestures() { return gestures_; }

  // Sees each message first, as a main loop's pre-translation does, and returns true to take it.
  void SetPreTranslator(std::function<bool(const MSG&)> preTranslate);
  // Dispatches messages until none is left and all queued input has happened.
  void Pump();
  // Runs an action the next time that the program waits for input with none queued.
  void Later(std::function<void()> action);

  // Points are on the screen; a window stands for its middle.
  void MoveMouse(POINT point);
  void Click(POINT point, uint16_t button = VK_LBUTTON);
  void Click(HWND window, uint16_t button = VK_LBUTTON);
  void DoubleClick(POINT point);
  void DoubleClick(HWND window);
  void Drag(POINT from, POINT to);
  // Keys such as "Enter" or "Ctrl+Shift+F6"; several are separated by blanks.
  void Press(std::string_view keys);
  void Type(std::string_view text);
  void PassTime(uint32_t milliseconds);

  // The text of the uppermost message box; empty if none is open.
  std::string BoxText() const;
  COLORREF ColorAt(POINT point);
  // Saves the screen as NAME.png in the directory that PARLOTTE_SHOTS names, if it is set.
  void Shot(std::string_view name);

 private:
  bool RunLaterAction();

  HeadlessHost host_;
  WindowSession session_{host_};
  Gestures gestures_{host_};
  std::function<bool(const MSG&)> preTranslate_;
  std::deque<std::function<void()>> later_;
  bool isInLaterAction_ = false;
};

}  // namespace parlotte
