/*
 * Drives one dialog holding edits, buttons, list boxes and combo boxes through simulated keys and
 * clicks, then checks their state with window messages. The fixture builds the dialog afresh for
 * each test, fills the lists with the same seven fruits and pumps once so that everything is
 * drawn. The dialog procedure records notifications and requests for line texts, which the tests
 * compare with what they did. Each step starts from the focus, selection and text that the step
 * before left behind, so steps cannot be reordered.
 */
#include "platform/controls/controls.h"

#include <gmock/gmock.h>

#include <string>

#include "harness/platform/desktop.h"
#include "platform/user/clipboard.h"
#include "platform/user/dialog.h"

namespace parlotte {
namespace {

using testing::Contains;
using testing::ElementsAre;

enum : uint16_t {
  kName = 10,
  kNotes,
  kSecret,
  kCheck,
  kFirst,
  kSecond,
  kList,
  kMany,
  kCombo,
  kChoice,
  kSimple
};

constexpr uint32_t kBox = WS_BORDER | WS_TABSTOP;
// The order is also the tab order, and a label's mnemonic reaches the control after it. WS_GROUP
// on kFirst opens the radio group and WS_GROUP on kList closes it, so a control put between them
// joins the group.
constexpr DialogControl kControls[] = {
    {"Static", "&Name:", kNoControlId, {6, 8, 24, 8}},
    {"Edit", "", kName, {32, 6, 80, 12}, kBox | ES_AUTOHSCROLL},
    {"Edit", "", kNotes, {6, 22, 106, 36}, kBox | ES_MULTILINE | ES_WANTRETURN | WS_VSCROLL},
    {"Edit", "secret", kSecret, {6, 62, 106, 12}, kBox | ES_PASSWORD},
    {"Button", "&Urgent", kCheck, {6, 78, 60, 10}, WS_TABSTOP | BS_AUTOCHECKBOX},
    {"Button", "Size", kNoControlId, {6, 92, 106, 36}, BS_GROUPBOX},
    {"Button", "Small", kFirst, {12, 102, 60, 10}, WS_TABSTOP | WS_GROUP | BS_AUTORADIOBUTTON},
    {"Button", "Large", kSecond, {12, 114, 60, 10}, BS_AUTORADIOBUTTON},
    {"ListBox", "", kList, {120, 6, 60, 44}, kBox | WS_GROUP | WS_VSCROLL | LBS_NOTIFY | LBS_SORT},
    {"ListBox", "", kMany, {120, 54, 60, 44}, kBox | LBS_MULTIPLESEL},
    {"ComboBox", "", kCombo, {188, 6, 70, 60}, WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWN},
    {"ComboBox", "", kChoice, {188, 24, 70, 60}, WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST},
    {"ComboBox", "", kSimple, {188, 54, 70, 50}, WS_TABSTOP | WS_VSCROLL | CBS_SIMPLE},
    {"Button", "OK", IDOK, {150, 114, 50, 14}, WS_TABSTOP | BS_DEFPUSHBUTTON},
    {"Button", "Cancel", IDCANCEL, {208, 114, 50, 14}, WS_DISABLED},
};
constexpr DialogTemplate kDialog{.caption = "Controls",
                                 .box = {10, 20, 264, 134},
                                 .style = kModalDialogStyle | WS_VISIBLE,
                                 .controls = kControls};

class Controls : public testing::Test {
 protected:
  Controls() {
    dialog_ =
        CreateDialog(kDialog, HWND{}, [&](HWND, Message message, WParam wParam, LParam lParam) {
          // The low word of a WM_COMMAND's lParam is not kept; the high word is the notification
          // code.
          if (message == WM_COMMAND) heard_.emplace_back(wParam, lParam.high());
          if (message == WM_GETLINETEXT) {
            LINETEXTSTRUCT& line = *lParam.Get<LINETEXTSTRUCT>();
            asked_.push_back(line.index);
            line.text = "late " + std::to_string(line.itemData);
          }
          // True for WM_INITDIALOG lets the dialog focus its first tab stop, kName, which is why a
          // test can type there without clicking first.
          return LResult(message == WM_INITDIALOG);
        });
    // The dialog is modeless, so Tab, arrow and mnemonic keys work only if its messages pass
    // through IsDialogMessage.
    desktop_.SetPreTranslator(
        [&](const MSG& message) { return IsDialogMessage(dialog_, message); });
    for (const char* fruit : {"pear", "Apple", "fig", "plum", "cherry", "lime", "date"}) {
      for (uint16_t id : {kList, kMany}) Send(id, LB_ADDSTRING, 0, fruit);
      for (uint16_t id : {kCombo, kChoice, kSimple}) Send(id, CB_ADDSTRING, 0, fruit);
    }
    desktop_.Pump();
  }

  HWND Item(uint16_t id) const { return GetDlgItem(dialog_, id); }
  std::string Text(uint16_t id) const { return GetWindowText(Item(id)); }
  int Send(uint16_t id, Message message, WParam wParam = 0, LParam lParam = {}) const {
    return SendMessage(Item(id), message, wParam, lParam).number();
  }
  // The line must be scrolled into view, or the point falls outside the list.
  static POINT MiddleOfLine(HWND list, int index) {
    RECT rect;
    SendMessage(list, LB_GETITEMRECT, index, &rect);
    return ClientToScreen(list, rect.center());
  }

  // The vectors are declared before the desktop so that they outlive it, as the dialog procedure
  // writes to them.
  std::vector<std::pair<uint16_t, uint16_t>> heard_;
  std::vector<int> asked_;  // The lines whose text the list asked for.
  TestDesktop desktop_;
  HWND dialog_;
};

TEST_F(Controls, EditsFollowTheKeyboard) {
  // Each step edits the text left by the one before. Undo has a single level, so the second Ctrl+Z
  // undoes the first and the pasted "three" returns.
  const std::pair<const char*, const char*> steps[] = {
      {"Ctrl+Left Shift+End Ctrl+X", "one two "},
      {"Home Ctrl+V", "threeone two "},
      {"Ctrl+Z", "one two "},
      {"Ctrl+Z", "threeone two "},
      {"End Backspace Left Delete", "threeone tw"},
  };
  desktop_.Type("one two three");
  for (const auto& [keys, expected] : steps) {
    desktop_.Press(keys);
    EXPECT_EQ(Text(kName), expected) << keys;
  }
  EXPECT_TRUE(Send(kName, EM_GETMODIFY));

  // Setting the text from the program clears the modified flag that typing had set.
  SetWindowText(Item(kName), "");
  EXPECT_FALSE(Send(kName, EM_GETMODIFY));
  Send(kName, EM_LIMITTEXT, 3);
  desktop_.Type("abcdef");
  EXPECT_EQ(Text(kName), "abc");
}

TEST_F(Controls, SeveralLinesWrapAndScroll) {
  desktop_.Click(Item(kNotes));
  desktop_.Type("The quick brown fox jumps over the lazy dog");
  // ES_WANTRETURN makes Enter break the line instead of pressing OK. The sentence wraps onto two
  // lines, and four breaks make six.
  desktop_.Press("Enter Enter Enter Enter");
  EXPECT_EQ(Send(kNotes, EM_GETLINECOUNT), 6);
  EXPECT_GT(Send(kNotes, EM_GETFIRSTVISIBLELINE), 0);
  desktop_.Press("Backspace Backspace Backspace Backspace Up Shift+Down");
  // EM_FMTLINES marks each soft wrap with \r\r\n in the text read back, so the pattern finds
  // exactly one wrap and no typed break.
  Send(kNotes, EM_FMTLINES, true);
  EXPECT_THAT(Text(kNotes), testing::MatchesRegex("The quick [a-z ]+ \r\r\n[a-z ]+ dog"));
  desktop_.Shot("controls");
}

TEST_F(Controls, APasswordCannotBeCopied) {
  SetClipboardText("before");
  desktop_.DoubleClick(Item(kSecret));
  desktop_.Press("Ctrl+C");
  EXPECT_EQ(GetClipboardText(), "before");
}

TEST_F(Controls, ButtonsClickOnlyWhenReleasedInside) {
  // The press gives the check box the focus even though the release outside cancels the click, so
  // Space then reaches it.
  desktop_.Drag(GetWindowRect(Item(kCheck)).center(), GetWindowRect(Item(kList)).center());
  EXPECT_FALSE(Send(kCheck, BM_GETCHECK));
  desktop_.Press("Space");
  EXPECT_TRUE(Send(kCheck, BM_GETCHECK));
  desktop_.Click(Item(kFirst));
  desktop_.Press("Down");
  EXPECT_THAT((std::vector{Send(kFirst, BM_GETCHECK), Send(kSecond, BM_GETCHECK)}),
              ElementsAre(0, 1));
}

TEST_F(Controls, ListsSortSearchAndSelect) {
  desktop_.Click(MiddleOfLine(Item(kList), 1));
  EXPECT_THAT(heard_, Contains(std::pair<uint16_t, uint16_t>(kList, LBN_SELCHANGE)));
  // From cherry, the first p moves to pear at 5 and the second to plum at 6.
  desktop_.Type("pp");
  EXPECT_EQ(Send(kList, LB_GETCURSEL), 6);
  EXPECT_GT(Send(kList, LB_GETTOPINDEX), 0);
  EXPECT_EQ(Send(kList, LB_SELECTSTRING, 3, "a"), 0);
  EXPECT_EQ(Send(kList, LB_SETCURSEL, kNoListIndex), LB_ERR);
  EXPECT_EQ(Send(kList, LB_ADDSTRING, 0, 12345), LB_ERR);

  // A click toggles its line here, so the second click on 2 clears it and leaves 0 and 3.
  for (int line : {0, 2, 3, 2}) {
    desktop_.Click(MiddleOfLine(Item(kMany), line));
    desktop_.PassTime(1000);
  }
  std::vector<int> selected;
  Send(kMany, LB_GETSELITEMS, 0, &selected);
  EXPECT_THAT(selected, ElementsAre(0, 3));
}

// A late line's text is asked for once, when the line is shown, read or searched.
TEST_F(Controls, ListsAskForLateLinesAsTheyAreNeeded) {
  Send(kMany, LB_RESETCONTENT);
  for (uint32_t data = 0; data < 40; ++data) Send(kMany, LB_ADDLATESTRING, 0, data);
  EXPECT_EQ(Send(kList, LB_ADDLATESTRING, 0, 1), LB_ERR);  // Sorted.
  desktop_.Pump();
  const std::vector<int> shown = asked_;
  ASSERT_FALSE(shown.empty());
  EXPECT_LT(shown.size(), 10U);

  std::string text;
  Send(kMany, LB_GETTEXT, 30, &text);
  EXPECT_EQ(text, "late 30");
  EXPECT_EQ(Send(kMany, LB_GETTEXTLEN, 30), 7);
  EXPECT_EQ(Send(kMany, LB_GETITEMDATA, 30), 30);
  EXPECT_EQ(asked_.size(), shown.size() + 1);

  EXPECT_EQ(Send(kMany, LB_FINDSTRINGEXACT, kNoListIndex, "late 25"), 25);
  EXPECT_EQ(asked_.size(), 40U);
  InvalidateRect(Item(kMany));
  desktop_.Pump();
  EXPECT_EQ(asked_.size(), 40U);
}

TEST_F(Controls, ComboBoxesDropAndTakeAChoice) {
  desktop_.Click(Item(kChoice));
  ASSERT_TRUE(Send(kChoice, CB_GETDROPPEDSTATE));
  desktop_.Shot("dropped");
  desktop_.Click(MiddleOfLine(GetComboBoxList(Item(kChoice)), 2));
  EXPECT_EQ(Text(kChoice), "fig");
  EXPECT_FALSE(Send(kChoice, CB_GETDROPPEDSTATE));

  desktop_.Click(Item(kCombo));
  desktop_.Press("Down Down F4");
  EXPECT_EQ(Text(kCombo), "Apple");
  desktop_.Click(Item(kName));  // Only closes the list.
  // The focus is still in kCombo, where the typing replaces Apple. No line reads kiwi, so there is
  // no current selection.
  desktop_.Type("kiwi");
  EXPECT_EQ(Text(kCombo), "kiwi");
  EXPECT_EQ(Send(kCombo, CB_GETCURSEL), CB_ERR);
}

}  // namespace
}  // namespace parlotte
