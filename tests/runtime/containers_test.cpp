// Forms that scroll, tool bars, and MDI windows.
#include <gtest/gtest.h>

#include "harness/appfile/text_outline_fixture.h"
#include "harness/runtime/item_windows.h"
#include "outline/item_text.h"
#include "windows/destruction.h"
#include "windows/form/scrolling.h"
#include "windows/frames.h"
#include "windows/identity.h"
#include "windows/inquiry.h"
#include "windows/item_state.h"

namespace parlotte {
namespace {

// True if either bar is present, as a style with one of the two bits set is not zero.
bool HasScrollBars(HWND form) { return GetWindowStyle(form) & (WS_HSCROLL | WS_VSCROLL); }

TEST(Scrolling, AFormScrollsOnlyWhileItsContentsDoNotFit) {
  ItemWindows app(R"(
    Form Window: frmMain
      Left: 0.0"
      Top: 0.0"
      Width: 3.0"
      Height: 2.0"
      Contents
        Data Field: dfNear
        Data Field: dfFar
          Left: 4.0"
          Top: 3.0"
  )");
  const HWND form = app.Open("frmMain");
  // A child's place is taken in the form's client area, so it already reflects scrolling. The
  // whole rectangle must fit; a field that is partly cut off does not count as shown.
  const auto shows = [&](std::string_view name) {
    return GetClientRect(form).Contains(GetWindowRectInParent(app[name]));
  };
  EXPECT_TRUE(HasScrollBars(form));
  EXPECT_FALSE(shows("dfFar"));

  // Tab gives dfFar the focus, and the form scrolls to bring it into view, which pushes dfNear
  // out.
  app.desktop.Press("Tab");
  app.desktop.Shot("form_scrolled");
  EXPECT_TRUE(shows("dfFar"));
  EXPECT_FALSE(shows("dfNear"));

  // At 80 pixels to the inch across and 96 down, dfFar starts at 320, 288, so this size has room
  // for it. The scroll offset must return to zero together with the bars, or dfNear would stay out
  // of reach.
  MoveWindow(form, 0, 0, 500, 420);
  EXPECT_FALSE(HasScrollBars(form));
  EXPECT_EQ(WndGetScrollOffset(form), POINT{});
  EXPECT_TRUE(shows("dfNear") && shows("dfFar"));

  MoveWindow(form, 0, 0, 240, 200);
  EXPECT_TRUE(HasScrollBars(form));
  // Hidden children do not count towards the contents, so the bars go although the form is still
  // small.
  WndShowAppWindow(app["dfFar"], false);
  EXPECT_FALSE(HasScrollBars(form));
  EXPECT_TRUE(HasScrollBars(app.Open("frmMain", WindowMode::kDesign)));
}

// In "Check && &Save" the doubled sign stands for a plain ampersand, so the mnemonic is S. The
// bar's 0.5" comes to 48 pixels when it lies along the top or bottom and 40 when it stands at a
// side.
constexpr std::string_view kFramedForm = R"(
  Form Window: frmMain
    Title: Orders
    Accesories Enabled? Yes
    Width: 5.0"
    Height: 3.0"
    Tool Bar
      Size: 0.5"
      Display Style? Etched
      Contents
        Pushbutton: pbSave
          Title: Check && &Save
        Option Button: obBold
          Title: &Bold
          Button Style: Check
          Left: 2.0"
          Top: 0.0"
    Contents
      Data Field: dfName
)";

TEST(ToolBars, DockAlongAnySideOfTheForm) {
  ItemWindows app(kFramedForm);
  const HWND form = app.Open("frmMain");
  app.desktop.Shot("form_accessories");
  const HWND frame = WndOuterWindow(form);
  const HWND toolBar = WndGetToolBar(form);
  EXPECT_EQ(GetWindowText(frame), "Orders");
  // The button's window lies in the tool bar, but its parent in the sense of the items is the
  // form.
  EXPECT_EQ(WndGetParentWindow(app["pbSave"]), form);

  // What is left for the form and the tool bar: the frame's client area without the strip for the
  // status bar at the bottom, a menu's height and one line.
  const SIZE room{GetClientRect(frame).width(),
                  GetClientRect(frame).height() - GetSystemMetrics(SM_CYMENU) - 1};
  const std::pair<std::string_view, RECT> cases[] = {
      {"Top", {0, 48, room.cx, room.cy}},
      {"Bottom", {0, 0, room.cx, room.cy - 48}},
      {"Left", {40, 0, room.cx, room.cy}},
      {"Right", {0, 0, room.cx - 40, room.cy}},
  };
  for (const auto& [side, expected] : cases) {
    // The side is changed in the outline item, and the windows follow when the accessories are
    // laid out again.
    ItemSetValueFromText(WndGetItem(toolBar), ItemType::kToolBarLocation, side);
    WndShowAccessories(frame);
    // The form's window reaches one pixel past its room on each side, so it is shrunk by one
    // before comparing.
    EXPECT_EQ(GetWindowRectInParent(form).Inflated(-1, -1), expected) << side;
  }
}

TEST(ToolBars, TheFormMakesRoomForOneThatIsSized) {
  ItemWindows app(kFramedForm);
  const HWND form = app.Open("frmMain");
  // Both rectangles are taken before the move. The bar grows down by 30, so the form's top must
  // drop by 30 while its other sides stay.
  RECT expected = GetWindowRectInParent(form);
  RECT bar = GetWindowRectInParent(WndGetToolBar(form));
  bar.bottom += 30;
  expected.top += 30;
  MoveWindow(WndGetToolBar(form), bar);
  EXPECT_EQ(GetWindowRectInParent(form), expected);
}

constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kWhite = RGB(255, 255, 255);

// The pixel just outside a rectangle, halfway along the side that `outward` points to.
POINT JustOutside(const RECT& rect, POINT outward) {
  // The high end of a rectangle is exclusive and already lies outside, while the low end needs one
  // step back. From 10 to 50 this gives 9 for a step of -1, 50 for 1 and 30, the middle, for 0.
  const auto along = [](int step, int low, int high) {
    return step < 0 ? low - 1 : step > 0 ? high : (low + high) / 2;
  };
  return {along(outward.x, rect.left, rect.right), along(outward.y, rect.top, rect.bottom)};
}

// An etched tool bar draws a black and a white line along the form, lit from the top left.
TEST(ToolBars, ShowBothLinesOfTheirEtchedEdge) {
  ItemWindows app(kFramedForm);
  const HWND form = app.Open("frmMain");
  const HWND frame = WndOuterWindow(form);
  struct Case {
    std::string_view side;
    POINT outward;
    COLORREF nearer, further;
  };
  const Case cases[] = {{"Top", {0, -1}, kWhite, kBlack},
                        {"Left", {-1, 0}, kWhite, kBlack},
                        {"Bottom", {0, 1}, kBlack, kWhite},
                        {"Right", {1, 0}, kBlack, kWhite}};
  for (const auto& [side, outward, nearer, further] : cases) {
    ItemSetValueFromText(WndGetItem(WndGetToolBar(form)), ItemType::kToolBarLocation, side);
    WndShowAccessories(frame);
    const RECT client = ClientToScreen(form, GetClientRect(form));
    const POINT edge = JustOutside(client, outward);
    EXPECT_EQ(app.desktop.ColorAt(edge), nearer) << side;
    // One more step in the same direction reaches the second line of the edge.
    EXPECT_EQ(app.desktop.ColorAt(edge + outward), further) << side;
  }
}

// Ends right after the question for the location, so that a side can be appended as its answer.
constexpr std::string_view kEtchedToolBarAlong = R"(
  Form Window: frmMain
    Accesories Enabled? Yes
    Tool Bar
      Display Style? Etched
      Location? )";

// A tool bar along the side or the bottom reaches over the status bar's top lines with its border.
TEST(ToolBars, LeaveTheEdgeOfTheStatusBarWhole) {
  for (std::string_view side : {"Left", "Bottom"}) {
    ItemWindows app(std::string(kEtchedToolBarAlong) + std::string(side));
    const HWND frame = WndOuterWindow(app.Open("frmMain"));
    const RECT toolBar = GetWindowRect(WndGetToolBar(frame));
    // Halfway along the tool bar, on the topmost row of the status bar, where the two lines of the
    // border must show one below the other.
    const POINT top{(toolBar.left + toolBar.right) / 2,
                    GetWindowRect(GetDlgItem(frame, kStatusBarId)).top};
    EXPECT_EQ(app.desktop.ColorAt(top), kBlack) << side;
    EXPECT_EQ(app.desktop.ColorAt(top + POINT{0, 1}), kWhite) << side;
  }
}

TEST(ToolBars, TheirButtonsLeaveTheFocusOnTheForm) {
  ItemWindows app(kFramedForm);
  app.Open("frmMain");
  app.desktop.Click(app["pbSave"]);
  app.desktop.Press("Alt+S Alt+B");
  // One mouse click and two mnemonics make three clicks. The keys work although the focus stays in
  // dfName.
  EXPECT_EQ(app.TakeEvents({VEM_Click}), "pbSave:Click pbSave:Click obBold:Click");
  EXPECT_EQ(GetFocus(), app["dfName"]);
}

TEST(Inquiries, AnswerOnlyThroughARecord) {
  ItemWindows app(kFramedForm);
  const HWND form = app.Open("frmMain");
  char name[] = "dfName";
  // The same buffer carries the question and the answer: first it holds the name to look for, then
  // it receives the form's own. A capacity of 4 leaves three letters and the terminator, so
  // "frmMain" becomes "frm".
  InquiryRecord record{.text = name, .capacity = 4};
  EXPECT_TRUE(SendMessage(form, kMsgInquire, Raw(Inquiry::kChildNamed), &record));
  EXPECT_EQ(record.child, app["dfName"]);
  EXPECT_TRUE(SendMessage(form, kMsgInquire, Raw(Inquiry::kName), &record));
  EXPECT_STREQ(name, "frm");
  // A number that is not the address of a record gets FALSE as its answer.
  EXPECT_FALSE(SendMessage(form, kMsgInquire, Raw(Inquiry::kTypeFlag), 0x12345678));
}

// frmFirst comes with the MDI window, while frmSecond and the dialog box have to be opened by the
// tests.
constexpr std::string_view kMdi = R"(
  MDI Window: mdiMain
    Title: Office
    Accesories Enabled? Yes
    Tool Bar
      Contents
        Pushbutton: pbNew
    Contents
      Form Window: frmFirst
        Title: First
        Contents
          Data Field: dfA
          Data Field: dfB
            Left: 0.0"
            Top: 0.5"
      Form Window: frmSecond
        Title: Second
        Accesories Enabled? Yes
        Automatically Created at Runtime? No
        Contents
          Data Field: dfC
  Dialog Box: dlgHelper
    Type of Dialog: Modeless
)";

TEST(MdiWindows, MakeTheirChildrenAndKeepTheFocusOfEach) {
  ItemWindows app(kMdi);
  const HWND mdi = app.Open("mdiMain");
  // Each form is followed by its own fields, and the MDI window's tool bar button comes last.
  EXPECT_EQ(app.TakeEvents({VEM_Create}),
            "mdiMain:Create frmFirst:Create dfA:Create dfB:Create pbNew:Create");
  EXPECT_EQ(GetFocus(), app["dfA"]);
  // Moves to dfB, so that the later check tells a remembered focus from a fresh start at the first
  // field.
  app.desktop.Press("Tab");

  const HWND second = app.Open("frmSecond", WindowMode::kRun, mdi);
  app.desktop.Shot("mdi");
  // frmSecond has accessories, so the active MDI child is the frame around it and not the form.
  EXPECT_EQ(WndGetActiveMdiChild(mdi), WndOuterWindow(second));
  EXPECT_EQ(WndFindMdiFrame(app["dfC"]), mdi);
  EXPECT_EQ(GetFocus(), app["dfC"]);
  // Children of an MDI window are not counted as windows of the application.
  EXPECT_EQ(WndAppWindowCount(), 1);

  SendMessage(second, WM_SYSCOMMAND, SC_CLOSE);
  EXPECT_FALSE(IsWindow(second));
  EXPECT_EQ(GetFocus(), app["dfB"]);

  // Empties the record, so that the next reading starts with the destruction. There the tool bar's
  // button comes before the child forms, unlike at creation.
  app.TakeEvents({});
  WndDestroyItemWindow(mdi);
  EXPECT_EQ(app.TakeEvents({VEM_Destroy}),
            "mdiMain:Destroy pbNew:Destroy frmFirst:Destroy dfA:Destroy dfB:Destroy");
}

TEST(MdiWindows, ARestoredChildHasItsFocusAgain) {
  ItemWindows app(kMdi);
  const HWND mdi = app.Open("mdiMain");
  app.desktop.Press("Tab");
  const auto expectComesBack = [&](HWND child, HWND field) {
    SendMessage(child, WM_SYSCOMMAND, SC_MINIMIZE);
    // The field has to lose the focus first, or finding it there after the restore would prove
    // nothing.
    EXPECT_NE(GetFocus(), field);
    SendMessage(child, WM_SYSCOMMAND, SC_RESTORE);
    EXPECT_EQ(GetFocus(), field);
  };
  expectComesBack(app["frmFirst"], app["dfB"]);
  // The same must hold for a form inside a frame, where the command is sent to the form itself.
  const HWND framed = app.Open("frmSecond", WindowMode::kRun, mdi);
  expectComesBack(framed, app["dfC"]);
}

TEST(MdiWindows, AChildsDialogBoxGoesAndComesBackWithIt) {
  ItemWindows app(kMdi);
  app.Open("mdiMain");
  const HWND child = app["frmFirst"];
  // Opened with frmFirst as its parent, the dialog box shares its fate: hidden while it is
  // minimized, shown again when it is restored, and destroyed along with it.
  const HWND dialog = app.Open("dlgHelper", WindowMode::kRun, child);
  EXPECT_EQ(WndGetAppParent(dialog), child);

  ShowWindow(child, SW_MINIMIZE);
  app.desktop.Pump();
  app.desktop.Shot("mdi_minimized");
  EXPECT_FALSE(IsWindowVisible(dialog));
  ShowWindow(child, SW_RESTORE);
  EXPECT_TRUE(IsWindowVisible(dialog));
  WndDestroyItemWindow(child);
  EXPECT_FALSE(IsWindow(dialog));
}

}  // namespace
}  // namespace parlotte
