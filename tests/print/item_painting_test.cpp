// Controls and table windows drawn on a page: what reaches the paper, and where.
#include "print/item_painting.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "harness/appfile/text_outline_fixture.h"
#include "harness/platform/desktop.h"
#include "harness/table/table_host.h"
#include "outline/outlines.h"
#include "platform/controls/controls.h"
#include "platform/gdi/gdi.h"
#include "print/print_state.h"
#include "services/services.h"
#include "support/controls3d/controls3d.h"
#include "windows/create/creation.h"
#include "windows/destruction.h"
#include "windows/fonts.h"
#include "windows/geometry.h"
#include "windows/identity.h"
#include "windows/layer.h"

namespace parlotte {
namespace {

// One piece of text as a painter wrote it, with its bounds measured from the page's corner.
struct Printed {
  std::string text;
  RECT bounds;
};

// A page drawn on the screen, to the right of the windows, so that what the painters write can be
// read back and the page looked at. It stands in for the printer's context as the job's.
class Page {
 public:
  static constexpr RECT kPlace{500, 10, 1010, 760};

  // Both cells are the same, so nothing is scaled and places on the form can be compared with
  // places on the page. The observer holds this object's address, so the page must stay where it
  // is until the destructor has removed the observer.
  explicit Page(SIZE cell) : dc_(CreateScreenDC(kPlace.topLeft(), kPlace)) {
    FillSolidRect(dc_, RECT::At({}, kPlace.size()), kRgbWhite);
    SelectObject(dc_, pen_.get());
    PrintPageState& page = PrintGlobals().page;
    page.dc = dc_;
    page.displayCell = page.printerCell = cell;
    ObserveScreenText([this](std::string_view text, const RECT& bounds) {
      // The bounds arrive in screen coordinates: a text at 510, 30 is stored at 10, 20.
      printed_.push_back({std::string(text), bounds.Moved(-kPlace.left, -kPlace.top)});
    });
  }
  // The observer and the job's context outlive this object unless they are cleared, and would then
  // point to a page that is gone.
  ~Page() {
    ObserveScreenText(nullptr);
    PrintGlobals().page.dc = {};
  }

  HDC dc() const { return dc_; }
  // What was written inside the rectangle, in the order of writing.
  std::vector<std::string> TextsIn(const RECT& rect) const {
    std::vector<std::string> texts;
    for (const Printed& piece : printed_) {
      // A piece that lies only partly inside counts too.
      if (rect.Intersects(piece.bounds)) texts.push_back(piece.text);
    }
    return texts;
  }
  const std::vector<Printed>& printed() const { return printed_; }

 private:
  Owned<HDC> dc_;
  Owned<HPEN> pen_{CreatePen(PS_INSIDEFRAME, 1, kRgbBlack)};
  std::vector<Printed> printed_;
};

class PrintedControls : public testing::Test {
 protected:
  PrintedControls() {
    Register3dControls();
    // The window layer has to be up before the outline can be turned into windows.
    EXPECT_TRUE(WndStartup());
    // The items differ where painting may differ: two invisible fields, one of them centred, a
    // text and a list that can be scrolled, a title with an ampersand, and a list whose entries
    // are given out of alphabetical order.
    slot_ = LoadOutline(R"(
      Form Window: frmPrint
        Width: 5.0"
        Height: 4.0"
        Contents
          Data Field: dfName
            Left: 0.1"
            Top: 0.1"
            Width: 1.5"
          Data Field: dfSecret
            Left: 0.1"
            Top: 0.5"
            Width: 1.5"
            Format: Invisible
          Data Field: dfCentred
            Left: 0.1"
            Top: 0.9"
            Width: 1.5"
            Justify: Center
            Format: Invisible
          Multiline Field: mlNotes
            Left: 1.8"
            Top: 0.1"
            Width: 1.5"
            Height: 0.6"
            Vertical Scroll? Yes
          Check Box: cbInsured
            Title: &Insured
            Left: 0.1"
            Top: 1.3"
            Width: 1.5"
          Check Box: cbMaybe
            Title: Maybe
            Left: 0.1"
            Top: 1.7"
            Width: 1.5"
          Pushbutton: pbOk
            Title: OK
            Left: 1.8"
            Top: 1.3"
          List Box: lbItems
            Left: 1.8"
            Top: 1.8"
            Width: 1.5"
            Height: 0.5"
            List Initialization
              Text: Nuts
              Text: Bolts
          List Box: lbLong
            Left: 3.5"
            Top: 0.1"
            Width: 1.2"
            Height: 0.6"
            Vertical Scroll? Yes
    )");
    form_ = WndCreateItemWindow(slot_, ItemNamed("frmPrint"), {}, WindowMode::kRun);
    // Lets the messages left over from creation be handled before a test looks at the form.
    desktop_.Pump();
  }
  // Goes back in the opposite order: the windows are destroyed before the outline they were made
  // from, and the services are reset last.
  ~PrintedControls() override {
    WndDestroyAppWindows();
    OutFreeOutline(slot_);
    WndShutdown();
    ResetServices();
  }

  // A sorted list keeps them in this order.
  void FillLongList() const {
    // Twelve entries, "entry a" to "entry l", to give the list something to scroll.
    for (char letter = 'a'; letter <= 'l'; ++letter)
      SendMessage(Item("lbLong"), LB_ADDSTRING, 0, std::string("entry ") + letter);
  }

  HWND Item(std::string_view name) const { return WndFindChildByName(form_, name); }
  RECT Place(std::string_view name) const { return WndGetItemRect(Item(name)); }

  void PrintAll(Page& page) {
    for (HWND child = GetWindow(form_, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
      // Saved anew for each child. Clipping can only shrink the region, so without the restore at
      // the end of each turn the second item would be cut to its overlap with the first.
      const SavedDC saved(page.dc());
      // Background items are painted without this clip.
      if (!WndIsBackgroundItem(child))
        IntersectClipRect(page.dc(), Place(WndGetItemNameText(child)));
      PrtPaintItem(child, {});
    }
  }

  TestDesktop desktop_;
  OutlineSlot slot_{};
  HWND form_{};
};

TEST_F(PrintedControls, ShowTheirTextsButNoPassword) {
  SetWindowText(Item("dfName"), "Smith");
  SetWindowText(Item("dfSecret"), "hunter2");
  SetWindowText(Item("dfCentred"), "swordfish");
  SetWindowText(Item("mlNotes"), "line 1\r\nline 2\r\nline 3\r\nline 4\r\nline 5\r\nline 6");
  SendMessage(Item("mlNotes"), EM_LINESCROLL, 0, MakeLong(2, 0));
  SendMessage(Item("cbInsured"), BM_SETCHECK, BST_CHECKED);
  FillLongList();
  // Entries count from 0, so index 3 is "entry d".
  SendMessage(Item("lbLong"), LB_SETTOPINDEX, 3);

  Page page(WndGetFormCell(form_));
  PrintAll(page);
  desktop_.Shot("printed_controls");

  EXPECT_EQ(page.TextsIn(Place("dfName")), std::vector<std::string>{"Smith"});
  // An invisible field leaves no text at all on the page, whether it is centred or not.
  EXPECT_TRUE(page.TextsIn(Place("dfSecret")).empty());
  EXPECT_TRUE(page.TextsIn(Place("dfCentred")).empty());
  const std::vector<std::string> notes = page.TextsIn(Place("mlNotes"));
  // Stops here if nothing was printed, as front() of an empty vector is undefined.
  ASSERT_FALSE(notes.empty());
  EXPECT_EQ(notes.front(), "line 3");
  // The outline names Nuts first; the list has sorted them.
  EXPECT_EQ(page.TextsIn(Place("lbItems")), (std::vector<std::string>{"Bolts", "Nuts"}));
  const std::vector<std::string> entries = page.TextsIn(Place("lbLong"));
  ASSERT_FALSE(entries.empty());
  EXPECT_EQ(entries.front(), "entry d");
  EXPECT_EQ(page.TextsIn(Place("pbOk")), std::vector<std::string>{"OK"});
  // The ampersand of "&Insured" marks the access key and is not printed.
  EXPECT_EQ(page.TextsIn(Place("cbInsured")), std::vector<std::string>{"Insured"});
}

// Nothing a painter writes goes past the item, nor a list's lines past its frame.
TEST_F(PrintedControls, KeepInsideTheirPlaces) {
  FillLongList();
  Page page(WndGetFormCell(form_));
  const RECT list = Place("lbLong");
  // Called directly, without the clip that PrintAll sets, so staying inside is up to the painter.
  PrtPaintItem(Item("lbLong"), {});
  ASSERT_FALSE(page.printed().empty());
  for (const Printed& piece : page.printed()) {
    EXPECT_TRUE(list.Contains(piece.bounds)) << piece.text;
  }
}

class PrintedTable : public testing::Test {
 protected:
  static constexpr RECT kTable{10, 10, 400, 200};

  // The page's context is passed along with the rectangle the table has to keep to.
  void Print(Page& page) const { PrtPrintTable(page.dc(), host.table, kTable); }

  TableHost host;
};

TEST_F(PrintedTable, ShowsItsTitlesAndTheRowsThatShow) {
  TableCreateParams params = TableHost::ThreeColumns();
  params.rowHeaderTitle = "No.";
  // A line break in a title makes two pieces of text, so the three columns and the row header give
  // five titles.
  params.columns[2].title = "Home\r\nCity";
  host.Create(params);
  host.Fill(40);
  // Row 1 is hidden and row 2 scrolled to the top, so the first row on paper must be row 2.
  host.Send(TBM_SetRowFlags, ROW_Hidden, MakeLong(1, 1));
  host.Send(TBM_Scroll, Raw(TableScrollMode::kTop), MakeLong(2, 0));
  host.desktop.Pump();

  Page page(WndGetFontCell(WndGetWindowFont(host.table)));
  Print(page);
  host.desktop.Shot("printed_table");

  std::vector<std::string> texts;
  for (const Printed& piece : page.printed()) texts.push_back(piece.text);
  // Five titles and three cells of the first row; the iterators below would run past the end with
  // fewer.
  ASSERT_GE(texts.size(), 8u);
  EXPECT_EQ(std::vector(texts.begin(), texts.begin() + 5),
            (std::vector<std::string>{"No.", "Name", "Code", "Home", "City"}));
  EXPECT_EQ(std::vector(texts.begin() + 5, texts.begin() + 8),
            (std::vector<std::string>{"r2c0", "r2c1", "r2c2"}));
  for (const Printed& piece : page.printed()) {
    EXPECT_NE(piece.text, "r1c0");
    EXPECT_TRUE(kTable.Contains(piece.bounds)) << piece.text;
  }
}

TEST_F(PrintedTable, SkipsAHiddenRowWithoutAGap) {
  host.Create();
  host.Fill(5);
  host.Send(TBM_SetRowFlags, ROW_Hidden, MakeLong(1, 1));
  Page page(WndGetFontCell(WndGetWindowFont(host.table)));
  Print(page);
  // These point into the page's own vector, so nothing more may be printed while they are in use.
  std::vector<const Printed*> names;
  for (const Printed& piece : page.printed()) {
    // Picks the cells of the first column, such as "r2c0", one for each printed row.
    if (piece.text.starts_with('r') && piece.text.ends_with("c0")) names.push_back(&piece);
  }
  // Five rows less the hidden one.
  ASSERT_EQ(names.size(), 4u);
  EXPECT_EQ(names[0]->text, "r0c0");
  EXPECT_EQ(names[1]->text, "r2c0");
  // Rows 0 and 2 must be one row height apart, as if row 1 did not exist.
  EXPECT_EQ(names[1]->bounds.top - names[0]->bounds.top, host.Metrics().rowHeight);
}

// A right-justified column ends its text one margin and one line before its right edge.
TEST_F(PrintedTable, AlignsACellToTheRightOfItsColumn) {
  host.Create();
  host.Fill(1);
  Page page(WndGetFontCell(WndGetWindowFont(host.table)));
  Print(page);
  const TableMetrics metrics = host.Metrics();
  // The right edge of the second column: the table's left, one line, the row header and two
  // columns of 100. With a header of 30 this is 10 + 1 + 30 + 200 = 241.
  const int columnRight = kTable.left + 1 + host.Send(TBM_QueryRowHeaderWidth) + 2 * 100;
  for (const Printed& piece : page.printed()) {
    if (piece.text == "r0c1") {
      // With a margin of 3 and the edge at 241, the text must end at 241 + 1 - 3 - 1 = 238.
      EXPECT_EQ(piece.bounds.right, columnRight + 1 - metrics.cellLeftMargin - 1);
    }
  }
}

}  // namespace
}  // namespace parlotte
