/*
 * Checks how the table stores its rows: the blocks it asks for, the gaps that deleted rows leave,
 * what may be dropped and fetched again, and the limits on cells and reads. The memory tests route
 * allocation through LoggedAlloc and LoggedReAlloc, which write to one shared record that has to
 * be reset before use. The last two tests are broader: one compares a long random run with a
 * simple vector of rows, and the other upsets the table from inside its own hooks.
 */
#include <gmock/gmock.h>

#include <random>

#include "base/words.h"
#include "harness/table/table_host.h"
#include "platform/controls/edit.h"

namespace parlotte {
namespace {

using testing::ElementsAre;

class RowsTest : public testing::Test, public TableHost {
 protected:
  // With keepNumbers the row leaves a gap and the others keep their numbers; without it the later
  // rows move up by one. False means that nothing was deleted.
  bool Delete(int row, bool keepNumbers) { return Send(TBM_DeleteRow, keepNumbers, POINT{row, 1}); }
};

// What the owner's allocation hooks were asked for, and the one size that they refuse.
struct MemoryLog {
  std::vector<uint32_t> allocated;
  std::vector<uint32_t> reallocated;
  // Compared for equality and not as a limit: 200 refuses requests for exactly 200 bytes and lets
  // larger ones through.
  uint32_t refused = 0;
};
// Global because the hooks are plain functions and have no other way to reach it.
MemoryLog memory;

HGLOBAL LoggedAlloc(uint16_t flags, uint32_t size) {
  // Logged before the decision, so refused requests are in the list too.
  memory.allocated.push_back(size);
  return size == memory.refused ? HGLOBAL{} : GlobalAlloc(flags, size);
}

HGLOBAL LoggedReAlloc(HGLOBAL block, uint32_t size, uint16_t flags) {
  memory.reallocated.push_back(size);
  // A refusal leaves the old block as it was, and it still belongs to the caller.
  return size == memory.refused ? HGLOBAL{} : GlobalReAlloc(block, size, flags);
}

// The store's header and the entries of its two panes, then a byte for each column's buttons.
TEST_F(RowsTest, TheOwnerGivesTheTableItsBlocksOrRefusesThem) {
  memory = {};
  TableCreateParams params = ThreeColumns();
  params.globalAlloc = LoggedAlloc;
  params.validate = [](HWND, const TableFocusMove&) { return ValidateResult::kRefuse; };
  // Calls CreateWindow directly, so that a creation that fails can be seen as a null handle.
  const auto make = [&] {
    return CreateWindow(
        {.className = kTableClass, .style = WS_CHILD, .parent = frame, .param = &params});
  };
  const HWND made = make();
  ASSERT_TRUE(made);
  EXPECT_THAT(memory.allocated, ElementsAre(150, 800, 800, 1, 1, 1));
  TableHooks given;
  EXPECT_TRUE(SendMessage(made, TBM_GetHook, TBH_GlobalAlloc, &given).number());
  EXPECT_EQ(given.globalAlloc, LoggedAlloc);
  EXPECT_TRUE(SendMessage(made, TBM_GetHook, TBH_Validate, &given).number());
  EXPECT_EQ(given.validate, params.validate);
  DestroyWindow(made);

  // 150 fails the very first request; 1 fails after the three large blocks have been handed out,
  // so creation must also give up cleanly halfway.
  for (const uint32_t refused : {150u, 1u}) {
    memory = {.refused = refused};
    EXPECT_FALSE(make()) << refused;
  }
}

// Each run of deleted numbers takes four bytes of a list that grows a hundred bytes at a time.
TEST_F(RowsTest, ARefusedGapListKeepsTheRowThatWasToGo) {
  Create();
  Fill(60);
  memory = {.refused = 200};
  const TableHooks owner{.globalAlloc = LoggedAlloc, .globalReAlloc = LoggedReAlloc};
  Send(TBM_SetHook, TBH_GlobalAlloc, &owner);
  Send(TBM_SetHook, TBH_GlobalReAlloc, &owner);
  // Every other row goes, so no two gaps join into one run. Rows 51 down to 3 make 25 runs, and 25
  // * 4 bytes fill the first 100 exactly; row 1 is the one that needs the list to grow.
  for (int row = 51; row > 1; row -= 2) ASSERT_TRUE(Delete(row, true)) << row;
  EXPECT_THAT(memory.allocated, ElementsAre(100));

  EXPECT_FALSE(Delete(1, true));
  EXPECT_EQ(Count(TBN_OutOfMemory), 1);
  EXPECT_EQ(Text(1, 0), "r1c0");
  memory.refused = 0;
  EXPECT_TRUE(Delete(1, true));
  // Two entries: the refused attempt and the one that was granted.
  EXPECT_THAT(memory.reallocated, ElementsAre(200, 200));
  EXPECT_EQ(Send(TBM_FetchRow, 0, 1), Raw(FetchResult::kDeleted));
}

TEST_F(RowsTest, ADumpWithoutItsBufferSaysSo) {
  Create();
  memory = {.refused = 3000};
  const TableHooks owner{.globalAlloc = LoggedAlloc};
  Send(TBM_SetHook, TBH_GlobalAlloc, &owner);
  desktop.Later([&] {
    EXPECT_EQ(desktop.BoxText(), "can't allocate buffer!");
    desktop.Press("Enter");
  });
  EXPECT_EQ(Send(TBM_DebugDump), 0);
  EXPECT_THAT(memory.allocated, ElementsAre(3000));
}

TEST_F(RowsTest, DeletingMayKeepTheOtherRowsNumbers) {
  Create();
  Fill(4);
  Delete(1, true);
  EXPECT_THAT(RowsWith(0), ElementsAre(0, 2, 3));
  EXPECT_EQ(Send(TBM_FetchRow, 0, 1), Raw(FetchResult::kDeleted));
  EXPECT_EQ(Text(2, 0), "r2c0");

  // The new row is number 4 and not 3, because the gap at 1 still counts.
  EXPECT_EQ(Send(TBM_InsertRow, 0, kTblAfterRows), 4);
  Send(TBM_SetCellText, 0, "new");
  EXPECT_EQ(Text(4, 0), "new");
  Delete(2, false);
  // Row 3 has moved up to 2, while the older gap at 1 stays and can't be deleted again.
  EXPECT_EQ(Text(2, 0), "r3c0");
  for (int row : {1, 9, kTblTempRow}) EXPECT_FALSE(Delete(row, false)) << row;
}

TEST_F(RowsTest, RowsThatTheOwnerReportsDeletedDisappear) {
  Create();
  onFetch = [](int row) {
    // Ends the range: rows 0 to 5 are answered for, and the odd ones among them are reported as
    // deleted.
    if (row > 5) return FetchResult::kNoRow;
    return row % 2 ? FetchResult::kDeleted : FetchResult::kFetched;
  };
  Send(TBM_SetDynamicRange);
  desktop.Pump();
  EXPECT_THAT(RowsWith(0), ElementsAre(0, 2, 4));
}

TEST_F(RowsTest, EditedRowsAreNeverDropped) {
  Create(ThreeColumns(TBL_Flag_Refetchable));
  Fill(1000);
  desktop.Click(CellPoint(2, 0));
  desktop.Type("!");
  desktop.Press("Escape");
  // Reading a row makes the table fetch it if its data is gone, so this loop pushes earlier rows
  // out of memory.
  for (int row = 0; row < 1000; ++row) ASSERT_EQ(Text(row, 1), "r" + std::to_string(row) + "c1");
  EXPECT_LE(RowsWith(ROW_HasData).size(), 100u);

  const TableColumnDesc added{.width = 1, .flags = COL_Visible};
  // 99 is past the last column, so the new one is appended and becomes column 3.
  ASSERT_TRUE(Send(TBM_CreateColumn, 99, &added));
  EXPECT_EQ(Text(2, 0), "r2c0!");
  // An edited row is not fetched again, as that would lose the edit, so its new cell stays empty.
  // Row 999 was not edited and gets its text from the owner.
  EXPECT_EQ(Text(2, 3), "");
  EXPECT_EQ(Text(999, 3), "r999c3");
}

TEST_F(RowsTest, AFullTableRefusesAnInsertAndChangesNothing) {
  TableCreateParams params = ThreeColumns();
  params.rowsInMemory = 4;
  Create(params);
  Fill(3);
  EXPECT_EQ(Send(TBM_InsertRow, 0, 0), kTblTempRow);
  EXPECT_EQ(Count(TBN_CacheFull), 1);
  EXPECT_EQ(Scroll().maxRow, 2);
  EXPECT_EQ(Text(0, 0), "r0c0");
}

TEST_F(RowsTest, CellsAreBoundedAndKeepTheirColoursAndData) {
  TableCreateParams params = ThreeColumns();
  params.columns[1] = {100, 3, COL_Visible | COL_Editable, CellType::kGauge};
  params.columns[2].flags |= COL_UpperCase;
  Create(params);
  Fill(1);
  SetText(0, 0, std::string(40000, 'x'));
  // One byte of the maximum is taken by the terminator.
  EXPECT_EQ(Text(0, 0).size(), size_t{kTblMaxCellSize - 1});
  EXPECT_EQ(Text(0, 2), "R0C2");

  TableCell cell{0, 1, std::string("a\0bcd", 5)};
  Send(TBM_SetCellData, 1, &cell);
  Send(TBM_GetRowCellData, 0, &cell);
  // Data goes by its length and not by a terminator: the null inside is kept, and the five bytes
  // are cut to the column's maximum of 3.
  EXPECT_EQ(cell.contents, std::string("a\0b", 3));

  SendMessage(Column(2), TBM_SetCellTextColor, false, RGB(255, 0, 0));
  EXPECT_EQ(SendMessage(Column(2), TBM_QueryCellTextColor).bits(), RGB(255, 0, 0));
  EXPECT_TRUE(RowHas(0, ROW_HasCellColors));
  SendMessage(Column(2), TBM_SetCellTextColor, false, kTblDefaultColor);
  EXPECT_FALSE(RowHas(0, ROW_HasCellColors));

  desktop.Click(CellPoint(0, 1));
  desktop.Press("Enter Tab");
  // Enter in the gauge cell counts as a double click.
  EXPECT_EQ(Count(TBN_DoubleClick), 1);
  EXPECT_EQ(Focus().column, Column(2));
}

TEST_F(RowsTest, ReadsKeepToTheMaximumOfTheirRecord) {
  TableCreateParams params = ThreeColumns();
  params.columns[1] = {100, 10, COL_Visible | COL_Editable, CellType::kGauge};
  Create(params);
  Fill(1);
  SetText(0, 0, "abcdef");
  TableCell data{0, 1, "gauge"};
  Send(TBM_SetCellData, 1, &data);
  struct Case {
    Message message;
    ColumnId column;
    int maximum;
    std::string_view contents;
  };
  // For text the maximum includes the terminator, so 4 gives "abc" and 1 gives nothing; for data
  // it does not, so 2 gives "ga". Zero means no limit.
  for (const Case c :
       {Case{TBM_GetRowCellText, 0, 4, "abc"}, Case{TBM_GetRowCellText, 0, 1, ""},
        Case{TBM_GetRowCellText, 0, 0, "abcdef"}, Case{TBM_GetRowCellText, 0, 99, "abcdef"},
        Case{TBM_GetCellText, 0, 4, "abc"}, Case{TBM_GetRowCellData, 1, 2, "ga"},
        Case{TBM_GetCellData, 1, 0, "gauge"}}) {
    TableCell cell{0, c.column, "", c.maximum};
    EXPECT_EQ(Send(c.message, 0, &cell), static_cast<int>(c.contents.size())) << c.maximum;
    EXPECT_EQ(cell.contents, c.contents) << c.maximum;
  }
  // So do the titles, in the room of a C string; the row header's leaves no room untouched.
  Send(TBM_SetRowHeaderTitle, 0, std::string_view("No."));
  for (auto [room, expected] : {std::pair{3, "Na"}, {0, ""}, {99, "Name"}}) {
    std::string title = "old";
    EXPECT_EQ(SendMessage(Column(0), WM_GETTEXT, room, &title).number(), std::strlen(expected));
    EXPECT_EQ(title, expected) << room;
  }
  for (auto [room, expected] : {std::pair{3, "No"}, {0, "old"}, {99, "No."}}) {
    std::string title = "old";
    EXPECT_EQ(Send(TBM_GetRowHeaderTitle, room, &title), room ? std::strlen(expected) : 0);
    EXPECT_EQ(title, expected) << room;
  }
}

TEST_F(RowsTest, ARandomRunAgreesWithAPlainModel) {
  struct Row {
    std::string text;
    bool isHidden = false;
  };
  std::vector<Row> model;
  // A fixed seed, so that a failing step comes up again in the next run.
  std::mt19937 random(11);
  Create(ThreeColumns(TBL_Flag_Refetchable | TBL_Flag_LimitDiscardable));
  for (int step = 0; step < 1500; ++step) {
    const int size = static_cast<int>(model.size());
    const int row = size ? static_cast<int>(random() % size) : 0;
    const int other = size ? static_cast<int>(random() % size) : 0;
    const std::string text = std::to_string(step);
    // An empty table can only be inserted into. Otherwise two of nine choices insert and one
    // deletes, so the table grows as the run goes on.
    switch (size ? random() % 9 : 0) {
      case 0:
      case 1:
        ASSERT_EQ(Send(TBM_InsertRow, 0, row), row);
        Send(TBM_SetCellText, 0, text);
        model.insert(model.begin() + row, {text});
        break;
      case 2:
        ASSERT_TRUE(Delete(row, false));
        model.erase(model.begin() + row);
        break;
      case 3:
        model[row].isHidden = !model[row].isHidden;
        ASSERT_TRUE(Send(TBM_SetRowFlags, ROW_Hidden, POINT{row, model[row].isHidden}));
        break;
      case 4:
        ASSERT_TRUE(Send(TBM_SwapRows, 0, POINT{row, other}));
        std::swap(model[row], model[other]);
        break;
      case 5: {
        const TableFocus cell{row, Column(0), 0};
        ASSERT_EQ(Send(TBM_SetFocusCell, 0, &cell), !model[row].isHidden);
        if (model[row].isHidden) break;
        // Setting the focus is expected to leave the whole text selected, so this replaces it all.
        SendMessage(Column(0), EM_REPLACESEL, 0, text);
        model[row].text = text;
        break;
      }
      case 6: Send(TBM_DefineSplitWindow, other % 2, 3); break;
      case 7:
        Send(TBM_Scroll, static_cast<WParam>(other % 3), POINT{row, 0});
        // Most scrolls are left unpumped, so that later steps also meet a table with work still
        // pending.
        if (step % 8 == 0) desktop.Pump();
        break;
      case 8:  // Home and Down walk the rows that are not hidden.
        // The editor has to close first, or the keys would be sent while a cell is still being
        // edited.
        Send(TBM_KillEdit);
        Send(WM_KEYDOWN, VK_HOME);
        for (int i = 0; i <= row; ++i) {
          if (model[i].isHidden) continue;
          ASSERT_EQ(Focus().row, i) << "step " << step;
          Send(WM_KEYDOWN, VK_DOWN);
        }
    }
    // Holds for an empty table as well, where maxRow is -1.
    ASSERT_EQ(Scroll().maxRow + 1, std::ssize(model));
    for (int i = 0; i < std::ssize(model); ++i) {
      ASSERT_EQ(Text(i, 0), model[i].text) << "step " << step;
      ASSERT_EQ(RowHas(i, ROW_Hidden), model[i].isHidden) << "step " << step;
    }
  }
}

// Each upset is tried at each call of a hook in turn. The sanitizers judge the outcome.
TEST_F(RowsTest, AHookMayResetRebuildOrDestroyTheTableOrHalt) {
  struct Halt {};
  const TableCreateParams params = ThreeColumns(TBL_Flag_Refetchable | TBL_Flag_SizableCols);
  const std::function<void()> upsets[] = {[&] { DestroyWindow(table); },
                                          [&] { Send(TBM_Reset); },
                                          [&] { Send(TBM_DestroyColumns); },
                                          [&] { Send(TBM_Recreate, 0, &params); },
                                          [&] { Send(TBM_SetView, Raw(TableView::kForm)); },
                                          [&] { Delete(0, true); },
                                          [] { throw Halt{}; }};
  const auto work = [&] {
    Send(TBM_SetDynamicRange);
    UpdateWindow(table);
    Send(WM_LBUTTONDOWN, 0, POINT{60, 50});
    SendMessage(GetFocus(), WM_CHAR, 'x');
    // The focus is asked for anew for each key, since the one before may have moved it or
    // destroyed the window.
    for (WParam key : {VK_TAB, VK_TAB, VK_ESCAPE, VK_END}) SendMessage(GetFocus(), WM_KEYDOWN, key);
    Send(TBM_InsertRow, 0, 0);
    Send(TBM_SetColumnPos, 0, 2);
    Delete(1, false);
    UpdateWindow(table);
  };
  MoveWindow(frame, 0, 0, 140, 130);  // Small, for speed.
  for (const auto& upset : upsets) {
    // The number of calls is learnt from the run itself: calls starts at 1 to let the first round
    // in, and is then counted afresh. If a round makes 12 calls, the one with fatalCall 11 is the
    // last.
    for (int fatalCall = 0, calls = 1; fatalCall < calls; ++fatalCall) {
      // Cleared so that the calls made while the table is set up are neither counted nor upset.
      onAnyHook = nullptr;
      Create(params);
      ServeRows(4);
      calls = 0;
      onAnyHook = [&] {
        // Counted before the upset runs, so hooks called from within it see a higher number and do
        // not start it again.
        if (calls++ == fatalCall) upset();
      };
      try {
        work();
      } catch (const Halt&) {
        // The count is already past fatalCall, so this second run goes undisturbed and shows that
        // the table still works after an exception has passed through it.
        work();
        EXPECT_TRUE(Send(TBM_Reset));
      }
    }
  }
  // The hook refers to variables of the loops above, which no longer exist here.
  onAnyHook = nullptr;
}

}  // namespace
}  // namespace parlotte
