#include <gtest/gtest.h>

#include "editor/design/design.h"
#include "harness/runtime/windowed_app.h"
#include "outline/attributes.h"
#include "outline/item_text.h"
#include "outline/outlines.h"
#include "platform/controls/controls.h"
#include "platform/user/user.h"
#include "windows/colors.h"
#include "windows/create/creation.h"
#include "windows/fonts.h"
#include "windows/identity.h"
#include "windows/window_data.h"

namespace parlotte {
namespace {

using enum ItemType;

class ItemChanges : public testing::Test {
 protected:
  ItemChanges() {
    WndInstallDesignHooks();
    WndCreateItemWindow(OutApplicationSlot(), app.ItemNamed("frmMain"), {}, WindowMode::kDesign);
  }
  ~ItemChanges() override { FedShutdown(); }

  // Gives the item's window as it is afterwards.
  HWND Change(std::string_view name, ItemType attribute, std::string_view text) {
    const HITEM item = app.ItemNamed(name);
    EXPECT_TRUE(ItemSetValueFromEditor(AttrFindCarrier(item, attribute), attribute, text)) << text;
    return AedWindowOfItem(item);
  }

  WindowedApp app{R"(
    Class Definitions
      Pushbutton Class: cButton
        Title: Old
    Form Window: frmMain
      Contents
        Data Field: dfName
          Left: 0.25"
          Top: 0.25"
        Pushbutton: pbOk
          Class: cButton
          Title:
        List Box: lbCities
  )"};
};

TEST_F(ItemChanges, ShowInTheWindow) {
  EXPECT_EQ(GetWindowText(Change("frmMain", kTitle, "New")), "New");
  EXPECT_EQ(GetWindowRectInParent(Change("dfName", kLeft, "1\"")).left, 80);
  EXPECT_EQ(WndGetItemColors(Change("dfName", kTextColor, "Red")).text, RGB(255, 0, 0));
  EXPECT_EQ(WndGetFontDesc(Change("dfName", kFontSize, "14")).points, 14);
  EXPECT_FALSE(IsWindowVisible(Change("dfName", kVisible, "No")));
  EXPECT_FALSE(GetWindowStyle(Change("lbCities", kSorted, "No")) & LBS_SORT);
  EXPECT_TRUE(IsZoomed(Change("frmMain", kInitialState, "Maximized")));
  EXPECT_TRUE(IsIconic(Change("frmMain", kInitialState, "Minimized")));
  EXPECT_FALSE(IsZoomed(Change("frmMain", kInitialState, "Normal")));
  EXPECT_TRUE(WndIsAccessoryClient(Change("frmMain", kAccessoriesEnabled, "Yes")));
  EXPECT_FALSE(WndIsAccessoryClient(Change("frmMain", kAccessoriesEnabled, "No")));
}

TEST_F(ItemChanges, OfAClassReachItsObjects) {
  Change("cButton", kTitle, "New");
  EXPECT_EQ(GetWindowText(app["pbOk"]), "New");
}

TEST_F(ItemChanges, KeepARebuiltFieldSelectedAndPutItOnTheGrid) {
  AedMarkItem(app.ItemNamed("dfName"));
  const HWND field = Change("dfName", kBorder, "No");
  EXPECT_FALSE(WndData(field).field.hasBorder);
  EXPECT_TRUE(WndData(field).marks.selected);
  EXPECT_EQ(GetWindowRectInParent(field).left, 23);
  EXPECT_EQ(std::ranges::count_if(ChildWindows(GetParent(field)),
                                  [](HWND child) {
                                    return IsWindowOfClass(child, "Corvat:Handle") &&
                                           IsWindowVisible(child);
                                  }),
            8);
}

}  // namespace
}  // namespace parlotte
