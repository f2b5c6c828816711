#include "editor/design/label_edit.h"

#include <gtest/gtest.h>

#include "editor/design/design.h"
#include "editor/design/state.h"
#include "harness/runtime/windowed_app.h"
#include "outline/outlines.h"
#include "platform/gdi/gdi.h"
#include "platform/user/user.h"
#include "windows/create/creation.h"
#include "windows/fonts.h"

namespace parlotte {
namespace {

TEST(LabelEdit, StandsOverTheLabelOfACheckBox) {
  WindowedApp app(R"(
    Form Window: frmMain
      Contents
        Check Box: cbLate
          Title: Late
          Left: 0.5"
          Top: 0.5"
          Width: 1.5"
          Height: 0.5"
  )");
  WndInstallDesignHooks();
  WndCreateItemWindow(OutApplicationSlot(), app.ItemNamed("frmMain"), {}, WindowMode::kDesign);
  const HWND box = app["cbLate"];
  FedBeginTextEdit(box, true);
  const HWND editor = WndDesignState().labelEditor;
  ASSERT_TRUE(IsWindow(editor));

  const Owned dc(CreateIC());
  const Selected font(dc.get(), WndGetWindowFont(box));
  const TEXTMETRIC metrics = GetTextMetrics(dc);
  const RECT item = GetWindowRectInParent(box);
  const RECT edit = GetWindowRectInParent(editor);
  EXPECT_EQ(edit.top, item.top + (item.height() - metrics.tmAscent) / 2);
  EXPECT_EQ(edit.left, item.left + 18);
  EXPECT_EQ(edit.height(), metrics.tmHeight);
  EXPECT_NE(metrics.tmAscent, metrics.tmHeight);
  FedShutdown();
}

}  // namespace
}  // namespace parlotte
