/*
 * Drives a table in its form view with mouse and keys, and checks how records are stepped through,
 * how fields are edited, placed and sized, and how radio group and check box columns behave. The
 * fixture creates the table, fills ten rows and switches the view, so a test body starts with the
 * form on show. Tests reach a field by the position that the table reports for its column, or a
 * control by its window text. Steps that answer a dialog are queued with Later before the message
 * that opens it, since that message returns its result once the dialog is done.
 */
#include <gmock/gmock.h>

#include "base/words.h"
#include "harness/table/table_host.h"
#include "platform/controls/edit.h"
#include "platform/user/dialog.h"
#include "resources/dialogs/table_buttons.h"
#include "support/controls3d/controls3d.h"

namespace parlotte {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;

constexpr uint16_t kFirstButton = 32758;
constexpr uint16_t kLastButton = 32761;

class FormViewTest : public testing::Test, public TableHost {
 protected:
  FormViewTest() {
    Create(ThreeColumns(TBL_Flag_MovableFields | TBL_Flag_SizableCols));
    Fill(10);
    Send(TBM_SetView, Raw(TableView::kForm));
    desktop.Pump();
  }

  POINT FormPos(WParam column) {
    return SendMessage(table, TBM_QueryColumnFormPos, column).point();
  }
  // x counts from the field's left edge, so a negative x lands on the label beside it. The scroll
  // position does not enter into the sum.
  POINT InField(WParam column, int x = 90) {
    return At(FormPos(column).x + x, FormPos(column).y + Metrics().headerHeight + 10);
  }
  HWND Control(std::string_view label) {
    for (HWND window : DescendantWindows(table)) {
      if (GetWindowText(window) == label) return window;
    }
    return {};
  }
  // The table's child that holds a control of a field.
  HWND FieldOf(HWND control) {
    while (control && GetParent(control) != table) control = GetParent(control);
    // Null when the climb runs out of parents, as for a null control or one outside the table.
    return control;
  }
  std::vector<bool> EnabledButtons() {
    std::vector<bool> enabled;
    for (uint16_t id = kFirstButton; id <= kLastButton; ++id) {
      enabled.push_back(IsWindowEnabled(GetDlgItem(table, id)));
    }
    return enabled;
  }
};

TEST_F(FormViewTest, TheBarStepsThroughTheRecordsAndFieldsAreEdited) {
  EXPECT_THAT(EnabledButtons(), ElementsAre(false, false, true, true));
  desktop.Click(GetDlgItem(table, kLastButton));
  EXPECT_EQ(Focus().row, 9);
  EXPECT_THAT(EnabledButtons(), ElementsAre(true, true, false, false));
  desktop.Press("Up");
  // The click lands behind the text, so "!" is appended to "r8c0"; Tab then passes over column 1,
  // and "Rome" replaces the text of column 2.
  desktop.Click(InField(0));
  desktop.Type("!\tRome");
  desktop.Shot("table-form");
  desktop.Click(GetDlgItem(table, kFirstButton));
  EXPECT_EQ(Text(8, 0), "r8c0!");
  EXPECT_EQ(Text(8, 2), "Rome");
}

TEST_F(FormViewTest, UpAndDownInAGaugeFieldStepThroughTheRecords) {
  const TableColumnDesc gauge{.width = 50,
                              .flags = COL_Visible | COL_Editable | COL_FixedFormHeight,
                              .cellType = CellType::kGauge,
                              .title = "Full"};
  Send(TBM_CreateColumn, 3, &gauge);
  desktop.Pump();
  desktop.Click(InField(3, 10));
  ASSERT_EQ(Focus().column, Column(3));
  desktop.Press("Down Down Up");
  EXPECT_EQ(Focus().row, 1);
  EXPECT_EQ(Focus().column, Column(3));
}

TEST_F(FormViewTest, ACaretThatLeavesTheViewBringsItsWholeFieldIn) {
  const int right = GetClientRect(table).right;
  const int charWidth = Metrics().charWidth;
  SendMessage(Column(1), TBM_SetColumnFormPos, 0, POINT{2 * right, 40});
  SendMessage(Column(2), TBM_SetColumnFormPos, 0, POINT{200, 40});
  desktop.Pump();
  desktop.Click(InField(2, 10));
  // The thumb counts in characters. With a charWidth of 7 it goes to 28 + 2 = 30, or 210 pixels,
  // past the field's left edge at 200. Home must then bring the form back to 28 * 7 = 196, the
  // last whole character before the field.
  SendMessage(table, WM_HSCROLL, SB_THUMBPOSITION, POINT{200 / charWidth + 2, 0});
  desktop.Press("Home");
  EXPECT_EQ(Send(TBM_QueryHorzScroll) & 0xFFFF, 200 / charWidth * charWidth);
}

TEST_F(FormViewTest, AFieldsEditorHoldsWholeLinesOfText) {
  const TableMetrics metrics = Metrics();
  const TableButtonData tall{"", COL_MultiLine};
  ASSERT_TRUE(Send(TBM_SetColumnButtonData, 2, &tall));
  const TableColumnDesc wrapped{.width = 60, .maxLength = 40, .flags = COL_Visible | COL_Editable};
  Send(TBM_CreateColumn, 3, &wrapped);
  desktop.Pump();
  struct Case {
    WParam column;
    int height;
    uint32_t style;
  };
  const int tallHeight = 4 * metrics.rowHeight - 2 * metrics.cellTopMargin - metrics.lineHeight;
  for (const Case& field : {Case{0, metrics.textHeight, ES_AUTOHSCROLL},
                            Case{2, tallHeight, ES_AUTOVSCROLL}, Case{3, 0, ES_AUTOVSCROLL}}) {
    desktop.Click(InField(field.column, 10));
    const HWND editor = GetFocus();
    ASSERT_EQ(GetParent(GetParent(editor)), table) << field.column;
    // The editor is a grandchild of the table, so its place within the field is shifted by the
    // field's own corner to give table coordinates.
    const RECT place =
        GetWindowRectInParent(editor).Moved(GetWindowRectInParent(GetParent(editor)).topLeft());
    // Asked for after the click, which may itself have scrolled the form.
    const int scrolled = SendMessage(table, TBM_QueryHorzScroll).point().y;
    const int top = FormPos(field.column).y - scrolled + metrics.headerHeight + metrics.lineHeight;
    EXPECT_EQ(place.top, top + metrics.cellTopMargin) << field.column;
    // Zero marks a field whose exact height is left open: with a textHeight of 16, heights of 32
    // or 48 pass and 40 does not.
    if (field.height) {
      EXPECT_EQ(place.height(), field.height) << field.column;
    } else {
      EXPECT_GT(place.height(), metrics.textHeight);
      EXPECT_EQ(place.height() % metrics.textHeight, 0);
    }
    EXPECT_TRUE(GetWindowStyle(editor) & field.style) << field.column;
  }
}

TEST_F(FormViewTest, FieldsAreMovedByTheirLabelsAndSizedByTheirEdges) {
  const POINT before = FormPos(2);
  const POINT label = InField(2, -16);
  desktop.Drag(label, At(200, 5));
  EXPECT_EQ(FormPos(2), before) << "not onto the bar";
  desktop.Drag(label, label + POINT{13, 43});
  // The field snaps: 13 becomes 16 and 43 becomes 40, as rounding to the nearest multiple of 8
  // gives.
  EXPECT_EQ(FormPos(2), (before + POINT{16, 40}));
  EXPECT_FALSE(Send(TBM_QueryFormPosUnchanged));
  // The edge is held by the field's last pixel, so dragging it from 99 to 149 makes the width 150.
  desktop.Drag(InField(0, 99), InField(0, 149));
  EXPECT_EQ(Send(TBM_QueryColumnWidth, 0), 150);
  desktop.Drag(InField(0, 149), InField(0, -200));
  EXPECT_EQ(Send(TBM_QueryColumnWidth, 0), 4 * Metrics().charWidth + 1) << "four characters on";
}

TEST_F(FormViewTest, ARadioGroupIsDefinedInADialogAndWritesItsValue) {
  using namespace radio_group_dialog;
  // The active window is looked up when a queued step runs, so the item belongs to the dialog that
  // is open then.
  const auto item = [](uint16_t id) { return GetDlgItem(GetActiveWindow(), id); };
  desktop.Later([&] { desktop.Click(item(IDOK)); });
  desktop.Later([&] {
    EXPECT_EQ(desktop.BoxText(), "You must specify at least one push button.");
    desktop.Press("Enter");
  });
  for (const char* entry : {"Gone\tG", "Low\tL", "High\tH"}) {
    desktop.Later([&, entry] {
      desktop.Click(item(kLabel));
      desktop.Type(entry);
      if (*entry == 'L') desktop.Click(item(kMakeDefault));
      desktop.Click(item(kNew));
    });
  }
  // A click near the top of the list picks its first entry, "Gone", which the next step deletes.
  desktop.Later([&] { desktop.Click(ClientToScreen(item(kButtons), POINT{5, 5})); });
  desktop.Later([&] {
    desktop.Shot("table-radio-dialog");
    desktop.Click(item(kDelete));
    desktop.Click(item(IDOK));
  });
  ASSERT_TRUE(Send(TBM_DefineRadioButtonColumn, 2));

  TableButtonData definition;
  Send(TBM_GetColumnButtonData, 2, &definition);
  // The title comes first, then labels and values by turns, and an empty string closes the list.
  // Without the s suffix the expected text would end at its first null.
  EXPECT_EQ(definition.bytes, "City\0Low\0L\0High\0H\0\0"s);
  EXPECT_EQ(definition.defaultButton, 0) << "the default follows its entry";
  desktop.Pump();
  EXPECT_EQ(GetDlgCtrlID(Control("High")), 2);
  for (HWND control : ChildWindows(GetParent(Control("High")))) {
    if (GetClassName(control) == k3dGroupBoxClass) {
      EXPECT_EQ(GetDlgCtrlID(control), 0);
    }
  }
  // The id works out as 0x8000 plus the column plus the number of columns, here 0x8000 + 2 + 3.
  EXPECT_EQ(GetDlgCtrlID(FieldOf(Control("High"))), 0x8002 + 3);
  const TableColumnDesc added{.width = 50, .flags = COL_Visible};
  // The number 2 must still mean the radio group after another column has been put in at 0.
  Send(TBM_CreateColumn, 0, &added);
  desktop.Pump();
  desktop.Click(Control("High"));
  desktop.Shot("table-radio");
  EXPECT_EQ(Text(0, 2), "H");
  EXPECT_TRUE(RowHas(0, ROW_Edited));
  EXPECT_EQ(Text(Send(TBM_InsertRow, 0, kTblAfterRows), 2), "L");
}

TEST_F(FormViewTest, ACheckBoxShowsAndSetsItsCell) {
  desktop.Later([&] { desktop.Type("Paid\tY\tN"); });
  desktop.Later([&] {
    desktop.Shot("table-check-dialog");
    desktop.Press("Enter");
  });
  ASSERT_TRUE(Send(TBM_DefineCheckBoxColumn, 0));
  SetText(0, 0, "Y");
  desktop.Pump();
  EXPECT_TRUE(SendMessage(Control("Paid"), BM_GETCHECK));
  const uint16_t firstColumnAndCount = 0x8000 + 3;
  EXPECT_EQ(GetDlgCtrlID(Control("Paid")), firstColumnAndCount);
  EXPECT_EQ(GetDlgCtrlID(FieldOf(Control("Paid"))), firstColumnAndCount);
  desktop.Click(Control("Paid"));
  EXPECT_EQ(Text(0, 0), "N");

  SendMessage(Column(0), TBM_SetColumnFlags, true, COL_ReadOnly);
  desktop.PassTime(1000);
  desktop.Click(Control("Paid"));
  EXPECT_EQ(Text(0, 0), "N");
  EXPECT_FALSE(SendMessage(Control("Paid"), BM_GETCHECK));
}

TEST_F(FormViewTest, DamagedDefinitionsAreReadWithinTheirBytes) {
  for (uint32_t kind : {COL_RadioButtons, COL_CheckBox}) {
    // In turn: no bytes, a title without its terminator, an empty title, and a list that breaks
    // off unclosed. The default of 7 lies beyond the entries of all four.
    for (const std::string& bytes : {""s, "label"s, "\0one"s, "a\0b\0c"s}) {
      const TableButtonData definition{bytes, kind, 7};
      ASSERT_TRUE(Send(TBM_SetColumnButtonData, 1, &definition));
      desktop.Pump();
      EXPECT_NE(Send(TBM_InsertRow, 0, kTblAfterRows), kTblTempRow);
    }
  }
}

}  // namespace
}  // namespace parlotte
