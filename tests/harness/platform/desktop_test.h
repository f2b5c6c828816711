// A GoogleTest fixture with a desktop and probes.
#pragma once

#include <gmock/gmock.h>

#include "harness/platform/desktop.h"
#include "harness/platform/probe.h"

namespace parlotte {

class DesktopTest : public testing::Test {
 protected:
  // Does something on one message, and leaves the message to the default procedure as well.
  static ProbeHandler On(Message wanted, std::function<void(HWND)> action) {
    return [=](HWND window, Message message, WParam, LParam) -> std::optional<LResult> {
      if (message == wanted) action(window);
      return std::nullopt;
    };
  }

  Probes probes;
  TestDesktop desktop;
};

}  // namespace parlotte
