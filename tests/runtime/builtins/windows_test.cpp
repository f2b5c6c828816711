// The built-ins that work on a form and its items.
#include <gtest/gtest.h>

#include "builtins/dispatch.h"
#include "harness/runtime/windowed_app.h"
#include "platform/controls/edit.h"
#include "platform/kernel/files.h"
#include "windows/colors.h"
#include "windows/item_text.h"

namespace parlotte {
namespace {

// The handlers leave traces that the tests read back. VEM_User appends the receiver's word to
// sLog, so the order of delivery shows, and the form answers with wParam + lParam. VEM_Timer adds
// wParam to nA, so ticks can be counted. NameOf turns a window handle into text that can be
// compared. The MDI window is not created at start, so a test has to create it, and frmShy hides
// itself while it is being created.
constexpr std::string_view kProgram = R"(
    Variables
      Number: nX
      Number: nY
      Number: nA
      Number: nB
      Number: nSizes[*]
      String: sText
      String: sLog
      String: sNames[*]
      Window Handle: hWnd
    Internal Functions
      Function: NameOf
        Returns
          String:
        Parameters
          Window Handle: hWndNamed
        Actions
          Call VexGetItemName(hWndNamed, sText)
          Return sText
    Form Window: frm
      Title: Orders
      Accesories Enabled? Yes
      Left: 1.0"
      Top: 0.5"
      Width: 5.0"
      Height: 3.5"
      Named Menus
        Menu: mnuContext
          Menu Item: &First
            Menu Actions
              Set sLog = 'chosen'
      Tool Bar
        Contents
          Pushbutton: pbTool
            Message Actions
              On VEM_User
                Set sLog = sLog || 'tool'
      Message Actions
        On VEM_User
          Set sLog = sLog || 'form '
          Return wParam + lParam
        On VEM_Timer
          Set nA = nA + wParam
      Contents
        Background Text: Name
        Data Field: dfName
          Maximum Data Length: 10
          Left: 1.5"
          Top: 0.0"
          Message Actions
            On VEM_User
              Set sLog = sLog || 'name '
        Pushbutton: pbOk
          Left: 0.0"
          Top: 0.5"
        Data Field: dfAmount
          Data Type: Number
          Left: 1.5"
          Top: 0.5"
        Data Field: dfDate
          Data Type: Date/Time
          Left: 1.5"
          Top: 1.0"
        Check Box: cbPaid
          Left: 0.0"
          Top: 1.0"
        Horizontal Scroll Bar: sbLevel
          Left: 0.0"
          Top: 1.5"
        Combo Box: cmbCity
          Left: 1.5"
          Top: 1.5"
    MDI Window: mdi
      Automatically Created at Runtime? No
      Contents
        Form Window: frmFirst
          Accesories Enabled? Yes
        Form Window: frmSecond
          Accesories Enabled? Yes
    Form Window: frmShy
      Message Actions
        On VEM_Create
          Call VexHideWindow(hWndForm)
)";

// Googletest builds a new fixture for each test, so variables, focus, colours and window states
// start again from kProgram and no test depends on what another one left behind.
class WindowBuiltins : public testing::Test {
 protected:
  // A fatal failure in SetUp skips the test body, so no expectation runs against a program that
  // did not start; its errors become the failure text.
  void SetUp() override { ASSERT_TRUE(app.Run()) << app.errors(); }

  WindowedApp app{kProgram};
};

TEST_F(WindowBuiltins, ShowAndEnable) {
  // The entries run in order on one running program, and one without a second text is just carried
  // out. VexShowWindow answers whether the window was visible before: 0 for the hidden frmShy,
  // then 1 when it is called again. Disabling pbOk right after it was given the focus leaves the
  // focus on dfName, and VexSetFocus on cmbCity then answers with that former holder. pbOk can be
  // the default button, while dfName is refused.
  app.ExpectValues({
      {"VexGetWindowState(hWndNULL) = Window_Invalid", "1"},
      {"VexGetWindowState(frmShy) = Window_NotVisible", "1"},
      {"VexShowWindow(frmShy)", "0"},
      {"VexShowWindow(frmShy)", "1"},
      {"VexGetWindowState(frmShy) = Window_Normal", "1"},
      {"VexHideWindowAndLabel(frm.dfName)", "1"},
      {"VexIsWindowVisible(frm.dfName)", "0"},
      {"VexSetFocus(frm.dfName)", "0"},
      {"VexShowWindowAndLabel(frm.dfName)", "0"},
      {"Call VexSetFocus(frm.pbOk)"},
      {"VexDisableWindow(frm.pbOk)", "1"},
      {"VexIsWindowEnabled(frm.pbOk)", "0"},
      {"NameOf(VexGetFocus())", "dfName"},
      {"NameOf(VexSetFocus(frm.cmbCity))", "dfName"},
      {"NameOf(VexGetFocus())", "cmbCity"},
      {"VexEnableWindow(frm.pbOk) AND VexSetDefButton(frm.pbOk)", "1"},
      {"NameOf(VexGetDefButton(frm))", "pbOk"},
      {"VexSetDefButton(frm.dfName)", "0"},
  });
}

// Every fourth pixel each way, the last edges included, ends green; the rest is left as it was.
TEST_F(WindowBuiltins, FlashCoversTheClientAreaWithDots) {
  app.ExpectValues({{"VexFlashWindow(hWndNULL, TRUE)", "0"}});
  const HWND form = app["frm"];
  const RECT client = GetClientRect(form);
  // Dots lie at multiples of four, and integer division cuts down to the last one inside. A client
  // width of 399 has 398 as its last column, and 398 / 4 * 4 = 396.
  const POINT lastDot{(client.right - 1) / 4 * 4, (client.bottom - 1) / 4 * 4};
  // Read before the flash, so that the last check can show that the green came from the flash and
  // was not there already.
  const COLORREF before = app.desktop.ColorAt(ClientToScreen(form, lastDot));
  app.Evaluate("VexFlashWindow(frm, TRUE)");
  app.desktop.Shot("flash_window");
  const COLORREF green = RGB(0, 255, 0);
  for (const POINT dot : {POINT{0, 0}, POINT{4, 8}, POINT{40, 0}, lastDot}) {
    EXPECT_EQ(app.desktop.ColorAt(ClientToScreen(form, dot)), green) << dot.x << "," << dot.y;
  }
  // These points lie beside a dot, one row above the next row of dots, and halfway between the
  // last two dots of the bottom row.
  for (const POINT between : {POINT{1, 0}, POINT{0, 3}, POINT{lastDot.x - 2, lastDot.y}}) {
    EXPECT_NE(app.desktop.ColorAt(ClientToScreen(form, between)), green) << between.x;
  }
  EXPECT_NE(before, green);
}

TEST_F(WindowBuiltins, PlaceInFormUnits) {
  // VexMoveWindow shifts by a distance: dfName starts at 1.5, 0.0, so 0.5 and 1 bring it to 2, 1.
  // The size 4 by 3 reads back as 4 * 10 + 3 = 43. With hWndNULL the size is that of the screen,
  // and nX keeps its width for the next entry, which turns it back into pixels. The screen's place
  // cannot be set.
  app.ExpectValues({
      {"VexMoveWindow(frm.dfName, 0.5, 1) AND VexGetWindowLoc(frm.dfName, nX, nY)", "1"},
      {"nX", "2"},
      {"nY", "1"},
      {"VexSetWindowSize(frm, 4, 3) AND VexGetWindowSize(frm, nX, nY)", "1"},
      {"nX * 10 + nY", "43"},
      {"VexFormUnitsToPixels(frm, VexPixelsToFormUnits(frm, 123, TRUE), TRUE)", "123"},
      {"VexGetWindowSize(hWndNULL, nX, nY)", "1"},
      {"VexFormUnitsToPixels(hWndNULL, nX, FALSE)",
       std::to_string(HeadlessHost::kDefaultScreen.cx)},
      {"VexSetWindowLoc(hWndNULL, 1, 1)", "0"},
      {"VexCenterWindow(frm)", "1"},
  });
  // The form has accessories, so its outer window is the frame around it. Centring has to move
  // that frame, hence the parent is measured and not the form itself.
  const RECT frame = GetWindowRect(GetParent(app["frm"]));
  EXPECT_EQ(frame, GetWindowRect(GetDesktopWindow()).Centered(frame.size()));
}

TEST_F(WindowBuiltins, ReadAndSetTexts) {
  // dfName holds at most 10 characters, so it keeps 'abcdefghij' while sText still has all 13. The
  // limits given to the reading calls count characters: 3 gives "Ord" and 4 gives "Read", and 0
  // leaves sText as it was. The OR yields 0 only if both property calls fail on the running form.
  // VexAppFind finds the title Orders by 'orders', so case does not matter there.
  app.ExpectValues({
      {"Set sText = 'abcdefghijklm'"},
      {"VexSetWindowText(frm.dfName, sText)", "1"},
      {"frm.dfName || ' ' || sText", "abcdefghij abcdefghijklm"},
      {"VexGetWindowText(frm, sText, 0)", "0"},
      {"sText", "abcdefghijklm"},
      {"VexGetWindowText(frm, sText, 3)", "3"},
      {"sText", "Ord"},
      {"VexSetWindowLabelText(frm.dfName, 'Client')", "1"},
      {"VexGetWindowLabelText(frm.dfName, sText, 99)", "6"},
      {"VexGetItemName(frm.pbOk, sText)", "1"},
      {"sText", "pbOk"},
      {"VexStatusSetText(frm, 'Ready')", "1"},
      {"VexStatusGetText(frm, sText, 4)", "4"},
      {"sText", "Read"},
      {"VexTBarSetVisible(frm, FALSE) AND NOT VexIsWindowVisible(frm.pbTool)", "1"},
      {"VexWindowSetProperty(frm, 'a', 'b') OR VexWindowGetProperty(frm, 'a', sText)", "0"},
      {"VexAppFind('orders', FALSE) != hWndNULL", "1"},
  });
}

TEST_F(WindowBuiltins, WalkTheHierarchy) {
  // The first push button of the form is pbOk, although pbTool comes earlier in the outline: a
  // tool bar's buttons are reached through the tool bar, yet their parent is given as frm. A
  // search that finds no further child yields 0. In the MDI window frmSecond comes before
  // frmFirst, the reverse of the outline. Tiling with TRUE puts frmFirst at the top, right of the
  // left edge, so the two stand side by side.
  app.ExpectValues({
      {"VexGetType(frm.cbPaid) = TYPE_CheckBox", "1"},
      {"NameOf(VexGetFirstChild(frm, TYPE_PushButton))", "pbOk"},
      {"NameOf(VexGetNextChild(frm.dfName, TYPE_DataField))", "dfAmount"},
      {"VexGetNextChild(frm.dfDate, TYPE_DataField)", "0"},
      {"VexGetFirstChild(frm.dfName, TYPE_Any)", "0"},
      {"NameOf(VexGetFirstChild(VexGetFirstChild(frm, TYPE_FormToolBar), TYPE_Any))", "pbTool"},
      {"NameOf(VexParentWindow(frm.pbTool))", "frm"},
      {"Set hWnd = VexGetFirstChild(VexCreateWindow(mdi, hWndNULL), TYPE_FormWindow)"},
      {"NameOf(hWnd) || ' ' || NameOf(VexParentWindow(hWnd))", "frmSecond mdi"},
      {"NameOf(VexGetNextChild(hWnd, TYPE_FormWindow))", "frmFirst"},
      {"VexMDITile(mdi, TRUE) AND NOT VexMDICascade(frm)", "1"},
      {"Call VexGetWindowLoc(mdi.frmFirst, nX, nY)"},
      {"nX > 0 AND nY = 0", "1"},
  });
}

TEST_F(WindowBuiltins, SendMessagesAndSetTimers) {
  // The first send gives 2 + -7 = -5 and logs 'form '. The send to the children reaches dfName and
  // also pbTool in the tool bar. The posted message still waits in the queue when sLog is read, so
  // it adds nothing yet.
  app.ExpectValues({
      {"VexSendMsg(frm, VEM_User, 2, -7)", "-5"},
      {"VexSendMsgToChildren(frm, VEM_User, 0, 0)", "1"},
      {"VexPostMsg(frm, VEM_User, 0, 0) AND NOT VexPostMsg(hWndNULL, VEM_User, 0, 0)", "1"},
      {"sLog", "form name tool"},
      {"VexTimerSet(frm, 3, 100)", "1"},
  });
  // In 250 milliseconds a timer of 100 fires twice, and each tick adds its number: 3 + 3 = 6. The
  // posted VEM_User arrives in the same span, and since 'tool' ends without a blank the log reads
  // 'toolform '.
  app.desktop.PassTime(250);
  app.ExpectValues({{"sLog", "form name toolform "}, {"nA", "6"}, {"VexTimerKill(frm, 3)", "1"}});
  // As much time again without a tick shows that the timer is really gone.
  app.desktop.PassTime(250);
  app.ExpectValues({{"nA", "6"}});
}

// Older compiled code calls these by number; no name in the catalogue leads to them.
TEST(NumberedBuiltins, AnswerOlderCode) {
  // The form logs the wParam of one message, and for 891 its lParam too, so the log tells which
  // messages the numbered calls sent and in what order.
  WindowedApp app(R"(
    Variables
      String: sLog
    Form Window: frm
      Contents
        Child Table: tbl
          Contents
            Column: col
      Message Actions
        On 0x0111
          Set sLog = sLog || VexNumberToStrX(wParam, 0) || ' '
          If wParam = 891
            Set sLog = sLog || VexNumberToStrX(lParam, 0) || ' '
        On 0x0011
          Set sLog = sLog || 'asked '
          Return FALSE
  )");
  ASSERT_TRUE(app.Run()) << app.errors();
  const auto call = [](uint16_t number, std::vector<Value> arguments) {
    return FindBuiltinEntry(number)(arguments).integer();
  };
  // The numbered entries take a window as a plain integer, so the handle is passed as its raw
  // value.
  const Value form(int64_t{Raw(app["frm"])});
  EXPECT_EQ(call(222, {form}), 0);  // The form writes no number.
  EXPECT_EQ(call(223, {form, Value(int64_t{70000})}), 1);
  EXPECT_EQ(call(223, {Value(int64_t{0}), Value(int64_t{5})}), 1);
  EXPECT_EQ(call(100, {Value(int64_t{0}), Value(int64_t{0})}), 0);
  // Call 222 logged 890, and call 223 logged 891 with its number, written with a thousands comma.
  // The calls with window 0 left no entry for 223, while 100 brought 'asked', whose FALSE is the 0
  // it returned.
  EXPECT_EQ(app.Evaluate("sLog"), "890 891 70,000 asked ");

  EXPECT_EQ(call(199, {Value(int64_t{0xFFFF})}), 0xFFFF);
  EXPECT_EQ(call(106, {Value(StringRef("C:\\count.log")), Value(int64_t{0xFFFF})}), 1);
  EXPECT_EQ(call(106, {Value(StringRef("C:\\count.log")), Value(int64_t{12})}), 1);
  // The file holds "-1" followed by "12". 0xFFFF is written as a signed 16-bit number, which is
  // -1, and the second call appends without a separator.
  EXPECT_EQ(ConstBytes(*ReadFile("C:\\count.log")).Chars(), "-112");

  // A table has nothing to dump, so the box of its cache is empty.
  std::vector<std::string> boxes;
  // A box keeps the built-in from returning, so this has to be queued before the call and run
  // while the box is open. Enter closes the box and lets the call go on.
  const auto readBox = [&] {
    boxes.push_back(GetWindowText(GetActiveWindow()) + ": " + app.desktop.BoxText());
    app.desktop.Press("Enter");
  };
  const Value table(int64_t{Raw(app["tbl"])});
  app.desktop.Later(readBox);
  EXPECT_EQ(call(81, {table, Value(int64_t{1})}), 1);
  app.desktop.Later(readBox);
  EXPECT_EQ(call(81, {table, Value(int64_t{0})}), 1);
  // A form is not a table: the answer is 0 and no box appears, which is why the list below has two
  // entries and not three.
  EXPECT_EQ(call(81, {form, Value(int64_t{0})}), 0);
  EXPECT_EQ(boxes, (std::vector<std::string>{"TblMsgDebug: bad option", "TblMsgDebug cache: "}));
}

TEST_F(WindowBuiltins, WorkScrollBars) {
  // A range whose minimum exceeds its maximum is refused. Positions are held to -5 through 20, so
  // 21 fails and the position stays at -3.
  app.ExpectValues({
      {"VexScrollSetRange(frm.sbLevel, 5, 4, 1, 1)", "0"},
      {"VexScrollSetRange(frm.sbLevel, -5, 20, 2, 7)", "1"},
      {"VexScrollSetPos(frm.sbLevel, -3) AND NOT VexScrollSetPos(frm.sbLevel, 21)", "1"},
      {"VexScrollGetPos(frm.sbLevel, nX) AND nX = -3", "1"},
      {"VexScrollGetRange(frm.sbLevel, nX, nY, nA, nB)", "1"},
      {"nX = -5 AND nY = 20 AND nA = 2 AND nB = 7", "1"},
  });
}

TEST_F(WindowBuiltins, JudgeTheTextOfAField) {
  const struct {
    std::string_view text, number, integer, decimal, null;
  } cases[] = {
      {"12", "1", "1", "1", "0"},  {"12.5", "1", "0", "1", "0"}, {"1.234", "1", "0", "0", "0"},
      {"abc", "0", "0", "0", "0"}, {"  ", "0", "0", "0", "0"},   {"", "0", "0", "0", "1"},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.text);
    // The text goes straight into the window, so that malformed input such as 'abc' is there to be
    // judged. With two decimals allowed, 12.5 passes as a decimal and 1.234 does not. Two blanks
    // are neither a number nor null, whereas an empty field is null.
    SetWindowText(app["dfAmount"], test.text);
    app.ExpectValues({{"VexIsValidNumber(frm.dfAmount)", test.number},
                      {"VexIsValidInteger(frm.dfAmount)", test.integer},
                      {"VexIsValidDecimal(frm.dfAmount, 5, 2)", test.decimal},
                      {"VexIsNull(frm.dfAmount)", test.null}});
  }
  // Dates are checked against the calendar: 1994 has no 30 February. A check box counts as Boolean
  // although the outline gives it no data type, and a push button has none.
  app.ExpectValues({
      {"VexSetWindowText(frm.dfDate, '1994-02-28') AND VexIsValidDateTime(frm.dfDate)", "1"},
      {"VexSetWindowText(frm.dfDate, '1994-02-30') AND VexIsValidDateTime(frm.dfDate)", "0"},
      {"VexGetDataType(frm.dfDate) = DT_DateTime AND VexGetDataType(frm.cbPaid) = DT_Boolean", "1"},
      {"VexGetDataType(frm.pbOk)", "0"},
  });
}

TEST_F(WindowBuiltins, ValidateWhatWasTyped) {
  app.desktop.Click(app["dfAmount"]);
  app.desktop.Type("abc");
  // The message goes to the field with the focus, hence the click before the typing. The box is
  // recorded for TakeBoxes here and not shown on the screen.
  EXPECT_EQ(app.Evaluate("VexSendValidateMsg() = VALIDATE_Cancel"), "1");
  EXPECT_EQ(app.TakeBoxes(), "Invalid number value: abc");
  // Typing has set the edit flag. Once it is cleared, Enter, acting as Tab, moves on to dfDate
  // even though the field still reads 'abc'.
  app.ExpectValues({
      {"VexQueryFieldEdit(frm.dfAmount)", "1"},
      {"Call VexSetFieldEdit(frm.dfAmount, FALSE)"},
      {"Call VexMapEnterToTab(TRUE)"},
  });
  app.desktop.Press("Enter");
  app.ExpectValues({{"NameOf(VexGetFocus())", "dfDate"}});
}

TEST_F(WindowBuiltins, ClearAndLimitFields) {
  // A field without a limit reports -1, and a limit of 100000 is lowered to 32766. A limit shorter
  // than the present text cuts it, 'abcdef' to 'abc', without marking the field as edited.
  app.ExpectValues({
      {"Set frm.cbPaid = TRUE"},
      {"VexIsButtonChecked(frm.cbPaid) AND VexClearField(frm.cbPaid) AND NOT frm.cbPaid", "1"},
      {"VexClearField(frm)", "0"},
      {"VexGetMaxDataLength(frm.dfAmount)", "-1"},
      {"Call VexSetMaxDataLength(frm.dfName, 100000)"},
      {"VexGetMaxDataLength(frm.dfName)", "32766"},
      {"Set frm.dfName = 'abcdef'"},
      {"VexSetMaxDataLength(frm.dfName, 3) AND NOT VexQueryFieldEdit(frm.dfName)", "1"},
      {"frm.dfName", "abc"},
      {"VexClearField(frm.dfName)", "1"},
  });
  app.desktop.Click(app["dfName"]);
  // The limit of 3 holds for typing as well, so the fourth letter is dropped.
  app.desktop.Type("wxyz");
  EXPECT_EQ(WndGetItemText(app["dfName"]), "wxy");
}

TEST_F(WindowBuiltins, SetColorsAndFonts) {
  app.ExpectValues({
      {"VexColorSet(frm.dfName, COLOR_IndexWindow, VexColorFromRGB(255, 128, 1))", "1"},
      {"VexColorToRGB(VexColorGet(frm.dfName, COLOR_IndexWindow), nX, nY, nA)", "1"},
      {"nX = 255 AND nY = 128 AND nA = 1", "1"},
      {"VexColorSet(frm.dfName, 7, 0)", "0"},
      {"VexFontGetNames(FONT_GetScreen, sNames) > 1", "1"},
      {"VexFontGetSizes(FONT_GetScreen, sNames[0], nSizes) > 1 AND nSizes[0] < nSizes[1]", "1"},
      {"VexFontSet(frm.dfName, sNames[0], 14, FONT_EnhBold)", "1"},
      {"VexFontGet(frm.dfName, sText, nX, nY)", "1"},
      {"sText = sNames[0] AND nX = 14 AND nY = FONT_EnhBold", "1"},
  });
  // The field must be repainted before its pixel is read. The point lies 8 pixels in from the top
  // right corner, clear of the border.
  app.desktop.Pump();
  const RECT field = GetWindowRect(app["dfName"]);
  EXPECT_EQ(app.desktop.ColorAt({field.right - 8, field.top + 8}), RGB(255, 128, 1));
}

// A scalable face offers the same eighteen sizes; a text colour of 0x40000000 is the background's.
TEST_F(WindowBuiltins, OfferFixedSizesAndTextInTheBackgroundColour) {
  app.ExpectValues({
      {"VexFontGetNames(FONT_GetScreen, sNames) > 1", "1"},
      {"VexFontGetSizes(FONT_GetScreen, sNames[0], nSizes)", "18"},
      {"nSizes[0] = 2 AND nSizes[4] = 9 AND nSizes[12] = 24 AND nSizes[17] = 72", "1"},
      {"VexFontGetSizes(FONT_GetScreen, 'No Such Face', nSizes)", "0"},
      {"VexColorSet(frm.dfName, COLOR_IndexWindow, VexColorFromRGB(0, 0, 255))", "1"},
      {"VexColorSet(frm.dfName, COLOR_IndexWindowText, 1073741824)", "1"},
      {"Set frm.dfName = 'MMMM'"},
  });
  EXPECT_EQ(WndGetItemColors(app["dfName"]).text, RGB(0, 0, 255));
  // Start and end are equal, so the selection is empty; highlighted text would be painted in other
  // colours.
  SendMessage(app["dfName"], EM_SETSEL, 0, MakeLong(INT16_MAX, INT16_MAX));  // No highlight.
  app.desktop.Pump();
  const RECT field = GetWindowRect(app["dfName"]);
  // This row crosses the letters at mid-height, so one pixel in another colour would give the text
  // away. The first 3 pixels are skipped to stay clear of the border.
  for (int x = field.left + 3; x < field.left + 30; ++x) {
    ASSERT_EQ(app.desktop.ColorAt({x, field.top + field.height() / 2}), RGB(0, 0, 255)) << x;
  }
}

TEST_F(WindowBuiltins, AMessageBoxShutsOutEveryWindow) {
  // Without a route the box really opens on the screen and can be answered by keys; the former
  // route returns at the end of the test.
  const ScopedValue onScreen(Services().boxRoute, nullptr);
  app.desktop.Later([&] {
    EXPECT_EQ(app.desktop.BoxText(), "Sure?");
    // The form sits in a frame because of its accessories, so its frame is the window to check,
    // while frmShy is checked directly.
    EXPECT_FALSE(IsWindowEnabled(GetParent(app["frm"])) || IsWindowEnabled(app["frmShy"]));
    app.desktop.Press("Alt+N");
  });
  app.ExpectValues({{"VexMessageBox('Sure?', 'Shop', MB_YesNo) = IDNO", "1"},
                    {"VexIsWindowEnabled(frm) AND VexIsWindowEnabled(frmShy)", "1"},
                    {"NameOf(VexGetFocus())", "dfName"}});

  // A system-modal box shuts out the windows without disabling them.
  app.desktop.Later([&] {
    EXPECT_TRUE(IsWindowEnabled(app["frmShy"]));
    // The click must neither close the box nor get past it, so its text can still be read
    // afterwards.
    app.desktop.Click(app["frmShy"]);
    EXPECT_EQ(app.desktop.BoxText(), "Really?");
    app.desktop.Press("Enter");
  });
  app.ExpectValues({{"VexMessageBox('Really?', 'Shop', MB_Ok | MB_SystemModal) = IDOK", "1"}});
}

TEST_F(WindowBuiltins, TrackANamedMenu) {
  // Queued first, because tracking a menu returns only after the menu is closed. The key f is the
  // mnemonic of &First; an unknown menu name opens nothing and yields 0.
  app.desktop.Later([&] { app.desktop.Press("f"); });
  app.ExpectValues({{"VexTrackPopupMenu(frm, 'mnuNone', 0, 0, 0)", "0"},
                    {"VexTrackPopupMenu(frm, 'mnuContext', TPM_CursorX, 0, 50)", "1"}});
  // The chosen command arrives through the message queue, so its action has not necessarily run
  // when the tracking call returns.
  app.desktop.Pump();
  app.ExpectValues({{"sLog", "chosen"}});
}

}  // namespace
}  // namespace parlotte
