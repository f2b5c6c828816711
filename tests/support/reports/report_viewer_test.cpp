/*
 * Drives a report viewer window as a program and its user would: by messages, tool bar clicks and
 * typed keys. Each test saves a template to a scratch path, opens a viewer on it and connects
 * callbacks that supply three orders, one to a page in most layouts. Results are read from the
 * texts drawn on the screen, from pixels, from the notifications received and from the files that
 * printing leaves behind. Commands for page turning go to the viewer, while callbacks, variables
 * and printing go to the report window inside it.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include "harness/base/test_files.h"
#include "harness/platform/desktop.h"
#include "platform/gdi/text.h"
#include "platform/kernel/profile.h"
#include "platform/user/menu.h"
#include "platform/user/templates.h"
#include "platform/user/user.h"
#include "support/reports/report_template.h"

namespace parlotte::reports {
namespace {

constexpr const char* kCustomers[] = {"Smith", "Jones", "Brown"};

// A template with room for one order a page, so that three orders fill three pages.
ReportTemplate OnePerPage() {
  ReportTemplate report;
  // The margins of 500 leave 800 of the height for the header and the rows, which is room for one
  // row and not for two.
  report.page = {8500, 1800, 1000, 1000, 500, 500};
  report.title = "Orders";
  report.flags |= kTableRuleUnderTitles;
  report.variables = {{"Number", kVarNumber, true}, {"Customer", kVarString, true}};
  report.items = {{kObjectDetail, 1, 0, 1000, kAlignRight, "No."},
                  {kObjectDetail, 2, 1250, 3000, kAlignLeft, "Customer"}};
  return report;
}

// Keeps the viewer, its report window and what they tell or draw. The callbacks and observers
// point back to this object, so TearDown takes the window down while the members are still alive.
class ReportViewer : public testing::Test {
 protected:
  void SetUp() override {
    RegisterReportClasses();
    ObserveScreenText([this](std::string_view text, const RECT&) { shown_.emplace_back(text); });
  }
  void TearDown() override {
    // The observer goes first because a test may have set one that refers to its own local
    // variables, which are gone by now.
    ObserveScreenText(nullptr);
    // A test may already have closed the viewer itself.
    if (IsWindow(viewer_)) DestroyWindow(viewer_);
  }

  // Saves the template, creates a viewer on it and connects the order callbacks; nothing is laid
  // out for the tests until they send a start, open or print request. Answers a null handle if the
  // viewer was not created, so callers assert the result before using report_.
  HWND Open(const ReportTemplate& report, uint16_t options = 0) {
    const std::string path = ScratchPath("drive_c/orders.rpt");
    EXPECT_TRUE(SaveReportTemplate(path, report));
    const ReportCreateParams params{
        .templatePath = path, .options = options, .notify = [this](HWND, ReportNotification code) {
          told_.push_back(code);
          if (onNotify_) onNotify_(code);
        }};
    viewer_ = CreateWindow({.className = kReportViewerClass,
                            .style = WS_OVERLAPPEDWINDOW | WS_VISIBLE,
                            .x = 20,
                            .y = 20,
                            .cx = 600,
                            .cy = 420,
                            .param = &params});
    if (!viewer_) return {};
    report_ = HWND{SendMessage(viewer_, kRptGetReportWindow).low()};
    SendMessage(report_, kRptSetCallback, kCallbackFetch, &fetch_);
    SendMessage(report_, kRptSetCallback, kCallbackInput, &input_);
    return viewer_;
  }

  // The page number that the page shows.
  std::string ShownPage() {
    // Texts from earlier drawing are dropped, and the pump lets the new drawing finish, so the
    // answer describes the page as it is now. It is empty when no page number is drawn.
    shown_.clear();
    RedrawWindow(viewer_);
    desktop_.Pump();
    for (const std::string& text : shown_)
      if (text.starts_with("Page ")) return text;
    return "";
  }

  int Pages() {
    ReportInfo info;
    SendMessage(report_, kRptGetInfo, 0, &info);
    return info.pageCount;
  }

  ScratchHome home_;
  TestDesktop desktop_;
  HWND viewer_{};
  HWND report_{};
  int row_ = -1;
  std::vector<ReportNotification> told_;
  // Called after the code is recorded; stays empty unless a test sets it.
  std::function<void(ReportNotification)> onNotify_;
  std::vector<std::string> shown_;
  // Starts over on each first fetch, so the same orders can be laid out again. Row 3 ends the
  // report and keeps input_ within kCustomers.
  const ReportFetchProc fetch_ = [this](HWND, bool first) {
    row_ = first ? 0 : row_ + 1;
    return row_ < 3;
  };
  const ReportInputProc input_ = [this](HWND, ReportValue& value, int variable) {
    if (variable == 1) value.number = NumFromText(std::to_string(row_ + 1));
    if (variable == 2) value.text = kCustomers[row_];
    return true;
  };
};

TEST_F(ReportViewer, TurnsPagesOnCommand) {
  ASSERT_TRUE(Open(OnePerPage()));
  EXPECT_TRUE(SendMessage(viewer_, kRptCommand, kCmdStart));
  EXPECT_EQ(told_.front(), kNotifyStart);
  EXPECT_EQ(Pages(), 3);
  EXPECT_EQ(ShownPage(), "Page 1");
  desktop_.Shot("report_viewer");

  struct Case {
    ReportCommand command;
    int page;
    bool done;
    const char* shown;
  };
  // Each case goes on from the page that the one before it left. Turning past either end succeeds
  // and stays on the page, but going to page 4 of 3 fails, as does an unknown command. The page
  // number matters for kCmdGoToPage and is 0 for the others.
  for (auto [command, page, done, shown] :
       {Case{kCmdNextPage, 0, true, "Page 2"}, Case{kCmdLastPage, 0, true, "Page 3"},
        Case{kCmdNextPage, 0, true, "Page 3"}, Case{kCmdPreviousPage, 0, true, "Page 2"},
        Case{kCmdFirstPage, 0, true, "Page 1"}, Case{kCmdPreviousPage, 0, true, "Page 1"},
        Case{kCmdGoToPage, 3, true, "Page 3"}, Case{kCmdGoToPage, 4, false, "Page 3"},
        // At its actual size the page is wider than the window, and its number out of sight.
        Case{kCmdSizeActual, 0, true, ""}, Case{kCmdSizeFit, 0, true, "Page 3"},
        Case{ReportCommand{99}, 0, false, "Page 3"}}) {
    EXPECT_EQ(bool(SendMessage(viewer_, kRptCommand, command, page)), done) << command;
    EXPECT_EQ(ShownPage(), shown) << command;
  }
}

TEST_F(ReportViewer, AnswersItsToolBar) {
  ASSERT_TRUE(Open(OnePerPage()));
  SendMessage(viewer_, kRptCommand, kCmdStart);
  // The tool bar's buttons have the command numbers as their control numbers.
  desktop_.Click(GetDlgItem(viewer_, kCmdLastPage));
  EXPECT_EQ(ShownPage(), "Page 3");
  desktop_.Click(GetDlgItem(viewer_, kCmdPreviousPage));
  EXPECT_EQ(ShownPage(), "Page 2");
  // Page 0 does not turn the page but readies the page field for typing. The button then goes to
  // the number typed there.
  EXPECT_TRUE(SendMessage(viewer_, kRptCommand, kCmdGoToPage, 0)) << "lets the user type a page";
  desktop_.Type("1");
  desktop_.Click(GetDlgItem(viewer_, kCmdGoToPage));
  EXPECT_EQ(ShownPage(), "Page 1");
  desktop_.Click(GetDlgItem(viewer_, kCmdSizeActual));
  desktop_.Shot("report_viewer_actual_size");
  desktop_.Click(GetDlgItem(viewer_, IDCANCEL));
  EXPECT_FALSE(IsWindow(viewer_));
  EXPECT_EQ(told_.back(), kNotifyClosed);
  // Closing must be told once, even though the window is both closed and destroyed on the way.
  EXPECT_EQ(std::count(told_.begin(), told_.end(), kNotifyClosed), 1);
}

// On the first page the commands back are gray, on the last those forward, both on the tool bar
// and in a menu that names them.
TEST_F(ReportViewer, GraysThePageCommandsThatLeadNowhere) {
  ASSERT_TRUE(Open(OnePerPage()));
  const HMENU menu = CreateMenu();
  for (const ReportCommand command : {kCmdFirstPage, kCmdPreviousPage, kCmdNextPage, kCmdLastPage})
    AppendMenu(menu, MF_STRING, command, "Page");
  // The menu is attached before the start, so it is in place when the first page sets the state of
  // the commands.
  SetMenu(viewer_, menu);
  SendMessage(viewer_, kRptCommand, kCmdStart);
  struct Case {
    ReportCommand command;
    bool backIsEnabled;
    bool forwardIsEnabled;
  };
  // The commands lead to pages 1, 2, 3 and 2 in turn, which covers both ends and the middle
  // reached from either side.
  for (auto [command, back, forward] :
       {Case{kCmdFirstPage, false, true}, Case{kCmdNextPage, true, true},
        Case{kCmdLastPage, true, false}, Case{kCmdPreviousPage, true, true}}) {
    SendMessage(viewer_, kRptCommand, command);
    for (const auto& [line, isEnabled] :
         {std::pair{kCmdFirstPage, back}, std::pair{kCmdPreviousPage, back},
          std::pair{kCmdNextPage, forward}, std::pair{kCmdLastPage, forward}}) {
      EXPECT_EQ(IsWindowEnabled(GetDlgItem(viewer_, line)), isEnabled) << command << " " << line;
      EXPECT_EQ(!(*GetMenuState(menu, line) & MF_GRAYED), isEnabled) << command << " " << line;
    }
  }
  // The last case left page 2 showing, so this button is enabled and can be clicked. The click
  // leads to page 3, which grays the button itself.
  desktop_.Click(GetDlgItem(viewer_, kCmdLastPage));
  EXPECT_EQ(ShownPage(), "Page 3");
  EXPECT_NE(GetFocus(), GetDlgItem(viewer_, kCmdLastPage)) << "a gray button keeps no focus";
}

// The columns of the screen that hold ink between a text's bounds, from its first to its last.
struct Ink {
  int left = 0;
  int right = -1;
  // Both ends count, so a single column of ink has a width of 1, and the default values give 0.
  int width() const { return right - left + 1; }
};

Ink InkOf(TestDesktop& desktop, const RECT& bounds) {
  constexpr int kPaper = 192;  // Lighter in each colour is paper.
  // Starts with the ends crossed over, so the first column with ink sets both of them.
  Ink ink{bounds.right, bounds.left - 1};
  for (int x = bounds.left; x < bounds.right; ++x) {
    for (int y = bounds.top; y < bounds.bottom; ++y) {
      const COLORREF color = desktop.ColorAt({x, y});
      // The low byte is red, then come green and blue. One component below 192 is enough for ink:
      // 191 counts, 192 is still paper.
      if ((color & 0xFF) < kPaper || (color >> 8 & 0xFF) < kPaper ||
          (color >> 16 & 0xFF) < kPaper) {
        ink = {std::min(ink.left, x), std::max(ink.right, x)};
        // One dark pixel settles the column, so the rows below it need no look.
        break;
      }
    }
  }
  return ink;
}

// Smaller than its actual size the page keeps its proportions: no letter is lost or drawn too
// wide for its place, so a text takes the same share of the page's width at either size.
TEST_F(ReportViewer, FitsThePageToTheWindowInProportion) {
  constexpr std::string_view kArticle = "Espresso beans, 5 kg";
  ReportTemplate report;
  // The page is narrow enough for its number to be in the window at actual size, and so tall that
  // fitting it must shrink it a good deal.
  report.page = {5000, 11000, 500, 500, 500, 500};
  report.variables = {{"Article", kVarString, true}};
  report.items = {{kObjectDetail, 1, 0, 2300, kAlignLeft, "Article"}};
  ASSERT_TRUE(Open(report));
  // The template has a single variable, so the number passed in is ignored and each order shows
  // the same article.
  const ReportInputProc article = [&](HWND, ReportValue& value, int) {
    value.text = kArticle;
    return true;
  };
  SendMessage(report_, kRptSetCallback, kCallbackInput, &article);
  SendMessage(viewer_, kRptCommand, kCmdStart);

  std::map<std::string, RECT> bounds;
  // Keeps the first rectangle in which a text is drawn; later drawing of the same text does not
  // replace it.
  ObserveScreenText(
      [&](std::string_view text, const RECT& rect) { bounds.emplace(std::string(text), rect); });
  const auto measure = [&](ReportCommand zoom) {
    // Without this the rectangles of the previous size would stay, as emplace does not overwrite.
    bounds.clear();
    SendMessage(viewer_, kRptCommand, zoom);
    RedrawWindow(viewer_);
    desktop_.Pump();
    EXPECT_TRUE(bounds.count(std::string(kArticle)) && bounds.count("Page 1")) << zoom;
    const Ink text = InkOf(desktop_, bounds[std::string(kArticle)]);
    // Reaches from the start of the article to the end of the page number, and so serves as a
    // measure of the page's scale.
    const Ink line = {text.left, InkOf(desktop_, bounds["Page 1"]).right};
    return std::pair{text.width(), line.width()};
  };
  const auto [actualText, actualLine] = measure(kCmdSizeActual);
  const auto [fitText, fitLine] = measure(kCmdSizeFit);
  desktop_.Shot("report_viewer_fit");
  // If both sizes were nearly the same, the comparison below would prove little.
  ASSERT_GT(actualLine, 3 * fitLine) << "the page is shown much smaller";
  // With a line of 400 and a text of 200 at actual size, a fitted line of 100 calls for a text of
  // 50, give or take 2 pixels for rounding to whole pixels.
  EXPECT_NEAR(fitText, double(actualText) * fitLine / actualLine, 2.0);
}

TEST_F(ReportViewer, LeavesOutTheToolBarOrPrintingWhenAsked) {
  ASSERT_TRUE(Open(OnePerPage(), kViewerNoToolbar | kViewerNoPrint));
  EXPECT_FALSE(GetDlgItem(viewer_, kCmdNextPage));
  SendMessage(viewer_, kRptCommand, kCmdStart);
  EXPECT_FALSE(SendMessage(viewer_, kRptCommand, kCmdPrint));
  DestroyWindow(viewer_);
  EXPECT_EQ(told_.back(), kNotifyClosed) << "a viewer destroyed without closing";
}

TEST_F(ReportViewer, RefusesADamagedTemplate) {
  const std::string path = ScratchPath("drive_c/orders.rpt");
  // The temporary vector lives until the end of this statement, long enough for the string to copy
  // its bytes. Forty bytes end among the variables, before the items.
  std::string bytes(reinterpret_cast<const char*>(WriteReportTemplate(OnePerPage()).data()), 40);
  PutFile(path, bytes);
  const ReportCreateParams params{.templatePath = path};
  EXPECT_FALSE(CreateWindow({.className = kReportViewerClass, .param = &params}));
  const ReportCreateParams missing{.templatePath = ScratchPath("drive_c/none.rpt")};
  EXPECT_FALSE(CreateWindow({.className = kReportViewerClass, .param = &missing}));
  EXPECT_FALSE(CreateWindow({.className = kReportViewerClass}));
}

TEST_F(ReportViewer, KeepsVariablesThatTheProgramSets) {
  ReportTemplate report = OnePerPage();
  report.variables.push_back({"Clerk", kVarString, false});
  report.items.push_back({kObjectPageFooter, 3, 0, 3000, kAlignLeft, ""});
  ASSERT_TRUE(Open(report));
  const int clerk = SendMessage(report_, kRptFindVariable, 0, "Clerk").number();
  // The clerk is the third variable but not an input, so looking for an input of that name gives
  // 0.
  EXPECT_EQ(clerk, 3);
  EXPECT_EQ(SendMessage(report_, kRptFindInput, 0, "Clerk").number(), 0);
  EXPECT_EQ(SendMessage(report_, kRptInputAt, 1).number(), 2);
  EXPECT_EQ(SendMessage(report_, kRptGetVariableType, clerk).number(), kVarString);
  const ReportValue name{kVarString, {}, "Miller"};
  EXPECT_EQ(SendMessage(report_, kRptSetVariable, clerk, &name).number(), 1);
  // A value of another type is refused and leaves the old one, as the length of 6 for "Miller"
  // shows next.
  const ReportValue wrong{kVarNumber, NumFromText("1")};
  EXPECT_EQ(SendMessage(report_, kRptSetVariable, clerk, &wrong).number(), 0);
  EXPECT_EQ(SendMessage(report_, kRptGetVariableLength, clerk).number(), 6);
  ReportValue back;
  EXPECT_EQ(SendMessage(report_, kRptGetVariable, clerk, &back).number(), 1);
  EXPECT_EQ(back.text, "Miller");

  SendMessage(viewer_, kRptCommand, kCmdStart);
  // Called for its redraw, which fills shown_ again; the page number itself is not needed.
  ShownPage();
  EXPECT_NE(std::find(shown_.begin(), shown_.end(), "Miller"), shown_.end());

  // What the program sets as it hears of a footer shows in that footer.
  int footers = 0;
  // The value is set while the notification is being handled, before the footer is laid out. The
  // test of the code comes first, so the notice of closing, which arrives when TearDown destroys
  // the window, does not touch the locals captured here.
  onNotify_ = [&](ReportNotification code) {
    if (code != kNotifyBeforePageFooter) return;
    const ReportValue page{kVarString, {}, "Footer " + std::to_string(++footers)};
    SendMessage(report_, kRptSetVariable, clerk, &page);
  };
  // Starting again lays the report out anew with the counter at 0. Page 3 shows "Footer 3" only if
  // the footers are announced once each and in page order.
  SendMessage(viewer_, kRptCommand, kCmdStart);
  SendMessage(viewer_, kRptCommand, kCmdLastPage);
  ShownPage();
  EXPECT_NE(std::find(shown_.begin(), shown_.end(), "Footer 3"), shown_.end());
}

// The pages of a PDF that the printer wrote.
std::vector<int> PrintedPageCounts() {
  std::vector<int> counts;
  for (const auto& entry : std::filesystem::directory_iterator(ScratchPath("printed"))) {
    const std::string pdf = FileContents(entry.path().string());
    EXPECT_TRUE(pdf.starts_with("%PDF"));
    int pages = 0;
    for (size_t at = pdf.find("/Type /Page"); at != std::string::npos;
         at = pdf.find("/Type /Page", at + 1)) {
      // The text searched for has 11 characters, so this is the one after it. An 's' there means
      // "/Type /Pages", a node that groups pages and is not one itself.
      if (pdf[at + 11] != 's') ++pages;
    }
    counts.push_back(pages);
  }
  return counts;
}

TEST_F(ReportViewer, PrintsARangeOfPagesToThePrinter) {
  ASSERT_TRUE(Open(OnePerPage()));
  ReportOpenRecord opened;
  // Opening lays out the report without a start command, so the page count is known at once.
  EXPECT_TRUE(SendMessage(report_, kRptOpen, 0, &opened));
  EXPECT_EQ(opened.pageCount, 3);

  ReportPrintRecord record{.firstPage = 2, .lastPage = 3, .copies = 2, .flags = kPrintNoErrors};
  SendMessage(report_, kRptPrint, 0, &record);
  EXPECT_EQ(record.result, kPrintNoPrinter) << "WIN.INI names none";

  WriteProfileString("windows", "device", "Office,PDF,LPT1:");
  SendMessage(report_, kRptPrint, 0, &record);
  EXPECT_EQ(record.result, kPrintPrinted);
  // Two pages in two copies make 4 pages, in a single file.
  EXPECT_EQ(PrintedPageCounts(), std::vector<int>{4});

  // A range that lies past the last page is no error, but it prints nothing: the number of files
  // stays at 1.
  ReportPrintRecord beyond{.firstPage = 5, .lastPage = 9};
  SendMessage(report_, kRptPrint, 0, &beyond);
  EXPECT_EQ(beyond.result, kPrintDone);
  EXPECT_EQ(PrintedPageCounts().size(), 1u);
}

TEST_F(ReportViewer, PrinterSetupNamesThePrinterThatReportsPrintOn) {
  ASSERT_TRUE(Open(OnePerPage()));
  // The command does not return until its dialog closes, so the keys have to be scheduled
  // beforehand. The tabs lead from the name to the driver and the port, and the line end confirms.
  desktop_.Later([&] { desktop_.Type("Office\tPDF\tLPT1:\n"); });
  EXPECT_TRUE(SendMessage(viewer_, kRptCommand, kCmdPrinterSetup));
  EXPECT_EQ(GetProfileString("windows", "device", ""), "Office,PDF,LPT1:");
  ReportPrintRecord record{.flags = kPrintNoErrors};
  SendMessage(report_, kRptPrint, 0, &record);
  EXPECT_EQ(record.result, kPrintPrinted);

  // Cancelling, or leaving out the port, keeps the printer.
  desktop_.Later([&] {
    desktop_.Type("Hall");
    desktop_.Press("Escape");
  });
  EXPECT_FALSE(SendMessage(viewer_, kRptCommand, kCmdPrinterSetup));
  desktop_.Later([&] {
    // Two tabs lead to the port, which Delete then empties before Enter confirms.
    desktop_.Type("Hall\t\t");
    desktop_.Press("Delete Enter");
  });
  EXPECT_FALSE(SendMessage(viewer_, kRptCommand, kCmdPrinterSetup));
  EXPECT_EQ(GetProfileString("windows", "device", ""), "Office,PDF,LPT1:");
}

TEST_F(ReportViewer, PrintsToAFileWithOrWithoutItsLayout) {
  ASSERT_TRUE(Open(OnePerPage()));
  // Prints without a start or open request before it, so the request itself must bring about the
  // layout.
  ReportFileRecord formatted{.firstPage = 1, .lastPage = 2, .path = ScratchPath("orders.txt")};
  SendMessage(report_, kRptPrintToFile, 0, &formatted);
  EXPECT_EQ(formatted.result, kPrintDone);
  const std::string text = FileContents(formatted.path);
  // The form feed stands between pages, not after each one, so two pages have one.
  EXPECT_EQ(std::count(text.begin(), text.end(), '\f'), 1) << "two pages";
  EXPECT_NE(text.find("Orders"), std::string::npos);
  EXPECT_NE(text.find("Page 2"), std::string::npos);
  EXPECT_NE(text.find("Jones"), std::string::npos);
  EXPECT_EQ(text.find("Brown"), std::string::npos) << "page 3 is out of the range";
  // The number is set to the right of its column and the customer to the left of the next, as in
  // the template.
  EXPECT_NE(text.find("      1  Smith"), std::string::npos) << text;

  // Without a range the rows of the whole report are written, with tabs between values and no
  // titles or page numbers.
  ReportFileRecord unformatted{.kind = kFileUnformatted, .path = ScratchPath("orders.tab")};
  SendMessage(report_, kRptPrintToFile, 0, &unformatted);
  EXPECT_EQ(unformatted.result, kPrintDone);
  EXPECT_EQ(FileContents(unformatted.path), "1\tSmith\r\n2\tJones\r\n3\tBrown\r\n");

  ReportFileRecord nowhere{.path = ScratchPath("no/such/folder/orders.txt")};
  SendMessage(report_, kRptPrintToFile, 0, &nowhere);
  EXPECT_EQ(nowhere.result, kPrintFailed);
}

}  // namespace
}  // namespace parlotte::reports
