/*
 * Checks the table's list view: editing, focus and validation, selection, fetching on demand,
 * column sizing and moving, scrolling and the split pane. Each test creates its own table, because
 * the flags and columns differ, and then fills it with ready rows or lets ServeRows supply them
 * when the table asks. Input goes through the simulated desktop or straight to the table as
 * messages. Results are read back by query messages and from the recorded notifications, which
 * pile up until a test clears them; a test that counts the effect of one step therefore clears
 * them just before it.
 */
#include <gmock/gmock.h>

#include "base/words.h"
#include "harness/table/table_host.h"
#include "platform/user/scroll_bar.h"

namespace parlotte {
namespace {

using testing::ElementsAre;

class ListViewTest : public testing::Test, public TableHost {
 protected:
  // The column goes by its number and not its place, so the answer stays with the same column
  // after it has been moved.
  int Width(int column) { return SendMessage(Column(column), TBM_QueryColumnWidth).number(); }
};

TEST_F(ListViewTest, TypingEditsCellsAndTabSkipsWhatIsNotEditable) {
  Create();
  Fill(3);
  desktop.Click(CellPoint(1, 0));
  // "x" is appended to r1c0, the first Tab passes over column 1 so that "Oslo" replaces r1c2, and
  // the second Tab goes on to column 0 of row 2.
  desktop.Type("x\tOslo\tnext");
  desktop.Shot("table-editing");
  EXPECT_EQ(Focus().row, 2);
  EXPECT_EQ(Focus().column, Column(0));
  EXPECT_EQ(Text(2, 0), "next") << "read from the open editor";
  // Escape closes the editor but does not take the text back: "next" is still in the row below.
  desktop.Press("Escape");

  EXPECT_EQ(Focus().column, HWND{});
  EXPECT_THAT((std::vector{Text(1, 0), Text(1, 1), Text(1, 2), Text(2, 0)}),
              ElementsAre("r1c0x", "r1c1", "Oslo", "next"));
  EXPECT_THAT(RowsWith(ROW_Edited), ElementsAre(1, 2));
  EXPECT_THAT(RowsWith(ROW_Selected), ElementsAre(2));
  EXPECT_EQ(Count(TBN_CellChanged), 3);
  // Three cells were changed, but two of them lie in row 1, and a row is reported once.
  EXPECT_EQ(Count(TBN_RowEdited), 2);
}

TEST_F(ListViewTest, TellsFocusAndSelectionOnlyWhenTheyChangeAsTheOwnerSeesThem) {
  Create();
  Fill(3);
  desktop.Click(CellPoint(1, 0));
  EXPECT_EQ(Count(TBN_SetFocus), 1) << "from outside the table";

  // Between two cells of a row the focus only moves on.
  notifications.clear();
  desktop.Press("Tab");
  EXPECT_EQ(Focus().column, Column(2));
  EXPECT_EQ(Count(TBN_KillFocus), 1);
  EXPECT_EQ(Count(TBN_SetFocus), 0);
  // Moving on by Tab is told as a click too, though no button was pressed.
  EXPECT_EQ(Count(TBN_Click), 1);

  // Typed letters change the text, not the selection as the owner sees it; a caret key does.
  notifications.clear();
  desktop.Type("ab");
  EXPECT_EQ(Count(TBN_EditSelChange), 0);
  EXPECT_EQ(Count(TBN_CellEdit), 2);
  desktop.Press("Home");
  EXPECT_EQ(Count(TBN_EditSelChange), 1);
}

TEST_F(ListViewTest, TakesAndGivesItsHooksByTheirNumbers) {
  Create();
  Fill(3);
  // Static, so that the lambda can count without a capture and still convert to a plain function
  // pointer.
  static int counted = 0;
  const TableHooks counting{.notify = [](HWND, TableNotification, uint16_t) -> LResult {
    ++counted;
    return 0;
  }};
  EXPECT_EQ(Send(TBM_SetHook, TBH_Notify, &counting), 0);
  desktop.Click(CellPoint(1, 0));
  EXPECT_GT(counted, 0);
  EXPECT_TRUE(notifications.empty()) << "the parent hears nothing while the hook is set";

  TableHooks read;
  EXPECT_EQ(Send(TBM_GetHook, TBH_Notify, &read), 1);
  EXPECT_EQ(read.notify, counting.notify);
  for (const uint16_t none : {13, 14, 30}) {
    // Setting answers 0 for numbers that are taken and for those that are not; what TBM_GetHook
    // returns tells them apart.
    EXPECT_EQ(Send(TBM_SetHook, none, &counting), 0);
    EXPECT_EQ(Send(TBM_GetHook, none, &read), 0) << none;
  }
  // Those that are never called are kept all the same.
  const TableHooks spare{.globalAlloc = [](uint16_t, uint32_t) { return HGLOBAL{}; },
                         .globalReAlloc = [](HGLOBAL, uint32_t, uint16_t) { return HGLOBAL{}; },
                         .spare11 = [] {},
                         .spare15 = [] {},
                         .spare16 = [] {}};
  for (const uint16_t kept : {11, 15, 16, 17, 18}) {
    EXPECT_EQ(Send(TBM_SetHook, kept, &spare), 0);
    EXPECT_EQ(Send(TBM_GetHook, kept, &read), 1) << kept;
  }
  // This member was filled in the first turn of the loop, so the later reads must have left it
  // alone.
  EXPECT_EQ(read.spare11, spare.spare11);
  EXPECT_EQ(read.globalReAlloc, spare.globalReAlloc);
  // A record whose hook is null takes the hook away again.
  const TableHooks empty;
  Send(TBM_SetHook, TBH_Notify, &empty);
  EXPECT_EQ(Send(TBM_GetHook, TBH_Notify, &read), 0);
}

TEST_F(ListViewTest, ARefusedValidationKeepsTheEditorInItsCell) {
  Create();
  Fill(3);
  desktop.Click(CellPoint(0, 0));
  // Set after the click, so that opening the editor is not itself put to the refusal.
  onValidate = [](const TableFocusMove&) { return ValidateResult::kRefuse; };
  desktop.Press("Tab Down Escape");
  desktop.Click(CellPoint(2, 2));
  desktop.Click(CellPoint(2, 1));
  EXPECT_FALSE(Send(TBM_Reset));
  EXPECT_EQ(Focus().row, 0);
  EXPECT_EQ(Focus().column, Column(0));
  EXPECT_EQ(GetDlgCtrlID(GetFocus()), kTblEditorId);
}

TEST_F(ListViewTest, TextSetIntoTheOpenEditorReachesTheRowWithoutMarkingIt) {
  Create();
  Fill(1);
  desktop.Press("Tab");
  SetText(0, 0, "set");
  // The first Tab moves to column 2; the second finds neither a further editable cell nor another
  // row.
  desktop.Press("Tab Tab");
  EXPECT_EQ(Focus().column, HWND{}) << "Tab past the last cell ends editing";
  EXPECT_EQ(Text(0, 0), "set");
  EXPECT_FALSE(RowHas(0, ROW_Edited));
}

TEST_F(ListViewTest, AnEditorScrolledOutOfSightGivesTheFocusToTheTable) {
  Create();
  Fill(50);
  desktop.Click(CellPoint(1, 0));
  // Row 1 leaves the view with its editor still open. The "x" typed meanwhile is lost, while the
  // "y" typed after scrolling back reaches the cell, hence "r1c0y".
  SendMessage(table, WM_VSCROLL, SB_PAGEDOWN);
  EXPECT_EQ(GetFocus(), table);
  desktop.Type("x");
  SendMessage(table, WM_VSCROLL, SB_TOP);
  EXPECT_EQ(GetDlgCtrlID(GetFocus()), kTblEditorId);
  desktop.Type("y");
  desktop.Press("Escape");
  EXPECT_EQ(Text(1, 0), "r1c0y");
}

TEST_F(ListViewTest, ADoubleClickOnAClosedCellIsReportedOnce) {
  Create();
  Fill(3);
  desktop.DoubleClick(CellPoint(1, 0));
  EXPECT_EQ(Count(TBN_DoubleClick), 1);
}

TEST_F(ListViewTest, ClicksAreReportedByWhereTheyFall) {
  enum Gesture { kClick, kDoubleClick, kRightClick };
  struct Case {
    const char* place;
    POINT point;
    Gesture gesture;
    TableNotification expected;
  };
  Create();
  Fill(3);
  const TableMetrics metrics = Metrics();
  const POINT corner = At(5, 5);
  const POINT rowHeader = At(5, metrics.headerHeight + metrics.rowHeight / 2);
  // Row 10 of a table with three rows, so the point falls in the empty space under them.
  const POINT belowRows = CellPoint(10, 1);
  const Case cases[] = {
      {"corner", corner, kClick, TBN_CornerClick},
      {"corner", corner, kDoubleClick, TBN_CornerDoubleClick},
      {"corner", corner, kRightClick, TBN_CornerRightClick},
      {"title", CellPoint(-1, 1), kDoubleClick, TBN_CaptionDoubleClick},
      {"title", CellPoint(-1, 1), kRightClick, TBN_CaptionRightClick},
      {"row header", rowHeader, kClick, TBN_RowHeaderClick},
      {"row header", rowHeader, kDoubleClick, TBN_RowHeaderDoubleClick},
      {"fixed cell", CellPoint(1, 1), kClick, TBN_Click},
      {"fixed cell", CellPoint(1, 1), kRightClick, TBN_RightClick},
      {"fixed cell", CellPoint(1, 1), kDoubleClick, TBN_DoubleClick},
      {"below the rows", belowRows, kDoubleClick, TBN_DoubleClick},
  };
  std::vector<bool> outside;
  // The answer holds just while the notification is being handled, so it is sampled inside the
  // hook; once all is over it must be false again.
  onAnyHook = [&] { outside.push_back(Send(TBM_QueryClickOutsideRows)); };
  for (const Case& test : cases) {
    // Two cases in a row may click the same point. The pause keeps them from being joined into a
    // double click.
    desktop.PassTime(1000);
    notifications.clear();
    outside.clear();
    if (test.gesture == kDoubleClick) {
      desktop.DoubleClick(test.point);
    } else {
      desktop.Click(test.point, test.gesture == kRightClick ? VK_RBUTTON : VK_LBUTTON);
    }
    EXPECT_THAT(notifications, testing::Contains(test.expected)) << test.place;
    if (test.expected == TBN_DoubleClick) {
      // A fixed cell and the empty space send the same notification, and this query is what
      // distinguishes them.
      EXPECT_EQ(outside.back(), test.point == belowRows) << test.place;
    }
  }
  EXPECT_FALSE(Send(TBM_QueryClickOutsideRows));
}

TEST_F(ListViewTest, RowsAreSelectedWithMouseAndKeys) {
  Create();
  Fill(50);
  desktop.Drag(CellPoint(1, 1), CellPoint(3, 1));
  EXPECT_THAT(RowsWith(ROW_Selected), ElementsAre(1, 2, 3));
  desktop.Shot("table-selection");
  // Shift+Down extends the selection to row 4. Ctrl+Down moves the focus to 5 and then 6 without
  // selecting, and Space adds row 6, which leaves 5 out.
  desktop.Press("Shift+Down Ctrl+Down Ctrl+Down Space");
  EXPECT_THAT(RowsWith(ROW_Selected), ElementsAre(1, 2, 3, 4, 6));
  desktop.Press("End");
  EXPECT_THAT(RowsWith(ROW_Selected), ElementsAre(49));
  desktop.Press("Shift+Home");
  EXPECT_EQ(RowsWith(ROW_Selected).size(), 50u);
  EXPECT_EQ(Scroll().topRow, 0);
}

TEST_F(ListViewTest, ADynamicRangeIsFetchedAsItIsReached) {
  Create(ThreeColumns(TBL_Flag_Refetchable));
  ServeRows(500);
  Send(TBM_SetDynamicRange);
  desktop.Pump();
  // Only what is in view should have been asked for, far less than the 500 rows on offer.
  EXPECT_LT(fetchedRows.size(), 20u);
  desktop.Press("PageDown PageDown");
  EXPECT_EQ(Focus().row, Scroll().topRow);
  EXPECT_LT(fetchedRows.size(), 60u);
  desktop.Press("End");
  EXPECT_EQ(Focus().row, 499);
  EXPECT_EQ(Scroll().maxRow, 499);
  // Reaching the last row settles how many there are, which ends the dynamic range.
  EXPECT_FALSE(Send(TBM_QueryDynamicRange));
}

TEST_F(ListViewTest, ColumnsAreSizedAndMovedByTheirTitles) {
  Create(ThreeColumns(TBL_Flag_SizableCols | TBL_Flag_MovableCols));
  Fill(3);
  const int left = Send(TBM_QueryRowHeaderWidth);
  // Near the lower edge of the header, where a title can be taken hold of and moved; the sizing
  // drags below start higher up, at 5.
  const int grip = Metrics().headerHeight - 3;
  desktop.Drag(At(left + 50, grip), At(left + 250, grip));
  EXPECT_EQ(Send(TBM_QueryColumnPos, 0), 2);
  // Column 0 has gone to the end, so column 1 is now the leftmost and its right edge lies at left
  // + 100.
  desktop.Drag(At(left + 100, 5), At(left + 130, 5));
  EXPECT_EQ(Width(1), 130);
  desktop.Drag(At(left + 130, 5), At(0, 5));
  EXPECT_EQ(Width(1), 2 * Metrics().charWidth + 1) << "the line stops two characters on";
}

TEST_F(ListViewTest, ALockedColumnStaysPut) {
  TableCreateParams params = ThreeColumns(TBL_Flag_MovableCols | TBL_Flag_HScrollByCols);
  params.columns.push_back({250, 20, COL_Visible | COL_Editable, CellType::kText, "Two\r\nlines"});
  Create(params);
  Fill(30);
  Send(TBM_SetLockedColumns, 1);
  desktop.Click(CellPoint(0, 2));
  desktop.Press("Tab");
  // With this flag the position counts columns and not pixels.
  EXPECT_EQ(Scroll().horizontalPosition, 2);
  desktop.Shot("table-locked");
  // Column 0 is still found at its usual place although the others have scrolled by two.
  desktop.Click(CellPoint(1, 0));
  EXPECT_EQ(Focus().column, Column(0));
  EXPECT_FALSE(Send(TBM_HitTest, TBL_Hit_MovableTitle, POINT{60, Metrics().headerHeight - 2}));
  // Position 0 belongs to the locked part, so another column may not be moved there.
  EXPECT_FALSE(Send(TBM_SetColumnPos, 2, 0));
}

TEST_F(ListViewTest, ChangingHowColumnsScrollStartsAtTheLeft) {
  TableCreateParams params = ThreeColumns();
  for (int i = 0; i < 6; ++i) params.columns.push_back(params.columns[i % 3]);
  Create(params);
  Fill(3);
  SendMessage(table, WM_HSCROLL, SB_THUMBPOSITION, POINT{40, 0});
  ASSERT_EQ(Scroll().horizontalPosition, 40);
  for (bool byColumns : {true, false}) {
    Send(TBM_SetTableFlags, TBL_Flag_HScrollByCols, byColumns);
    EXPECT_EQ(Scroll().horizontalPosition, 0) << byColumns;
    EXPECT_EQ(Send(TBM_QueryHorzScroll) & 0xFFFF, 0) << byColumns;
    // Moves off the left edge again, so that the next change of the flag has a position to reset.
    SendMessage(table, WM_HSCROLL, SB_LINERIGHT);
  }
}

TEST_F(ListViewTest, ASplitPaneHasItsOwnRowsAndAMovableBar) {
  Create(ThreeColumns(TBL_Flag_AdjustableSplit));
  Fill(30);
  Send(TBM_DefineSplitWindow, true, 3);
  EXPECT_EQ(Send(TBM_QuerySplitWindow), 3);
  // Rows of the split pane have numbers of their own, which start at kTblMinSplitRow.
  EXPECT_EQ(Send(TBM_InsertRow, 0, kTblMinSplitRow), kTblMinSplitRow);
  const TableMetrics metrics = Metrics();
  desktop.Click(At(60, metrics.splitBarTop + 10));
  desktop.Type("total");
  // Pulling the bar up by one row height gives the pane one more row, 4 in place of 3.
  desktop.Drag(At(60, metrics.splitBarTop + 1),
               At(60, metrics.splitBarTop + 1 - metrics.rowHeight));
  desktop.Shot("table-split");
  EXPECT_EQ(Send(TBM_QuerySplitWindow), 4);
  EXPECT_EQ(Text(kTblMinSplitRow, 0), "total");
  Send(TBM_SwitchSplitFocus);
  EXPECT_EQ(Focus().row, 0);
}

TEST_F(ListViewTest, AScrollBarKeptWithNothingToScrollReachesItsLimit) {
  constexpr int kIdleMax = 32767;
  const auto range = [](HWND window, ScrollBarKind bar) {
    const ScrollRange r = GetScrollRange(window, bar);
    return std::pair(r.min, r.max);
  };
  Create(ThreeColumns(TBL_Flag_ShowVScroll));
  Fill(3);
  EXPECT_EQ(range(table, SB_VERT), std::pair(0, kIdleMax));
  SendMessage(table, WM_VSCROLL, SB_LINEDOWN);
  // Position 9 lies beyond the three rows, so a table that took it would show a wrong top row.
  SendMessage(table, WM_VSCROLL, SB_THUMBPOSITION, POINT{9, 0});
  EXPECT_EQ(Scroll().topRow, 0);

  Send(TBM_DefineSplitWindow, true, 3);
  desktop.Pump();
  constexpr uint16_t kUpperBar = 256;
  constexpr uint16_t kLowerBar = 512;
  EXPECT_EQ(range(GetDlgItem(table, kUpperBar), SB_CTL), std::pair(0, kIdleMax));
  EXPECT_EQ(range(GetDlgItem(table, kLowerBar), SB_CTL),
            std::pair(kTblMinSplitRow, kTblMinSplitRow));

  Send(TBM_DefineSplitWindow, false, 0);
  Send(TBM_SetView, Raw(TableView::kForm));
  desktop.Pump();
  EXPECT_EQ(range(table, SB_VERT), std::pair(0, kIdleMax));
}

TEST_F(ListViewTest, AnAdjustableSplitSharesAWindowThatGrewTooSmall) {
  Create(ThreeColumns(TBL_Flag_AdjustableSplit));
  Fill(30);
  Send(TBM_DefineSplitWindow, true, 3);
  const TableMetrics before = Metrics();
  MoveWindow(table, {10, 10, 450, 10 + before.headerHeight + 4 * before.rowHeight});
  desktop.Pump();
  const int height = GetClientRect(table).bottom;
  // The panes halve what is left under the header: with a height of 100 and a header of 20, the
  // bar stands at 100 - 40 = 60.
  EXPECT_EQ(Metrics().splitBarTop, height - (height - before.headerHeight) / 2);
}

TEST_F(ListViewTest, PutOffFetchesAreMadeLater) {
  static bool isBusy;
  Create();
  ServeRows(2);
  isBusy = true;
  hooks().deferFetch = [] { return isBusy; };
  Send(TBM_SetRange, 0, POINT{0, 1});
  // Paints at once while the hook still puts fetches off, so the row has to read as empty.
  UpdateWindow(table);
  EXPECT_EQ(Text(1, 0), "");
  isBusy = false;
  desktop.Pump();
  EXPECT_THAT(fetchedRows, ElementsAre(0, 1));
}

TEST_F(ListViewTest, ADesignTableShowsASampleRowAndSelectsColumns) {
  TableCreateParams params = ThreeColumns(TBL_Flag_SelectableCols);
  params.flags &= ~TBL_Flag_Live;
  Create(params);
  // Without TBL_Flag_Live there is no place for a row until TBM_CreateRowStore has made one.
  EXPECT_EQ(Send(TBM_InsertRow), kTblTempRow);
  ASSERT_TRUE(Send(TBM_CreateRowStore));
  EXPECT_EQ(Send(TBM_InsertRow), 0);
  EXPECT_TRUE(Send(TBM_SetCellText, 1, "sample"));
  desktop.Click(CellPoint(-1, 1));
  EXPECT_TRUE(SendMessage(Column(1), TBM_QueryColumnFlags, 0, COL_Selected));
  // Row 3 does not exist, so the selected column must be painted dark below the sample row as
  // well.
  EXPECT_EQ(desktop.ColorAt(CellPoint(3, 1)), kRgbBlack);
}

}  // namespace
}  // namespace parlotte
