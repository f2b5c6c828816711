#include <gtest/gtest.h>

#include "editor/design/design.h"
#include "harness/runtime/windowed_app.h"
#include "outline/outlines.h"
#include "platform/user/user.h"
#include "windows/create/creation.h"

namespace parlotte {
namespace {

// Scripts see where a drag ends; this sees the screen while the button is still down.
TEST(Dragging, ShowsAnOutlineThatLeavesNoTrace) {
  WindowedApp app(R"(
    Form Window: frmMain
      Contents
        Data Field: dfName
          Left: 0.25"
          Top: 0.25"
  )");
  WndInstallDesignHooks();
  WndCreateItemWindow(OutApplicationSlot(), app.ItemNamed("frmMain"), {}, WindowMode::kDesign);
  app.desktop.Pump();
  const RECT field = GetWindowRect(app["dfName"]);
  constexpr POINT kAside{0, 64};
  const auto pixelsAside = [&] {
    const POINT corner = field.topLeft() + kAside;
    return std::pair(app.desktop.ColorAt(corner), app.desktop.ColorAt(corner + POINT{1, 0}));
  };
  const auto before = pixelsAside();

  Gestures& mouse = app.desktop.gestures();
  mouse.MoveTo(field.center());
  mouse.ButtonDown(VK_LBUTTON);
  mouse.MoveTo(field.center() + kAside);
  app.desktop.Later([&] {
    EXPECT_NE(pixelsAside(), before);
    mouse.ButtonUp(VK_LBUTTON);
  });
  app.desktop.Pump();

  EXPECT_EQ(pixelsAside(), before);
  EXPECT_EQ(GetWindowRect(app["dfName"]), field) << "so short a press is a click";
  FedShutdown();
}

}  // namespace
}  // namespace parlotte
