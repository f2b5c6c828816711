// The built-ins for outlines.

#include <gtest/gtest.h>

#include "harness/appfile/text_outline_fixture.h"
#include "harness/base/test_files.h"
#include "harness/builtins/windowless_app.h"

namespace parlotte {
namespace {

class OutlineBuiltins : public testing::Test {
 protected:
  // Writes a small text outline and loads it as data, beside the application that runs the
  // scripts. The handle h and the item numbers form and contents stay in that application's
  // variables, where the tests pick them up. Entries without an expected value are just run.
  OutlineBuiltins() {
    PutFile(ScratchPath("drive_c/other.apt"), OutlineText(R"(
      Form Window: frmOther
        Title: Other
        Contents
          ! A remark
          Pushbutton: pbFirst
          Pushbutton: pbSecond
    )"));
    app_.ExpectValues({
        {"Set h = VexOutlineLoad('other.apt')"},
        {"Set form = VexOutlineChildOfType(h, VexOutlineTop(h), 1, TRUE)"},
        {"Set contents = VexOutlineChildOfType(h, form, 114, FALSE)"},
    });
  }

  WindowlessApp app_{R"(
    Variables
      Window Handle: h
      Number: form
      Number: contents
      Number: item
      Number: n
      Number: version
      Number: types[*]
      String: s
      Boolean: isApplication
      Boolean: isBinary
      Boolean: b
  )"};
};

TEST_F(OutlineBuiltins, WalkAndRead) {
  // The entries build on one another. The text 'Sec' is found inside pbSecond. Setting flags 3 on
  // that item sets 1 and 2 together, so a search that asks for flag 1 finds it, while one that
  // rules out flag 2 gives 0. Type 456 has an empty title, which is why the joined text ends after
  // 'Form Window:'.
  app_.ExpectValues({
      {"VexOutlineItemTextX(h, form, FALSE)", "frmOther"},
      {"VexOutlineItemLevel(h, form)", "1"},
      {"VexOutlineItemType(h, VexOutlineFirstChild(h, contents))", "188"},
      {"VexOutlineParent(h, VexOutlineLastChild(h, contents)) = contents", "1"},
      {"VexOutlineItemTypeText(h, form, 232, FALSE, s)", "1"},
      {"s || VexOutlineItemTitleX(1) || VexOutlineItemTitleX(456)", "OtherForm Window:"},
      {"VexOutlineGetAttributes(h, form, types)", "31"},
      {"types[0]", "30"},
      {"Set item = VexOutlineNextLikeItem(h, contents, 0, 'Sec', 0, 0)"},
      {"VexOutlineSetItemFlags(h, item, 3, TRUE)", "1"},
      {"VexOutlineNextLikeItem(h, contents, 0, '', 1, 0) = item", "1"},
      {"VexOutlineNextLikeItem(h, contents, 0, 'Sec', 0, 2)", "0"},
      {"VexOutlineIsWindowItem(h, form)", "0"},
  });
}

TEST_F(OutlineBuiltins, ChangeSaveAndLoadAgain) {
  // The variable item is used twice: first for the new data field, then for the copy of the form,
  // whose contents come out empty. The number in contents is still used after the outline has been
  // saved, unloaded and loaded from new.app, so item numbers must survive that round trip for
  // dfNew to be found.
  app_.ExpectValues({
      {"Set item = VexOutlineInsertItem(h, contents, 0, 4)"},
      {"VexOutlineSetData(h, item, 'dfNew', 1)", "1"},
      {"VexOutlineSetTypeData(h, form, 33, 'Plaid', 0)", "0"},
      {"VexOutlineSetDTData(h, item, 3, -7) AND VexOutlineGetDTData(h, item, 3, n)", "1"},
      {"n", "-7"},
      {"Set item = VexOutlineCopyItem(h, form, h, VexOutlineParent(h, form), form, FALSE, TRUE)"},
      {"VexOutlineFirstChild(h, VexOutlineChildOfType(h, item, 114, FALSE))", "0"},
      {"VexOutlineSaveAsText(h, 'new.apt', TRUE) AND VexOutlineSave(h, 'new.app')", "1"},
      {"VexOutlineUnload(h)", "1"},
      {"VexOutlineInfo('new.apt', isApplication, isBinary, b, n, b, version)", "1"},
      {"isApplication AND NOT isBinary AND version = 4022", "1"},
      {"Set h = VexOutlineLoad('new.app')"},
      {"VexOutlineItemTextX(h, VexOutlineNextLikeItem(h, contents, 0, 'df', 0, 0), FALSE)",
       "dfNew"},
      {"VexOutlineUnload(h)", "1"},
  });
  // The text file is checked apart from the binary one that was loaded above: it has tabs for
  // indentation and ends its lines with a carriage return and a line feed.
  EXPECT_NE(FileContents(ScratchPath("drive_c/new.apt")).find("\tData Field: dfNew\r\n"),
            std::string::npos);
}

TEST_F(OutlineBuiltins, RefuseWhatNamesNothing) {
  // The order matters. Deleting form takes its contents along, so both numbers are refused
  // afterwards, and the checks that need a living form come first. Refusals are joined with + or
  // OR, so one call that succeeds spoils the 0. The last unload fails because h was let go just
  // before.
  app_.ExpectValues({
      {"VexOutlineUnload(VexOutlineCurrent())", "0"},
      {"VexOutlineLoad('missing.apt') = hWndNULL", "1"},
      {"VexOutlineTop(hWndNULL) + VexOutlineItemType(h, form + 1) + VexOutlineItemLevel(h, 7)",
       "0"},
      {"VexOutlineInsertItem(h, contents, 0, 1) + VexOutlineInsertItem(h, contents, 0, 456)", "0"},
      {"VexOutlineSetDTData(h, form, 0, 1) OR VexOutlineSetDTData(h, form, 259, 1)", "0"},
      {"VexOutlineSetDTData(h, form, 20, 1) OR VexOutlineDeleteItem(h, VexOutlineTop(h))", "0"},
      {"VexOutlineDeleteItem(h, form)", "1"},
      {"VexOutlineSetData(h, contents, 'x', 1) OR VexOutlineSetItemFlags(h, form, 1, TRUE)", "0"},
      {"VexOutlineUnload(h)", "1"},
      {"VexOutlineUnload(h)", "0"},
  });
}

}  // namespace
}  // namespace parlotte
