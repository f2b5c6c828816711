// The built-ins for the edit commands and the clipboard.
#include <gtest/gtest.h>

#include "harness/runtime/windowed_app.h"
#include "platform/controls/controls.h"
#include "windows/item_state.h"
#include "windows/window_data.h"

namespace parlotte {
namespace {

// The form has a field of each kind that the edit commands treat differently: editable, a combo
// box, read-only and a table.
class EditBuiltins : public testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(app.Run()) << app.errors(); }

  void Select(std::string_view field, uint16_t start, uint16_t end) {
    // The edit commands act on the window with the focus, so the field gets it along with the
    // selection. The low word is the start and the high word the end.
    SetFocus(app[field]);
    SendMessage(app[field], EM_SETSEL, 0, MakeLong(start, end));
  }

  WindowedApp app{R"(
    Variables
      String: s
    Form Window: frm
      Contents
        Data Field: df
        Combo Box: cmb
        Multiline Field: mlFixed
          Editable? No
        Child Table: tbl
          Contents
            Column: col
  )"};
};

// A combo box is selected in through its edit field; a stale handle is left alone.
TEST_F(EditBuiltins, SelectCharactersOfAFieldOrAComboBox) {
  app.ExpectValues({{"Set frm.df = 'pear tree'"}, {"Set frm.cmb = 'apple'"}});
  WndSetEditSelection(app["df"], 2, 6);
  WndSetEditSelection(app["cmb"], 1, 3);
  WndSetEditSelection(HWND{0xFFFE}, 1, 3);
  EXPECT_EQ(SendMessage(app["df"], EM_GETSEL).bits(), MakeLong(2, 6));
  EXPECT_EQ(SendMessage(WndGetComboEdit(app["cmb"]), EM_GETSEL).bits(), MakeLong(1, 3));
}

TEST_F(EditBuiltins, WorkOnTheFieldThatHasTheFocus) {
  app.ExpectValues({{"Set frm.df = 'pear tree'"}, {"Set frm.mlFixed = 'oak'"}});
  Select("df", 0, 0);
  // With nothing selected, an empty clipboard and no change to undo, the commands are unavailable.
  // A failed paste leaves its string alone.
  app.ExpectValues({
      {"VexEditCanCut() OR VexEditCanPaste() OR VexEditCanUndo()", "0"},
      {"Set s = 'kept'"},
      {"VexEditPasteString(s)", "0"},
      {"s", "kept"},
  });
  Select("df", 0, 5);
  // Characters 0 to 5 are 'pear ' with its space. Cutting moves them to the clipboard, and undo
  // puts them back in the field.
  app.ExpectValues({
      {"VexEditCanCut() AND VexEditCut() AND VexEditPasteString(s)", "1"},
      {"s || '/' || frm.df", "pear /tree"},
      {"VexEditCanUndo() AND VexEditUndo()", "1"},
      {"frm.df", "pear tree"},
  });
  Select("df", 0, 4);
  // Clearing deletes the selection without replacing the clipboard, so 'plum' is still there to be
  // pasted in place of 'pear'.
  app.ExpectValues({
      {"VexEditCopyString('plum') AND VexEditClear()", "1"},
      {"frm.df", " tree"},
      {"VexEditCanPaste() AND VexEditPaste()", "1"},
      {"frm.df", "plum tree"},
      {"VexEditCanInsertObject() OR VexEditInsertObject() OR VexEditPasteSpecial()", "0"},
  });
  Select("mlFixed", 0, 3);
  // A field that is not editable can still be copied from, but not cut from or pasted into.
  app.ExpectValues({
      {"VexEditCanCut() OR VexEditCanPaste()", "0"},
      {"VexEditCopy() AND VexEditPasteString(s)", "1"},
      {"s", "oak"},
  });
  SetFocus({});
  app.ExpectValues({{"VexEditCopy() OR VexEditCanPaste()", "0"}});
}

TEST_F(EditBuiltins, CountATablesSelectedRows) {
  app.ExpectValues({{"VexTblInsertRow(frm.tbl, 0)", "0"}});
  SetFocus(app["tbl"]);
  // For a table, a selected row takes the place of selected text. Before there is one, nothing can
  // be cut.
  app.ExpectValues({
      {"VexEditCanCut() OR VexEditCanPaste()", "0"},
      {"VexTblSetRowFlags(frm.tbl, 0, ROW_Selected, TRUE) AND VexEditCopyString('plum')", "1"},
      {"VexEditCanCut() AND VexEditCanPaste()", "1"},
  });
}

}  // namespace
}  // namespace parlotte
