// What the application hears as the user works a live form.
#include <gtest/gtest.h>

#include "base/code_page.h"
#include "base/text.h"
#include "harness/runtime/item_windows.h"
#include "platform/controls/controls.h"
#include "platform/user/message_box.h"
#include "windows/buttons/button_block.h"
#include "windows/colors.h"
#include "windows/focus.h"
#include "windows/form/windowless.h"
#include "windows/geometry.h"
#include "windows/identity.h"
#include "windows/item_state.h"
#include "windows/item_text.h"
#include "windows/list_search.h"
#include "windows/window_data.h"

namespace parlotte {
namespace {

// The items one below the other, in a form.
std::string Column(std::initializer_list<std::string_view> items) {
  // Each "|" in an item starts a nested line, so "Radio Button: rb|Width: 1" becomes two outline
  // lines, the second indented two spaces deeper than the first.
  std::string outline = "Form Window: frmMain\n  Contents\n";
  int row = 0;
  for (std::string_view item : items) {
    // The rows lie 0.35" apart and all start at 0.2", so the third item gets a Top of 0.7". Left
    // and Top come last, after the item's own nested lines, at the same depth as its attributes.
    outline += "    " + ReplaceAll(item, "|", "\n      ") +
               "\n      Left: 0.2\"\n      Top: " + std::to_string(0.35 * row++) + "\"\n";
  }
  return outline;
}

bool IsChecked(HWND button) { return static_cast<bool>(SendMessage(button, BM_GETCHECK)); }

// Starts each test with an edit in dfName that has not been validated yet. The item order in the
// outline matters, because the tests reach dfCity from dfName with one Tab.
class Validation : public testing::Test {
 protected:
  Validation() {
    app.Open("frmMain");
    app.desktop.Type("Smith");
    // Drops the events of opening and typing, so that a test sees just what its own steps cause.
    app.TakeEvents({});
  }

  // Reading the events also removes them, so a loop can compare each round by itself. Events
  // outside these four kinds, such as KillFocus, stay out of the expected strings.
  std::string Events() {
    return app.TakeEvents({VEM_Validate, VEM_FieldEdit, VEM_Click, VEM_SetFocus});
  }

  ItemWindows app{Column({"Data Field: dfName", "Data Field: dfCity", "Pushbutton: pbOk",
                          "Radio Button: rbA", "Radio Button: rbB", "Check Box: cbPaid",
                          "Combo Box: cmbCountry", "Horizontal Scroll Bar: sbAmount"})};
};

TEST_F(Validation, ARefusalKeepsTheFocusAndDropsTheClick) {
  // This answer holds for all the clicks below. A refusal leaves the edit pending, so every new
  // attempt to leave the field asks again.
  app.Answer("dfName", VEM_Validate, VALIDATE_Cancel);
  for (std::string_view name : {"pbOk", "dfCity", "rbB", "cbPaid", "cmbCountry", "sbAmount"}) {
    app.desktop.Click(app[name]);
    EXPECT_EQ(Events(), "dfName:Validate") << name;
    EXPECT_EQ(GetFocus(), app["dfName"]) << name;
  }
  // The refused clicks must not have switched the buttons either, although the mouse went down and
  // up on them.
  EXPECT_FALSE(IsChecked(app["rbB"]));
  EXPECT_FALSE(IsChecked(app["cbPaid"]));

  app.desktop.Press("Tab");
  // Unlike a refused click, a refused Tab also sends SetFocus to the field that keeps the focus.
  EXPECT_EQ(Events(), "dfName:Validate dfName:SetFocus");
  EXPECT_EQ(GetFocus(), app["dfName"]);
}

TEST_F(Validation, AnAcceptedEditIsAnnouncedBeforeTheClick) {
  app.Answer("dfName", VEM_Validate, VALIDATE_OkClearFlag);
  app.desktop.Click(app["pbOk"]);
  // The field settles its edit first: the pushbutton gets the focus, and then its click, only
  // after Validate has been answered and FieldEdit sent.
  EXPECT_EQ(Events(), "dfName:Validate dfName:FieldEdit pbOk:SetFocus pbOk:Click");
  // VALIDATE_OkClearFlag resets the field's edited flag; plain VALIDATE_Ok leaves it set, as the
  // next test shows.
  EXPECT_FALSE(WndGetFieldEdited(app["dfName"]));
}

TEST_F(Validation, AFieldIsValidatedOnceForEachEdit) {
  app.Answer("dfName", VEM_Validate, VALIDATE_Ok);
  // The keys leave dfName twice, but only the first departure validates. The edited flag is still
  // set afterwards, so that flag alone cannot be what decides whether to validate.
  app.desktop.Press("Tab Shift+Tab Tab");
  EXPECT_EQ(app.TakeEvents({VEM_Validate}), "dfName:Validate");
  EXPECT_TRUE(WndGetFieldEdited(app["dfName"]));

  // The focus is on dfCity here. Text set by the program counts as no edit, so leaving the field
  // brings neither AnyEdit nor Validate.
  WndSetItemText(app["dfCity"], "Oslo");
  app.desktop.Press("Tab");
  EXPECT_EQ(app.TakeEvents({VEM_AnyEdit, VEM_Validate}), "");
}

TEST_F(Validation, AClickThatAMessageBoxInterruptsStillEnds) {
  for (const std::string field : {"dfName", "cmbCountry"}) {
    // The message box opens in the middle of the click on pbOk, while the field that loses the
    // focus is being validated.
    app.On(field, VEM_Validate, [](const MSG& message) {
      MessageBox(GetParent(message.hwnd), "Sure?", "", MB_OK);
      return VALIDATE_Ok;
    });
    app.desktop.Click(app[field]);
    app.desktop.Type("x");
    // The Enter that closes the box must be scheduled before the click, since the click does not
    // return while the box is open.
    app.desktop.Later([&] { app.desktop.Press("Enter"); });
    app.desktop.Click(app["pbOk"]);
    EXPECT_EQ(app.TakeEvents({VEM_Validate, VEM_Click}), field + ":Validate pbOk:Click");
    // The button must not stay pressed down because the box came between the press and the
    // release.
    EXPECT_FALSE(SendMessage(app["pbOk"], BM_GETSTATE).low() & BST_PUSHED) << field;
  }
}

TEST_F(Validation, AFocusChangeByTheActionWaitsForItsEnd) {
  app.On("dfName", VEM_Validate, [&](const MSG&) {
    WndSetAppFocus(app["cbPaid"]);
    // The call only notes the wish: inside the action the focus has not reached cbPaid yet.
    EXPECT_NE(GetFocus(), app["cbPaid"]);
    return VALIDATE_Ok;
  });
  app.desktop.Press("Tab");
  // The requested item wins over dfCity, where Tab alone would have led.
  EXPECT_EQ(GetFocus(), app["cbPaid"]);
}

TEST(Buttons, RadioButtonsFormGroupsBetweenOtherItems) {
  ItemWindows app(Column({"Radio Button: rb1", "Radio Button: rb2", "Pushbutton: pbOk",
                          "Radio Button: rb3", "Radio Button: rb4", "Check Box: cb"}));
  app.Open("frmMain");
  const auto checks = [&] {
    std::string marks;
    for (auto name : {"rb1", "rb2", "rb3", "rb4", "cb"}) marks += IsChecked(app[name]) ? 'x' : '-';
    return marks;
  };
  // The pushbutton splits the radio buttons into two groups, and the first button of each group
  // starts out on.
  EXPECT_EQ(checks(), "x-x--");

  app.desktop.Click(app["rb2"]);
  EXPECT_EQ(checks(), "-xx--");
  // The pause keeps the second click from joining the first as a double-click. That second click
  // hits a button that is already on and so adds no Click event.
  app.desktop.PassTime(1000);
  app.desktop.Click(app["rb2"]);
  EXPECT_EQ(app.TakeEvents({VEM_Click}), "rb2:Click");

  // From rb2, Tab goes to pbOk and then to rb3, the button of its group that is on. Down moves to
  // rb4 and selects it, Tab leaves the group for cb, and Space checks that.
  app.desktop.Press("Tab Tab Down Tab Space");
  EXPECT_EQ(checks(), "-x-xx");
  EXPECT_EQ(app.TakeEvents({VEM_Click}), "rb4:Click cb:Click");
}

TEST(Buttons, OptionButtonsActAsRadioButtonsOrAsCheckBoxes) {
  ItemWindows app(Column({"Option Button: obPalette1", "Option Button: obPalette2",
                          "Option Button: obCheck|Button Style: Check"}));
  app.Open("frmMain");
  app.desktop.Click(app["obPalette2"]);
  app.desktop.Click(app["obCheck"]);
  EXPECT_EQ(app.TakeEvents({VEM_Click}), "obPalette2:Click obCheck:Click");
  // The two palette buttons exclude each other. The Check style takes obCheck out of this, so
  // clicking it leaves obPalette2 on although they are neighbours.
  EXPECT_FALSE(IsChecked(app["obPalette1"]));
  EXPECT_TRUE(IsChecked(app["obPalette2"]));
  EXPECT_TRUE(IsChecked(app["obCheck"]));
}

TEST(Buttons, OnlyARadioButtonThatIsOnAlreadyNeedsNoClick) {
  ItemWindows app(Column({"Radio Button: rbOn", "Radio Button: rbOff", "Check Box: cbOn",
                          "Pushbutton: pbOk", "Option Button: obOn", "Option Button: obOff",
                          "Option Button: obCheckOn|Button Style: Check"}));
  app.Open("frmMain");
  // rbOn needs no call here, because the first radio button of a group is on from the start.
  for (std::string_view name : {"cbOn", "obOn", "obCheckOn"}) {
    WndSetButtonCheck(app[name], Check::kOn);
  }
  const std::pair<std::string_view, bool> cases[] = {
      {"rbOn", false}, {"rbOff", true}, {"cbOn", true},      {"pbOk", true},
      {"obOn", false}, {"obOff", true}, {"obCheckOn", true},
  };
  // A click on a check box that is on would turn it off, so cbOn and obCheckOn still need one. For
  // rbOn and obOn a click would change nothing.
  for (const auto& [name, needsClick] : cases) {
    EXPECT_EQ(WndRadioNeedsClick(app[name]), needsClick) << name;
  }
}

TEST(Buttons, AreGreyAgainOnceTheyHaveNoColorsOfTheirOwn) {
  ItemWindows app(Column({"Pushbutton: pbOk|Background Color: Red"}));
  app.Open("frmMain");
  const POINT face = ClientToScreen(app["pbOk"], POINT{8, 8});
  EXPECT_EQ(app.desktop.ColorAt(face), RGB(255, 0, 0));
  WndSetItemColors(app["pbOk"], {}, /*repaint=*/true);
  // The repaint is carried out while messages are pumped; before that the screen would still show
  // the old red.
  app.desktop.Pump();
  EXPECT_EQ(app.desktop.ColorAt(face), GetSysColor(COLOR_BTNFACE));
}

// A picture message that sets what a plain button shows anyway leaves it to the system's drawing.
TEST(Buttons, BecomeOwnerDrawnOnlyForAPictureOrAStyle) {
  // One message to a fresh button, and whether the button must be owner-drawn afterwards.
  struct Case {
    Message message;
    uint16_t wParam;
    uint32_t lParam;
    bool ownerDrawn;
  };
  const Case cases[] = {
      {1575, 1, MakeLong(100, 100), false},  // Fit: scaled to its full size.
      {1575, 2, MakeLong(100, 100), true},   // Stretched.
      {1579, 0, COLOR_Default, false},       // Transparent colour.
      {1579, 0, RGB(255, 0, 0), true},
      {1593, 1, 0, false},  // Images in the bitmap.
      {1593, 2, 0, true},
      {1594, 1, 0, false},  // Current image.
      {1595, 2, 0, false},  // Embossed while disabled.
      {1595, 0, 0, true},
      {1605, 0, 0, false},  // Extended style flags.
      {1605, 0, 0x200, true},
  };
  for (const Case& test : cases) {
    // Each case gets its own form, since a button made owner-drawn by one message would spoil the
    // cases after it.
    ItemWindows app(Column({"Pushbutton: pbOk"}));
    app.Open("frmMain");
    SendMessage(app["pbOk"], test.message, test.wParam, LParam(test.lParam));
    // Button kinds are numbers in the low bits of the style and not single flags, so the bits are
    // masked out and compared whole.
    EXPECT_EQ((GetWindowStyle(app["pbOk"]) & kButtonKindMask) == BS_OWNERDRAW, test.ownerDrawn)
        << test.message << " " << test.wParam << " " << test.lParam;
  }

  // This button has been sent no setting, so the answers are those a plain button starts with.
  ItemWindows app(Column({"Pushbutton: pbOk"}));
  app.Open("frmMain");
  const std::pair<Message, uint32_t> answers[] = {
      {1576, 1}, {1577, 0}, {1578, 0}, {1580, 0xFFFF}, {1582, COLOR_None}, {1587, 0}, {1588, 0}};
  for (const auto& [message, answer] : answers) {
    EXPECT_EQ(SendMessage(app["pbOk"], message).bits(), answer) << message;
  }
}

TEST(Labels, AMnemonicLeadsToTheFieldAfterItsLabel) {
  // Labels must work alike whether they are windows of their own or only painted by the form.
  for (const bool asWindows : {false, true}) {
    ItemWindows app(
        Column({"Data Field: dfFirst", "Background Text: &Name", "Background Text: (required)",
                "Data Field: dfName", "Background Text: &Number", "Data Field: dfNumber"}));
    app.staticsAsWindows = asWindows;
    app.Open("frmMain");
    EXPECT_EQ(static_cast<bool>(app["&Name"]), asWindows);
    WndSetItemText(app["dfName"], "Smith");

    // The text "(required)" stands between the label and the field; the mnemonic passes over it to
    // dfName. Arriving by mnemonic selects the whole text, here characters 0 to 5 of "Smith".
    app.desktop.Press("Alt+N");
    EXPECT_EQ(GetFocus(), app["dfName"]);
    EXPECT_EQ(SendMessage(app["dfName"], EM_GETSEL).point(), (POINT{0, 5}));
    // Two labels share the letter N. Each press goes on from the item with the focus and starts
    // over after the last, so it alternates between dfName and dfNumber.
    app.desktop.Press("Alt+N");
    EXPECT_EQ(GetFocus(), app["dfNumber"]);
    app.desktop.Press("Alt+N");
    EXPECT_EQ(GetFocus(), app["dfName"]);

    EXPECT_TRUE(WndSetItemLabelText(app["dfNumber"], "&Code"));
    EXPECT_EQ(WndGetItemLabelText(app["dfNumber"]), "&Code");
    // A field's label is the text directly before it, which for dfName is "(required)" and not
    // "&Name". dfFirst has nothing before it and gets an empty answer.
    EXPECT_EQ(WndGetItemLabelText(app["dfName"]), "(required)");
    EXPECT_EQ(WndGetItemLabelText(app["dfFirst"]), "");
    WndEnableItemLabel(app["dfNumber"], false);
    app.desktop.Press("Alt+C");
    // A disabled label loses its mnemonic, so the focus stays where the last Alt+N put it.
    EXPECT_EQ(GetFocus(), app["dfName"]);
  }
}

TEST(Labels, AHiddenOnePaintsNothing) {
  ItemWindows app(Column({"Background Text: Name|Background Color: Red", "Data Field: dfName"}));
  const HWND form = app.Open("frmMain");
  const POINT corner = ClientToScreen(form, POINT{75, 1});
  EXPECT_EQ(app.desktop.ColorAt(corner), RGB(255, 0, 0));
  // The label is addressed through the field that follows it and has no window to hide here.
  WndShowItemLabel(app["dfName"], false);
  app.desktop.Pump();
  EXPECT_EQ(app.desktop.ColorAt(corner), kRgbWhite);
}

TEST(Fields, KeepToTheirLengthsAndToOneLine) {
  ItemWindows app(
      Column({"Data Field: dfCode|Maximum Data Length: 3|Justify: Right|Format: Uppercase",
              "Multiline Field: mlFixed|Editable? No"}));
  app.Open("frmMain");
  // Return adds nothing to a single-line field, "d" exceeds the maximum of 3, and Tab moves on to
  // mlFixed, which ignores "no" because it is not editable.
  app.desktop.Type("a\rbcd\tno");
  EXPECT_EQ(WndGetItemText(app["dfCode"]), "ABC");
  EXPECT_EQ(GetFocus(), app["mlFixed"]);
  EXPECT_EQ(WndGetItemText(app["mlFixed"]), "");
  // The maximum length also cuts text that the program sets.
  WndSetItemText(app["dfCode"], "12345");
  EXPECT_EQ(WndGetItemText(app["dfCode"]), "123");
}

// To be appended to an item for Column. The two extra spaces put the Text lines one level below
// List Initialization.
constexpr std::string_view kLines = "|List Initialization|  Text: Norway|  Text: Denmark";

TEST(Lists, ADoubleClickIsOneClickAndOneDoubleClick) {
  ItemWindows app(Column({"List Box: lb" + std::string(kLines)}));
  app.Open("frmMain");
  app.desktop.DoubleClick(ClientToScreen(app["lb"], POINT{5, 5}));
  // The second press reports a DoubleClick in place of another Click.
  EXPECT_EQ(app.TakeEvents({VEM_Click, VEM_DoubleClick}), "lb:Click lb:DoubleClick");
}

TEST(Lists, AComboBoxTellsOfChoicesAndEdits) {
  ItemWindows app(Column({"Combo Box: cmb" + std::string(kLines),
                          "Combo Box: cmbFixed|Editable? No" + std::string(kLines)}));
  app.Open("frmMain");
  // F4 opens the list, Down goes to its first line, which is Denmark after sorting, and Enter
  // takes it.
  app.desktop.Press("F4 Down Enter");
  EXPECT_EQ(WndGetItemText(app["cmb"]), "Denmark");
  app.desktop.Type("x\t");
  EXPECT_EQ(app.TakeEvents({VEM_DropDown, VEM_Click, VEM_AnyEdit, VEM_Validate, VEM_KillFocus}),
            "cmb:DropDown cmb:Click cmb:AnyEdit cmb:KillFocus cmb:Validate");

  // A combo box that is not editable takes the line that begins with the given text in any case,
  // so "nor" selects Norway.
  WndSetItemText(app["cmbFixed"], "nor");
  EXPECT_EQ(WndGetItemText(app["cmbFixed"]), "Norway");
  // Its text is its line, cut to the room that WM_GETTEXT gives, a terminating zero included.
  for (auto [room, expected] : {std::pair{4, "Nor"}, {0, ""}, {99, "Norway"}}) {
    // The old content shows that even a room of 0 empties the string rather than leaving it alone.
    std::string text = "old";
    EXPECT_EQ(SendMessage(app["cmbFixed"], WM_GETTEXT, room, &text).number(),
              std::strlen(expected));
    EXPECT_EQ(text, expected) << room;
  }
}

// A search begins after the line that it is given and goes round once. With a double-byte
// character set it begins at that line itself.
TEST(Lists, FindALineByItsStartInAnyCase) {
  ItemWindows app(
      Column({"Combo Box: cmb|List Initialization|  Text: Norway|  Text: Denmark|"
              "  Text: Nauru|  Text: Nordland"}));
  app.Open("frmMain");
  const HWND combo = app["cmb"];
  // The line to find, or -1 for none, once for each kind of character set.
  struct Case {
    Message message;
    int start;
    std::string_view text;
    int singleByte;
    int doubleByte;
  };
  // The lines are sorted: Denmark, Nauru, Nordland, Norway.
  constexpr Case kCases[] = {
      {CB_FINDSTRING, -1, "NOR", 2, 2}, {CB_FINDSTRING, 1, "n", 2, 1},
      {CB_FINDSTRING, 3, "de", 0, 0},   {CB_FINDSTRING, 1, "x", -1, -1},
      {CB_SELECTSTRING, 3, "nA", 1, 1},
  };
  for (const bool isDoubleByte : {false, true}) {
    AppSetDoubleByteFlag(isDoubleByte);
    for (auto [message, start, text, singleByte, doubleByte] : kCases) {
      EXPECT_EQ(SendMessage(combo, message, static_cast<WParam>(start), text).number(),
                isDoubleByte ? doubleByte : singleByte)
          << text << " " << isDoubleByte;
    }
    EXPECT_EQ(SendMessage(combo, CB_GETCURSEL).number(), 1);
    EXPECT_EQ(SendMessage(WndGetComboList(combo), LB_SELECTSTRING, 2, "nor").number(),
              isDoubleByte ? 2 : 3);
  }
  // The flag belongs to the application and not to this form, so it must be reset for what runs
  // next.
  AppSetDoubleByteFlag(false);
  EXPECT_EQ(WndListSearch(WndGetComboList(combo), 1, "nor", false, ListKind::kListBox), 2);
}

// With a double-byte character set an editable combo box shows its selected line, whatever text
// it is given.
TEST(Lists, AComboBoxShowsTheTextItIsGivenUnlessDoubleByte) {
  ItemWindows app(Column({"Combo Box: cmb" + std::string(kLines)}));
  app.Open("frmMain");
  const HWND combo = app["cmb"];
  SendMessage(combo, CB_SETCURSEL, 1);
  for (const auto& [isDoubleByte, shown] :
       {std::pair{false, "Sweden"}, std::pair{true, "Norway"}}) {
    AppSetDoubleByteFlag(isDoubleByte);
    SetWindowText(combo, "Sweden");
    EXPECT_EQ(GetWindowText(combo), shown);
  }
  AppSetDoubleByteFlag(false);
}

TEST(Fields, ARoomlessFieldIsSizedAgainToItsSizeAtCreation) {
  WindowLayer layer;
  const HWND parent =
      CreateWindow({.className = "static", .style = WS_VISIBLE, .cx = 300, .cy = 200});
  // No cx or cy is given, so the field is created without any room.
  const HWND roomless = CreateWindow(
      {.className = "edit", .style = WS_CHILD | ES_MULTILINE, .parent = parent, .id = 1});
  WndApplyDefaultSize(roomless, {.cx = 120, .cy = 40});
  EXPECT_EQ(GetWindowRect(roomless).size(), (SIZE{120, 40}));
  RECT text{};
  SendMessage(roomless, EM_GETRECT, 0, &text);
  // The edit control keeps a rectangle for its text, and this has to grow along with the window.
  EXPECT_FALSE(text.empty());

  // Once the field has its size, a further call with another size does not change it.
  WndApplyDefaultSize(roomless, {.cx = 10, .cy = 10});
  EXPECT_EQ(GetWindowRect(roomless).size(), (SIZE{120, 40}));
}

TEST(ScrollBars, ReportTheirNewPositionAndTheirEnds) {
  ItemWindows app(Column({"Horizontal Scroll Bar: sb|Width: 3.0\""}));
  app.Open("frmMain");
  std::vector<std::pair<int, int>> reports;
  app.On("sb", VEM_ScrollBar, [&](const MSG& message) {
    reports.emplace_back(message.wParam, message.lParam.number());
    return 0;
  });
  const RECT bar = GetWindowRect(app["sb"]);
  // Starting at 0, the centre click pages to 10 and the arrow at the right end steps to 11. PageUp
  // goes back to 1, and the next one stops at 0 and is reported as SB_TOP.
  app.desktop.Click(bar.center());
  app.desktop.Click(POINT{bar.right - 4, bar.center().y});
  app.desktop.Press("PageUp PageUp");
  EXPECT_EQ(reports,
            (decltype(reports){{SB_PAGEDOWN, 10}, {SB_LINEDOWN, 11}, {SB_PAGEUP, 1}, {SB_TOP, 0}}));
}

TEST(Dragging, AHeldPressBecomesADragAndAQuickOneAClick) {
  ItemWindows app(Column({"Data Field: df", "List Box: lb" + std::string(kLines)}));
  app.Open("frmMain");
  // The list box is asked whether a held press may become a drag; this answer permits it.
  app.Answer("lb", VEM_DragCanAutoStart, true);
  const auto events = [&] {
    return app.TakeEvents(
        {VEM_Click, VEM_DragStart, VEM_DragEnter, VEM_DragExit, VEM_DragDrop, VEM_DragEnd});
  };
  app.desktop.Click(ClientToScreen(app["lb"], POINT{5, 5}));
  EXPECT_EQ(events(), "lb:Click");

  app.desktop.PassTime(1000);
  app.desktop.MoveMouse(ClientToScreen(app["lb"], POINT{5, 20}));
  app.desktop.gestures().ButtonDown(VK_LBUTTON);
  // Holding the button still for this long starts the drag. Only then does the mouse move to the
  // data field.
  app.desktop.PassTime(1000);
  app.desktop.MoveMouse(GetWindowRect(app["df"]).center());
  app.desktop.gestures().ButtonUp(VK_LBUTTON);
  app.desktop.Pump();
  // The source hears the start and the end, the target hears the drop, and no Click is sent for
  // the press.
  EXPECT_EQ(events(), "lb:DragStart lb:DragExit df:DragEnter df:DragDrop lb:DragEnd");
  // The press had still selected the line under the mouse before the drag began.
  EXPECT_EQ(SendMessage(app["lb"], LB_GETCURSEL).number(), 1);
  EXPECT_FALSE(GetCapture());
}

}  // namespace
}  // namespace parlotte
