// The small services of the window layer that forms share: the first control, the stacking of
// children in outline order, and disabled labels.
#include <gtest/gtest.h>

#include <set>

#include "harness/runtime/item_windows.h"
#include "outline/outlines.h"
#include "outline/tree.h"
#include "platform/gdi/gdi.h"
#include "platform/user/placement.h"
#include "platform/user/user.h"
#include "windows/create/appliers.h"
#include "windows/form/windowless.h"
#include "windows/window_data.h"

namespace parlotte {
namespace {

// The focus goes to the first child that can take it: visible, enabled and a tab stop.
TEST(FirstControl, IsTheFirstEnabledVisibleTabStop) {
  ItemWindows app(R"(
    Form Window: frmMain
      Contents
        Background Text: Name
          Left: 0.1"
          Top: 0.1"
        Data Field: dfOff
          Left: 1.0"
          Top: 0.1"
        Data Field: dfHidden
          Left: 1.0"
          Top: 0.5"
          Visible? No
        Data Field: dfName
          Left: 1.0"
          Top: 0.9"
  )");
  app.On("dfOff", VEM_Create, [](const MSG& message) {
    EnableWindow(message.hwnd, false);
    return std::nullopt;
  });
  app.Open("frmMain");
  EXPECT_EQ(GetFocus(), app["dfName"]);
}

// Each child lies above the one before it in the outline; a picture tiled to its form lies below
// them all, wherever it stands in the outline.
TEST(Stacking, FollowsTheOutlineWithTiledPicturesBelow) {
  ItemWindows app(R"(
    Form Window: frmMain
      Contents
        Picture: picFirst
          Left: 0.0"
          Top: 0.0"
          Width: 1.0"
          Height: 1.0"
        Picture: picSecond
          Left: 0.5"
          Top: 0.5"
          Width: 1.0"
          Height: 1.0"
        Picture: picTile
          Left: 0.0"
          Top: 0.0"
          Width: 2.0"
          Height: 2.0"
          Tile To Parent? Yes
  )");
  const HWND form = app.Open("frmMain", WindowMode::kDesign);
  EXPECT_EQ(GetWindow(form, GW_CHILD), app["picSecond"]);
  EXPECT_EQ(GetWindow(app["picSecond"], GW_HWNDNEXT), app["picFirst"]);
  EXPECT_EQ(GetWindow(app["picFirst"], GW_HWNDNEXT), app["picTile"]);

  {
    const OutlineScope outline(WndData(form).slot);
    ASSERT_TRUE(OutMoveItemAfter(WndGetItem(app["picSecond"]), WndGetItem(app["picFirst"])));
    ASSERT_TRUE(OutMoveItemAfter({}, WndGetItem(app["picTile"])));
  }
  WndRestackChild(app["picFirst"]);
  WndRestackChild(app["picTile"]);
  EXPECT_EQ(GetWindow(form, GW_CHILD), app["picFirst"]);
  EXPECT_EQ(GetWindow(app["picFirst"], GW_HWNDNEXT), app["picSecond"]);
  EXPECT_EQ(GetWindow(app["picSecond"], GW_HWNDNEXT), app["picTile"]);
}

// A disabled label is drawn in the grey of disabled text, whether it is a window of its own or
// drawn by the form.
TEST(Labels, ADisabledOneIsGrey) {
  for (const bool asWindows : {false, true}) {
    SCOPED_TRACE(asWindows);
    ItemWindows app(R"(
      Form Window: frmMain
        Contents
          Background Text: MMMMMMMM
            Left: 0.1"
            Top: 0.1"
            Width: 2.0"
          Data Field: dfName
            Left: 2.5"
            Top: 0.1"
    )");
    app.staticsAsWindows = asWindows;
    const HWND form = app.Open("frmMain");
    app.desktop.Pump();
    const auto inkOfLabel = [&] {
      std::set<COLORREF> ink;
      const RECT label = RECT::At(ClientToScreen(form, POINT{10, 10}), {100, 16});
      for (int y = label.top; y < label.bottom; ++y) {
        for (int x = label.left; x < label.right; ++x) ink.insert(app.desktop.ColorAt({x, y}));
      }
      ink.erase(GetSysColor(COLOR_WINDOW));
      return ink;
    };
    EXPECT_TRUE(inkOfLabel().contains(kRgbBlack));
    ASSERT_TRUE(WndEnableItemLabel(app["dfName"], false));
    app.desktop.Pump();
    const std::set<COLORREF> grey = inkOfLabel();
    EXPECT_FALSE(grey.contains(kRgbBlack));
    EXPECT_TRUE(grey.contains(GetSysColor(COLOR_GRAYTEXT)));
  }
}

}  // namespace
}  // namespace parlotte
