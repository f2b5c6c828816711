// The built-ins for list boxes and combo boxes, and those that let the user choose a file.
#include <gtest/gtest.h>

#include "harness/runtime/windowed_app.h"
#include "platform/controls/combo_box.h"
#include "platform/controls/list_box.h"
#include "platform/kernel/files.h"
#include "platform/kernel/paths.h"
#include "platform/user/dialog.h"
#include "windows/window_data.h"

namespace parlotte {
namespace {

// Runs the list built-ins against a live form with a plain list box, a combo box, a sorted list
// box with multiple selection and a data field, and drives the file and font dialogs through the
// desktop. SetUp() creates a small directory that the listing and file dialog tests read, and
// TearDown() returns to the root of the drive for whatever runs next. The rows of a table run in
// order and share the program's variables, so a row often depends on those before it. Input for a
// dialog has to be queued with Later() before the call that opens it, as that call waits for the
// dialog to close.
class ListBuiltins : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(app.Run()) << app.errors();
    CreateDirectory("C:\\work");
    CreateDirectory("C:\\work\\old");
    for (const char* name : {"C:\\work\\a.txt", "C:\\work\\b.dat"}) File::Create(name);
  }

  void TearDown() override { SetCurrentDirectory("C:\\"); }

  WindowedApp app{R"(
    Variables
      Number: n
      Number: nList[*]
      Number: nNone[*]
      String: s
      String: sPath
      String: sFilters[*]
      Window Handle: hList
    Form Window: frm
      Contents
        List Box: lb
          Sorted? No
        Combo Box: cmb
          Sorted? No
        List Box: lbMany
          Multiple selection? Yes
          Sorted? Yes
        Data Field: df
  )"};
};

TEST_F(ListBuiltins, TreatBothKindsAlike) {
  for (const std::string list : {"frm.lb", "frm.cmb"}) {
    SCOPED_TRACE(list);
    app.Evaluate("Set hList = " + list);
    app.ExpectValues({
        {"VexListAdd(hList, 'pear') + VexListAdd(hList, 'apple')", "1"},
        {"VexListQuerySelection(hList)", "-1"},
        {"VexListSelectString(hList, -1, 'AP')", "1"},
        {"VexListInsert(hList, 0, 'fig')", "0"},
        {"VexListInsert(hList, -1, 'plum')", "3"},
        {"VexListQueryTextX(hList, VexListQuerySelection(hList))", "apple"},
        {"VexListQueryState(hList, 2) AND NOT VexListQueryState(hList, 9)", "1"},
        {"VexListQueryText(hList, 0, s)", "3"},
        {"VexListQueryText(hList, 4, s)", "-1"},
        {"s", "fig"},
        {"VexListSetSelect(hList, -1)", "0"},
        {"VexListQuerySelection(hList)", "-1"},
        {"VexListSetMultiSelect(hList, 0, TRUE)", "0"},
        {"VexListDelete(hList, 0)", "3"},
        {"VexListClear(hList)", "1"},
        {"VexListQueryCount(hList)", "0"},
    });
  }
  app.ExpectValues({{"VexListAdd(frm.df, 'x')", "-1"}, {"VexListClear(frm.df)", "0"}});
}

TEST_F(ListBuiltins, SelectSeveralLines) {
  // Each added line sorts to the front, so all three indexes are 0. Selecting 2 drops the
  // selection of 1, which leaves 0 and 2 after the multiple selection call. In such a list
  // VexListSetSelect takes -1 as all lines, and an index past the end, here 9, as none.
  app.ExpectValues({
      {"Set hList = frm.lbMany"},
      {"VexListAdd(hList, 'c') + VexListAdd(hList, 'b') + VexListAdd(hList, 'a')", "0"},
      {"VexListGetMultiSelect(hList, nList)", "0"},
      {"VexListSetSelect(hList, 1) AND VexListSetSelect(hList, 2)", "1"},
      {"VexListSetMultiSelect(hList, 0, TRUE)", "1"},
      {"VexListQueryMultiCount(hList)", "2"},
      {"VexListQuerySelection(hList)", "-1"},
      {"VexListGetMultiSelect(hList, nList) AND nList[0] = 0 AND nList[1] = 2", "1"},
      {"VexListSetTabs(hList, nList)", "1"},
      {"VexListSetSelect(hList, -1) AND VexListQueryMultiCount(hList) = 3", "1"},
      {"VexListSetSelect(hList, 9) AND VexListQueryMultiCount(hList) = 0", "1"},
  });
}

// An inch is ten cells of the system font, and a dialog unit a quarter of the dialog base unit.
TEST_F(ListBuiltins, SetTabStopsInDialogUnitsEachOnce) {
  ASSERT_EQ(GetDialogBaseUnits().cx, 8);
  for (const std::string list : {"frm.lb", "frm.cmb"}) {
    SCOPED_TRACE(list);
    // The tab stops of a combo box are kept by the list inside it, so they are read from that
    // window.
    const HWND lines = list == "frm.lb" ? app["lb"] : WndGetComboList(app["cmb"]);
    app.ExpectValues({
        {"Set nList[0] = 1.0"},
        {"Set nList[1] = 0.5"},
        {"Set nList[2] = 1.0"},
        {"Set nList[3] = 0.001"},
        {"VexListSetTabs(" + list + ", nList)", "1"},
    });
    // One inch is 10 * 8 = 80 pixels and a dialog unit 8 / 4 = 2 pixels, so 1.0 becomes 40 and 0.5
    // becomes 20. The second 1.0 is a duplicate, and 0.001 comes to nothing, so neither adds a
    // stop; the rest are in ascending order.
    EXPECT_EQ(GetListTabStops(lines), (std::vector<int>{20, 40}));
    app.ExpectValues({{"VexListSetTabs(" + list + ", nNone)", "1"}});
    EXPECT_TRUE(GetListTabStops(lines).empty());
  }
  app.ExpectValues({{"VexListSetTabs(frm.lb, sFilters)", "0"}});
}

TEST_F(ListBuiltins, ListADirectory) {
  // C++ and then the program's own string syntax each halve the backslashes, so four become one.
  // The listing splits sPath: the directory goes to df and only the pattern stays.
  // VexListQueryFile is true for a directory and false for a file, which is why the first check
  // has a NOT.
  app.ExpectValues({
      {"Set sPath = 'C:\\\\work\\\\*.txt'"},
      {"VexListFiles(frm.lb, frm.df, sPath, FA_Directory)", "1"},
      {"sPath || ' in ' || frm.df", "*.txt in c:\\work"},
      {"VexListSetSelect(frm.lb, 0) AND NOT VexListQueryFile(frm.lb, s)", "1"},
      {"s", "a.txt"},
      {"VexListSelectString(frm.lb, -1, '[old') > 0 AND VexListQueryFile(frm.lb, s)", "1"},
      {"s", "old\\"},
      {"Set sPath = 'C:\\\\none\\\\*.txt'"},
      {"VexListFiles(frm.lb, frm.df, sPath, FA_Standard)", "0"},
  });
}

TEST_F(ListBuiltins, ListADirectoryInAComboBox) {
  app.ExpectValues({
      {"Set sPath = 'C:\\\\work\\\\*.*'"},
      {"VexListFiles(frm.cmb, hWndNULL, sPath, FA_Directory | FA_Drive)", "1"},
      {"VexListQueryCount(frm.cmb) > 4 AND VexListSelectString(frm.cmb, -1, 'b') = 1", "1"},
  });
  // The list is opened so that the check below can show that VexListQueryFile closes it.
  SendMessage(app["cmb"], CB_SHOWDROPDOWN, true);
  app.ExpectValues({{"VexListQueryFile(frm.cmb, s)", "0"}, {"s", "b.dat"}});
  EXPECT_FALSE(SendMessage(app["cmb"], CB_GETDROPPEDSTATE));
  app.ExpectValues({
      {"VexListSelectString(frm.cmb, -1, '[-c') > 0 AND VexListQueryFile(frm.cmb, s)", "1"},
      {"s", "c:"},
  });
}

TEST_F(ListBuiltins, ChooseAFile) {
  const std::string_view open = "VexDlgOpenFile(frm, 'Open', sFilters, 2, n, s, sPath)";
  // Filters come in pairs of name and pattern, so a count of 1 is refused. These calls fail
  // without opening a dialog, hence no input is queued for them.
  app.ExpectValues({
      {open, "0"},  // There are no filters yet.
      {"Set sFilters[0] = 'Texts'"},
      {"Set sFilters[1] = '*.txt'"},
      {"VexDlgOpenFile(frm, 'Open', sFilters, 1, n, s, sPath)", "0"},
      {"Set sPath = 'C:\\\\work'"},
  });
  app.desktop.Later([&] { app.desktop.Press("Escape"); });
  app.ExpectValues({{open, "0"}, {"s || sPath", "C:\\work"}});

  const HWND focus = GetFocus();
  app.desktop.Later([&] {
    // Runs while the dialog is up, when its owner has to be disabled.
    EXPECT_FALSE(IsWindowEnabled(app["frm"]));
    app.desktop.Type("a.txt");
    app.desktop.Press("Enter");
  });
  app.ExpectValues(
      {{open, "1"}, {"n", "1"}, {"VexStrLowerX(s || ' ' || sPath)", "a.txt c:\\work\\a.txt"}});
  EXPECT_EQ(GetFocus(), focus);
}

TEST_F(ListBuiltins, ChooseAFont) {
  app.desktop.Later([&] { app.desktop.Press("Enter"); });
  app.ExpectValues({{"VexDlgChooseFont(frm, s, n, nList[0], nList[1])", "1"},
                    {"s != '' AND n >= 8 AND n <= 12 AND nList[0] = FONT_EnhNormal", "1"}});
}

// The style list runs Regular, Italic, Bold, Bold Italic.
TEST_F(ListBuiltins, ChooseAFontWithItsStyleAndEffects) {
  const std::string_view choose = "VexDlgChooseFont(frm, s, n, nList[0], nList[1])";
  // The results are sums of bits: 10 is bold 8 and italic 2, 6 is italic 2 and underline 4, 20 is
  // strikeout 16 and underline 4.
  for (const auto& [keys, enhancements] :
       {std::pair{"Alt+Y Down Down Down", "10"}, std::pair{"Alt+Y Down Alt+U", "6"},
        std::pair{"Alt+K Alt+U", "20"}}) {
    app.desktop.Later([&, keys = keys] { app.desktop.Press(keys); });
    app.desktop.Later([&, enhancements = enhancements] {
      app.desktop.Shot(std::string("font_dialog_") + enhancements);
      app.desktop.Press("Enter");
    });
    app.ExpectValues({{choose, "1"}, {"nList[0]", enhancements}});
  }
}

}  // namespace
}  // namespace parlotte
