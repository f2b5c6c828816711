// Making windows from items: their places, looks and life cycle.
#include "windows/create/creation.h"

#include <gtest/gtest.h>

#include "harness/appfile/text_outline_fixture.h"
#include "harness/runtime/item_windows.h"
#include "harness/services/message_boxes.h"
#include "outline/form_units.h"
#include "outline/item_data.h"
#include "outline/item_text.h"
#include "outline/outlines.h"
#include "platform/controls/controls.h"
#include "platform/gdi/gdi.h"
#include "services/non_local_exit.h"
#include "windows/classes.h"
#include "windows/colors.h"
#include "windows/create/appliers.h"
#include "windows/destruction.h"
#include "windows/fonts.h"
#include "windows/form/extent.h"
#include "windows/hooks.h"
#include "windows/identity.h"
#include "windows/item_attributes.h"
#include "windows/item_state.h"
#include "windows/named_properties.h"

namespace parlotte {
namespace {

// The tests rely on the place of dfName: 1.0" from the left, 0.5" from the top and 2.0" wide. An
// inch is 10 cells across and 6 down, so that makes 10, 3 and 20 cells in whatever font the form
// has.
constexpr std::string_view kEveryControl = R"(
  Form Window: frmMain
    Title: Orders
    Left: 0.5"
    Top: 0.25"
    Width: 7.0"
    Height: 3.8"
    Contents
      Background Text: &Name
        Left: 0.2"
        Top: 0.54"
      Data Field: dfName
        Left: 1.0"
        Top: 0.5"
        Width: 2.0"
      Data Field: dfTotal
        Left: 1.0"
        Top: 0.85"
        Justify: Right
        Editable? No
        Text Color: Dark Blue
      Group Box: Delivery
        Left: 0.2"
        Top: 1.2"
        Width: 2.8"
        Height: 1.0"
      Radio Button: rbPost
        Title: &Post
        Left: 0.4"
        Top: 1.45"
      Check Box: cbInsured
        Title: &Insured
        Left: 0.4"
        Top: 1.8"
      Combo Box: cmbCountry
        Left: 3.4"
        Top: 0.5"
        List Initialization
          Text: Norway
          Text: Denmark
      List Box: lbItems
        Left: 3.4"
        Top: 0.9"
        List Initialization
          Text: Nuts
          Text: Bolts
      Multiline Field: mlNotes
        Left: 4.9"
        Top: 0.5"
        Width: 1.5"
        Height: 1.2"
      Horizontal Scroll Bar: sbAmount
        Left: 3.4"
        Top: 2.0"
        Width: 2.0"
      Pushbutton: pbOk
        Title: OK
        Left: 0.2"
        Top: 2.4"
        Keyboard Accelerator: Enter
)";

TEST(Creation, MeasuresChildrenByTheCellOfTheForm) {
  ItemWindows app(kEveryControl);
  const HWND form = app.Open("frmMain");
  app.desktop.Shot("form_standard");
  // Fatal, because the pixels below follow from this cell: 10 * 8 = 80, 3 * 16 = 48 and 20 * 8 =
  // 160.
  ASSERT_EQ(WndGetFormCell(form), (SIZE{8, 16}));
  EXPECT_EQ(GetWindowRectInParent(app["dfName"]), RECT::At(80, 48, 160, 24));
  EXPECT_EQ(GetWindowText(form), "Orders");

  // Rescaling changes the cell and moves the children with it, so their places in cells stay the
  // same while the pixels change. dfName has no font of its own and takes the 15 points too.
  WndSetItemFont(form, {"Courier", 15}, FontChange::kRescale);
  const SIZE cell = WndGetFormCell(form);
  EXPECT_NE(cell, (SIZE{8, 16}));
  EXPECT_EQ(GetWindowRectInParent(app["dfName"]).topLeft(), (POINT{10 * cell.cx, 3 * cell.cy}));
  EXPECT_EQ(GetWindowRect(app["dfName"]).width(), 20 * cell.cx);
  EXPECT_EQ(WndGetFontDesc(app["dfName"]).points, 15);
}

// The letters' average width is cut, not rounded: the fonts here all lie above a half.
TEST(Creation, ACellIsAsWideAsTheAverageLetterWithoutItsFraction) {
  ItemWindows app(kEveryControl);
  const HWND form = app.Open("frmMain");
  const std::tuple<std::string_view, int, SIZE> cases[] = {
      {"Helv", 10, {7, 16}},
      {"Helv", 18, {13, 28}},
      {"Tms Rmn", 14, {10, 22}},
  };
  for (const auto& [face, points, cell] : cases) {
    WndSetItemFont(form, {std::string(face), points}, FontChange::kRescale);
    EXPECT_EQ(WndGetFormCell(form), cell) << face << " " << points;
    // The cut width carries through to the children: Helv 18 has a cell 13 wide, so dfName starts
    // at 130.
    EXPECT_EQ(GetWindowRectInParent(app["dfName"]).left, 10 * cell.cx) << face << " " << points;
  }
}

TEST(Creation, AFormReachesAsFarAsItsChildrenWithRoomForTheScrollBars) {
  ItemWindows app(R"(
    Form Window: frmMain
      Contents
        Data Field: dfFar
          Left: 1.0"
          Top: 1.0"
          Width: 2.0"
        Data Field: dfBeyond
          Left: 39.0"
          Top: 0.5"
  )");
  const HWND form = app.Open("frmMain");
  const SIZE cell = WndGetFormCell(form);
  const int bottom = GetWindowRectInParent(app["dfFar"]).bottom;
  // The full extent leaves room for two scroll bars in each direction, while the view extent ends
  // with the children.
  const SIZE bars{2 * GetSystemMetrics(SM_CXVSCROLL), 2 * GetSystemMetrics(SM_CYHSCROLL)};
  // Extents are in thousandths of an inch. dfBeyond starts at 39.0", past the limit, so the width
  // stops at 32000. The height comes from dfFar, which lies lower.
  EXPECT_EQ(WndGetFormViewExtent(form), (SIZE{32000, WndPixelsToInches(SIZE{0, bottom}, cell).cy}));
  EXPECT_EQ(WndGetFormExtent(form).cy, WndPixelsToInches(SIZE{0, bottom + bars.cy}, cell).cy);

  WndDestroyItemWindow(app["dfBeyond"]);
  // The extent is worked out anew once dfBeyond is gone. dfFar then reaches furthest, 1.0" + 2.0",
  // which is 3000, or 30 cells.
  WndUpdateFormExtent(form);
  EXPECT_EQ(WndGetFormViewExtent(form).cx, 3000);
  EXPECT_EQ(WndGetFormExtent(form).cx, WndPixelsToInches(SIZE{30 * cell.cx + bars.cx, 0}, cell).cx);
}

TEST(Creation, ADesignFormFollowsItsItems) {
  ItemWindows app(kEveryControl);
  const HWND form = app.Open("frmMain", WindowMode::kDesign);
  app.desktop.Shot("form_design");
  // A design window runs no create actions, and a field that is not editable stays enabled there.
  EXPECT_EQ(app.TakeEvents({VEM_Create}), "");
  EXPECT_TRUE(IsWindowEnabled(app["dfTotal"]));
  EXPECT_EQ(ItemGetHwnd(ItemNamed("&Name")), app["&Name"]);

  // The size is changed in the item, and applying it brings the window and the places of its
  // children into line.
  ItemSetValueFromText(WndGetItem(form), ItemType::kFontSize, "18");
  WndApplyItemFont(form, true);
  EXPECT_EQ(GetWindowRectInParent(app["dfName"]).left, 10 * WndGetFormCell(form).cx);

  ItemSetValueFromText(WndGetItem(form), ItemType::kDisplayStyle, "Etched");
  WndRefresh3dLook(form);
  // The etched look needs a radio button of another class, so the button is looked up again by
  // name after the refresh.
  EXPECT_EQ(GetClassName(app["rbPost"]), "Corvat:KDRadio");

  WndDestroyItemWindow(form);
  // With its window destroyed, an item must not go on holding the handle.
  EXPECT_FALSE(ItemGetHwnd(ItemNamed("dfName")));
}

TEST(Creation, AnEtchedFormIsGreyWithWhiteSunkenFields) {
  ItemWindows app(kEveryControl);
  // Set in the item before the window exists, so the form is created with the etched look and not
  // switched to it.
  ItemSetValueFromText(ItemNamed("frmMain"), ItemType::kDisplayStyle, "Etched");
  const HWND form = app.Open("frmMain");
  app.desktop.Shot("form_etched");

  const RECT field = GetWindowRect(app["dfName"]);
  EXPECT_EQ(app.desktop.ColorAt(ClientToScreen(form, POINT{3, 3})), kRgbLightGray);
  EXPECT_EQ(app.desktop.ColorAt(field.center()), kRgbWhite);
  // Dark above and white below makes the field look sunken. Both rows lie just outside its window,
  // as bottom is exclusive.
  EXPECT_EQ(app.desktop.ColorAt({field.center().x, field.top - 1}), GetSysColor(COLOR_BTNSHADOW));
  EXPECT_EQ(app.desktop.ColorAt({field.center().x, field.bottom}), kRgbWhite);
  EXPECT_EQ(GetClassName(app["rbPost"]), "Corvat:KDRadio");

  WndShowAppWindow(app["dfName"], false);
  app.desktop.Pump();
  // The edge is drawn on the form around the field, so hiding the field must also wipe that edge.
  // The row above turns back to the form's grey once the form has repainted.
  EXPECT_EQ(app.desktop.ColorAt({field.center().x, field.top - 1}), kRgbLightGray);
}

TEST(Creation, ColoursAndFontsFallToTheTypeAndThenToTheForm) {
  ItemWindows app(R"(
    Global Declarations
      Window Defaults
        Data Field
          Background Color: Yellow
          Font Enhancement: Italic
    Form Window: frmMain
      Text Color: Red
      Background Color: Blue
      Font Name: Courier
      Contents
        Data Field: dfPlain
        Data Field: dfOwn
          Background Color: Green
          Font Name: Helv
        Data Field: dfSecret
          Justify: Right
          Format: Invisible
        Check Box: cbPlain
        Pushbutton: pbPlain
  )");
  app.Open("frmMain");
  const COLORREF red = RGB(255, 0, 0), yellow = RGB(255, 255, 0);
  // dfPlain takes red from the form and yellow from the type. dfOwn's own green goes before the
  // type's yellow. An invisible field has its text in its background colour. The check box has no
  // type default and falls to the form's blue, and the push button keeps the system's button
  // colours.
  const std::pair<std::string_view, ColorPair> cases[] = {
      {"dfPlain", {red, yellow}},
      {"dfOwn", {red, RGB(0, 255, 0)}},
      {"dfSecret", {yellow, yellow}},
      {"cbPlain", {red, RGB(0, 0, 255)}},
      {"pbPlain", {GetSysColor(COLOR_BTNTEXT), GetSysColor(COLOR_BTNFACE)}},
  };
  for (const auto& [name, expected] : cases) {
    const ItemColors colors = WndGetItemColors(app[name]);
    EXPECT_EQ((ColorPair{colors.text, colors.back}), expected) << name;
  }
  // The parts of a font fall back one by one: the face comes from the form, the italics from the
  // type.
  EXPECT_EQ(WndGetFontDesc(app["dfPlain"]).face, "Courier");
  EXPECT_EQ(WndGetFontDesc(app["dfPlain"]).style, FONT_EnhItalic);
  EXPECT_EQ(WndGetFontDesc(app["dfOwn"]).face, "Helv");

  // Kept to see what becomes of the font once no window needs it.
  const HFONT inherited = WndGetWindowFont(app["dfPlain"]);
  WndSetItemFont(app["frmMain"], {"Helv"}, FontChange::kRepaint);
  // Both fields now ask for the same face, size and style, so they share one font handle, and the
  // former Courier font has been deleted.
  EXPECT_EQ(WndGetWindowFont(app["dfPlain"]), WndGetWindowFont(app["dfOwn"]));
  EXPECT_FALSE(GetObject(inherited));
}

// The type's defaults are the entries of the Window Defaults: what is set is written there.
TEST(Creation, TypeDefaultsAreReadAndWrittenInTheWindowDefaults) {
  ItemWindows app(R"(
    Global Declarations
      Window Defaults
        Data Field
          Background Color: Yellow
    Form Window: frmMain
      Font Name: Courier
      Contents
        Data Field: dfPlain
          Left: 0.2"
          Top: 1.0"
          Width: 2.0"
          Height: 0.4"
        List Box: lbPlain
  )");
  app.Open("frmMain");
  app.desktop.Pump();
  // The type defaults belong to an outline, which is named here by the slot that the field's
  // window records.
  const OutlineSlot slot = WndData(app["dfPlain"]).slot;
  const COLORREF red = RGB(255, 0, 0), yellow = RGB(255, 255, 0), green = RGB(0, 255, 0);
  // A colour that the entry does not give is reported as COLOR_Default and not as the form's. A
  // form window without an entry reports the system's window colours, and a list box without one
  // has no brush.
  EXPECT_EQ(WndGetTypeDefaultColors(slot, ItemType::kDataField).colors,
            (ColorPair{COLOR_Default, yellow}));
  EXPECT_EQ(WndGetTypeDefaultColors(slot, ItemType::kFormWindow).colors,
            (ColorPair{COLOR_SysWindowText, COLOR_SysWindow}));
  EXPECT_FALSE(WndGetTypeDefaultColors(slot, ItemType::kListBox).brush);

  ASSERT_TRUE(WndSetTypeDefaultColors(slot, ItemType::kDataField, {red, green}, true));
  app.desktop.Pump();
  app.desktop.Shot("type_default_colours");
  EXPECT_EQ(app.desktop.ColorAt(GetWindowRect(app["dfPlain"]).center()), green);
  const auto entryText = [&](ItemType attribute) {
    // The entry is read from the outline itself, with its slot made current for as long as the
    // reading takes. This shows that the setting was written there and not just applied to the
    // windows.
    const OutlineScope outline(slot);
    return ItemValueText(ItemAttributes::DefaultsFor(slot, ItemType::kDataField).item(), attribute);
  };
  EXPECT_EQ(entryText(ItemType::kChildTextColor), "Red");
  EXPECT_EQ(entryText(ItemType::kChildBackgroundColor), "Green");

  // A list box has no entry yet; a line has no background; an unnamed colour cannot be written.
  EXPECT_TRUE(WndSetTypeDefaultColors(slot, ItemType::kListBox, {red, COLOR_Default}, false));
  EXPECT_EQ(WndGetItemColors(app["lbPlain"]).text, red);
  EXPECT_FALSE(WndSetTypeDefaultColors(slot, ItemType::kLine, {red, green}, false));
  EXPECT_FALSE(WndSetTypeDefaultColors(slot, ItemType::kDataField, {RGB(1, 2, 3), green}, false));
  // The refused pair changed nothing: the text is still the red that was set before.
  EXPECT_EQ(WndGetItemColors(app["dfPlain"]).text, red);

  const FontDesc boldItalic{"Helv", 12, FONT_EnhBold | FONT_EnhItalic};
  ASSERT_TRUE(WndSetTypeDefaultFont(slot, ItemType::kDataField, boldItalic, true));
  EXPECT_EQ(entryText(ItemType::kChildFontEnhancement), "Bold-Italic");
  EXPECT_EQ(WndGetTypeDefaultFont(slot, ItemType::kDataField), boldItalic);
  EXPECT_EQ(WndGetFontDesc(app["dfPlain"]), boldItalic);
  // An empty description takes the type's font away, so dfPlain falls back to the form's Courier.
  ASSERT_TRUE(WndSetTypeDefaultFont(slot, ItemType::kDataField, {}, false));
  EXPECT_EQ(WndGetFontDesc(app["dfPlain"]).face, "Courier");
}

TEST(Creation, PairsOfColoursBeyondTheTableShareItsLastEntry) {
  ItemWindows app(kEveryControl);
  app.Open("frmMain");
  // 300 different pairs are more than the table can take, so dfName ends up on the last entry with
  // 299 as its background. The next pair, for dfTotal, overwrites that entry, and dfName then
  // reads 1000 although nobody set it there.
  for (COLORREF back = 0; back < 300; ++back) WndSetItemColors(app["dfName"], {0, back}, false);
  WndSetItemColors(app["dfTotal"], {0, 1000}, false);
  EXPECT_EQ(WndGetItemColors(app["dfName"]).back, 1000);
}

TEST(Creation, FoldsAWindowThatWouldLieOffTheScreen) {
  ItemWindows app(R"(
    Form Window: frmFar
      Left: 10.0"
      Top: 1.0"
      Width: 5.0"
      Height: 2.0"
    Dialog Box: dlgPlain
      Type of Dialog: Modeless
  )");
  const int screen = GetSystemMetrics(SM_CXSCREEN);
  // 10.0" comes to 800 pixels and 5.0" to 400. The folding below is tested only if the right side,
  // at 1200, lies off the screen.
  ASSERT_GT(800 + 400, screen);
  // The left edge is mirrored at the furthest place that still fits, less a margin. On a screen
  // 1024 wide, 2 * 624 - 4 - 800 = 444; on one of 640 the sum is -324, and its absolute value
  // keeps the window at 324.
  EXPECT_EQ(GetWindowRect(app.Open("frmFar")).left, std::abs(2 * (screen - 400) - 4 - 800));
  // In design mode the window stays where the item puts it, even off the screen.
  EXPECT_EQ(GetWindowRect(app.Open("frmFar", WindowMode::kDesign)).left, 800);
  EXPECT_EQ(GetWindowRect(app.Open("dlgPlain")), RECT::At(50, 60, 400, 200));
}

TEST(Creation, KnowsWhetherAWindowLiesInAnOwnedOne) {
  ItemWindows app(R"(
    Form Window: frmMain
      Contents
        Data Field: dfName
    Dialog Box: dlgFind
      Type of Dialog: Modeless
      Contents
        Data Field: dfText
  )");
  const HWND form = app.Open("frmMain");
  app.Open("dlgFind", WindowMode::kRun, form);
  EXPECT_FALSE(WndIsOwnedTopLevel(form));
  EXPECT_FALSE(WndIsOwnedTopLevel(app["dfName"]));
  // The field is not owned itself; it counts because the dialog box around it was opened with the
  // form as its parent.
  EXPECT_TRUE(WndIsOwnedTopLevel(app["dfText"]));
  EXPECT_FALSE(WndIsOwnedTopLevel({}));
}

TEST(Creation, GivesAFormTheFrameAndTheStateThatItAsksFor) {
  ItemWindows app(R"(
    Form Window: frmBare
      System Menu? No
      Resizable? No
    Form Window: frmLarge
      Initial State: Maximized
    MDI Window: mdiSmall
      Initial State: Minimized
  )");
  const HWND bare = app.Open("frmBare");
  // Two pixels are a border of one line above and one below, so there is no caption.
  EXPECT_EQ(GetClientRect(bare).height(), GetWindowRect(bare).height() - 2);
  // Without a system menu the key has nothing to close, so the form must survive it.
  app.desktop.Press("Alt+F4");
  EXPECT_TRUE(IsWindow(bare));
  EXPECT_TRUE(IsZoomed(app.Open("frmLarge")));
  EXPECT_TRUE(IsIconic(app.Open("mdiSmall")));
}

// The tool bar stands before the contents here, so the order of the messages cannot simply follow
// the outline.
constexpr std::string_view kFormWithToolBar = R"(
  Form Window: frmMain
    Accesories Enabled? Yes
    Tool Bar
      Contents
        Pushbutton: pbTool
    Contents
      Data Field: dfName
      Pushbutton: pbOk
        Top: 0.5"
        Left: 0.0"
)";

TEST(Creation, AChildMadeAloneTakesItsPlaceInTheStack) {
  ItemWindows app(kEveryControl);
  for (const WindowMode mode : {WindowMode::kRun, WindowMode::kDesign}) {
    const HWND form = app.Open("frmMain", mode);
    // Child windows come in stacking order. Windows that belong to no item are left out, since
    // just the items' places are compared.
    const auto stack = [&] {
      std::vector<HWND> order = ChildWindows(form);
      std::erase_if(order, [](HWND child) { return !WndIsItemWindow(child); });
      return order;
    };
    const std::vector<HWND> before = stack();
    // At least three are needed for the middle one to have a neighbour on both sides; a new window
    // put at either end of the stack would then be noticed.
    ASSERT_GE(before.size(), 3U);
    const HWND middle = before[before.size() / 2];
    // The item has to be read while the window still exists, as it is what the replacement is made
    // from.
    const HITEM item = WndGetItem(middle);
    WndDestroyItemWindow(middle);
    const HWND replacement = WndCreateItemWindow({}, item, form, mode);
    std::vector<HWND> expected = before;
    std::ranges::replace(expected, middle, replacement);
    EXPECT_EQ(stack(), expected) << (mode == WindowMode::kRun ? "run" : "design");
    // Destroyed before the next mode, so that the names lead to the windows of one form.
    WndDestroyItemWindow(form);
  }
}

TEST(Classes, FramesTakeDoubleClicksAndAPlaceholderProcedureSaysItWasCalled) {
  WindowLayer layer;
  // Windows sends double-click messages just to windows whose class has CS_DBLCLKS.
  EXPECT_EQ(GetClassInfo("Corvat:RealFrame")->style, CS_HREDRAW | CS_VREDRAW | CS_DBLCLKS);

  std::string caption;
  std::string text;
  // The procedure does not return while its box is open, so this is queued first. It notes caption
  // and text, then posts the close that lets the call end with 0.
  layer.desktop.Later([&] {
    const HWND box = GetActiveWindow();
    caption = GetWindowText(box);
    text = layer.desktop.BoxText();
    PostMessage(box, WM_CLOSE);
  });
  EXPECT_EQ(WndProcErrorStub({}, WM_PAINT, 0, 0).number(), 0);
  EXPECT_EQ(caption, "Corvat");
  EXPECT_EQ(text, "hWndProcError called");
}

TEST(LifeCycle, MessagesGoToTheFormThenItsChildrenThenItsToolBar) {
  ItemWindows app(kFormWithToolBar);
  const HWND form = app.Open("frmMain");
  // pbTool comes after the form's contents, and the first field has the focus before the form
  // hears that its creation is complete.
  EXPECT_EQ(app.TakeEvents({VEM_Create, VEM_CreateComplete, VEM_SetFocus}),
            "frmMain:Create dfName:Create pbOk:Create pbTool:Create dfName:SetFocus "
            "frmMain:CreateComplete");
  EXPECT_EQ(WndAppWindowCount(), 1);

  app.desktop.Press("Alt+F4");
  // Closing is announced to the form alone; destruction then runs in the same order as creation.
  EXPECT_EQ(app.TakeEvents({VEM_Close, VEM_Destroy}),
            "frmMain:Close frmMain:Destroy dfName:Destroy pbOk:Destroy pbTool:Destroy");
  EXPECT_FALSE(IsWindow(form));
  EXPECT_EQ(WndAppWindowCount(), 0);
}

TEST(LifeCycle, AnItemKnowsItsWindowOnlyWhileThereIsOneInstance) {
  ItemWindows app(kFormWithToolBar);
  const HITEM item = ItemNamed("frmMain");
  const HWND first = app.Open("frmMain");
  EXPECT_EQ(ItemGetHwnd(item), first);
  app.Open("frmMain");
  EXPECT_EQ(ItemGetInstanceCount(item), 2);
  WndDestroyItemWindow(first);
  EXPECT_EQ(ItemGetInstanceCount(item), 1);
  // The count is back to one, but the item does not regain a handle: opening the second instance
  // ended the link, and destroying the first does not restore it for the one that is left.
  EXPECT_FALSE(ItemGetHwnd(item));
}

TEST(LifeCycle, AFormHiddenByItsCreateActionStaysHidden) {
  ItemWindows app(kFormWithToolBar);
  // The action runs while the form is still being created, so opening it must not show it again
  // afterwards.
  app.On("frmMain", VEM_Create,
         [](const MSG& message) { return WndShowAppWindow(message.hwnd, false); });
  const HWND form = app.Open("frmMain");
  EXPECT_FALSE(IsWindowVisible(form));
  WndShowAppWindow(form, true);
  // A child counts as visible only if its parents are too, so this also shows that dfName was not
  // hidden on its own.
  EXPECT_TRUE(IsWindowVisible(app["dfName"]));
}

// Every message that any item gets in a short session is, in turn, the one whose action does harm.
void HarmAtEachMessage(const std::function<void(ItemWindows&)>& harm) {
  ItemWindows app(kEveryControl);
  const MessageBoxes boxes;
  // Static, so that the hook below can use both without capturing anything.
  static int countdown;
  static std::function<void()> strike;
  // Assigned on each call, since it refers to the app and the harm of this call, which are gone
  // after it returns.
  strike = [&] { harm(app); };
  WndHooks().runtime.runActions = [](const MSG&) -> std::optional<int32_t> {
    // Strikes once per session: the count passes zero a single time and goes on below it. The
    // empty result means that no action gave an answer.
    if (--countdown == 0) strike();
    return std::nullopt;
  };

  // A session that ends with the count still above zero had fewer messages than the turn asks for,
  // so the loop stops. Turns go up by one as far as 64 and then in growing steps, 64 to 66 and 128
  // to 131, which keeps the number of sessions down.
  for (int turn = 1; countdown <= 0; turn += 1 + turn / 64) {
    countdown = turn;
    // A halt is thrown out of the action, and it must end the session but not the test.
    ExcCatch([&] {
      app.Open("frmMain");
      app.desktop.Type("x\t\t ");
      // The form may already be gone at this point, so the combo box is looked up again before the
      // click.
      if (const HWND combo = app["cmbCountry"]) app.desktop.Click(combo);
      app.desktop.Press("Down Enter Alt+F4");
    });
    // Destroying the windows sends messages as well, so the strike can fall here and cut the work
    // short. The count is then spent, and the second call, outside the catch, can finish what is
    // left.
    ExcCatch(WndDestroyAppWindows);
    WndDestroyAppWindows();
    app.desktop.Pump();
    // After each turn no window, instance count or handle may be left over; the number of the turn
    // tells at which message the harm was done.
    ASSERT_EQ(WndAppWindowCount(), 0) << turn;
    ASSERT_EQ(ItemGetInstanceCount(ItemNamed("frmMain")), 0) << turn;
    ASSERT_FALSE(app["frmMain"]) << turn;
  }
  // The loop starts only with a count of zero or less, so the positive rest must be cleared for
  // the next test that uses it.
  countdown = 0;
}

TEST(LifeCycle, AnActionMayDestroyItsFormAtAnyMessage) {
  HarmAtEachMessage([](ItemWindows& app) { WndDestroyItemWindow(app["frmMain"]); });
}

TEST(LifeCycle, AnActionMayHaltAtAnyMessage) {
  // Unlike the destruction above, a throw leaves the code that sent the message without returning
  // to it, so the clean-up is tested from wherever it was.
  HarmAtEachMessage([](ItemWindows&) { ExcThrow(kExitHalt); });
}

TEST(NamedProperties, AreSetInDesignModeAndReadInBoth) {
  ItemWindows app("Form Window: frmMain");
  const HWND design = app.Open("frmMain", WindowMode::kDesign);
  EXPECT_TRUE(WndSetNamedProperty(design, "table", "customer"));
  EXPECT_TRUE(WndSetNamedProperty(design, "key", "id"));
  // Names are compared without regard to case: this replaces the value of "table", and "TABLE"
  // finds it below.
  EXPECT_TRUE(WndSetNamedProperty(design, "Table", "orders"));
  // A value of 252 characters is refused, and the earlier "id" stays, as the live window shows.
  EXPECT_FALSE(WndSetNamedProperty(design, "key", std::string(252, 'x')));

  // A second window of the same item, now running. It reads what was set through the design window
  // but cannot change it.
  const HWND live = app.Open("frmMain");
  EXPECT_FALSE(WndSetNamedProperty(live, "key", "name"));
  EXPECT_EQ(WndGetNamedProperty(live, "TABLE"), "orders");
  EXPECT_EQ(WndGetNamedProperty(live, "key"), "id");
  // The beginning of a name is not enough to find a property.
  EXPECT_EQ(WndGetNamedProperty(live, "tab"), std::nullopt);
}

}  // namespace
}  // namespace parlotte
