// What a program and the report engine say to each other: the window classes, the messages, their
// records and the callbacks. The engine knows nothing of its caller beyond this header.
//
// A report runs in a viewer window, which holds the report window (kRptGetReportWindow); most
// messages go to the report window. Templates are made in a hidden engine window. Variables are
// numbered from 1 in the order of the template; 0 is none. Lengths are in thousandths of an inch.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/user/messages.h"
#include "support/numbers/number.h"

namespace parlotte {

inline constexpr std::string_view kReportViewerClass = "Velto:Report:Design21";
inline constexpr std::string_view kReportEngineClass = "Velto21:Report:Engine";
inline constexpr std::string_view kReportEngineName = "Pardis";

// Once in each window session; a second call does nothing.
void RegisterReportClasses();

enum ReportMessage : Message {
  kRptGetReportWindow = 1031,    // To the viewer: answers the report window.
  kRptGetInfo = 1042,            // 0, ReportInfo*: fills it, answers non-zero.
  kRptCommand = 1050,            // ReportCommand, the page for kCmdGoToPage: non-zero = done.
  kRptOpen = 1053,               // 0, ReportOpenRecord*: runs the report; non-zero = opened.
  kRptSetCallback = 1058,        // ReportCallbackKind, ReportFetchProc* or ReportInputProc*.
  kRptPrint = 1060,              // 0, ReportPrintRecord*: the result is in the record.
  kRptFindInput = 1083,          // 0, name: the input variable of that name.
  kRptSetStatusText = 1086,      // 0, text: the print dialog's status line; non-zero.
  kRptSetTitle = 1087,           // 0, text: the title of the viewer and of print jobs.
  kRptSetDialogText = 1173,      // 1 or 2, text: a line of the print dialog; non-zero.
  kRptGetVariableType = 1196,    // variable: its ReportVarType, 0 when none.
  kRptSetVariable = 1197,        // variable, const ReportValue*: 1 = set.
  kRptGetVariableLength = 1198,  // variable: the length of its String or object value.
  kRptGetVariable = 1199,        // variable, ReportValue*: 1 = got.
  kRptFindVariable = 1200,       // 0, name: any variable of that name.
  kRptPrintToFile = 1237,        // 0, ReportFileRecord*: the result is in the record.
  kRptInputAt = 1332,            // index from 0: the input variable at that place.
  // Making a template, in the engine window.
  kRptSetPage = 1033,        // 0, const ReportPage*.
  kRptNewTemplate = 1034,    // Starts an empty template on the page that was set.
  kRptSetLayoutBand = 1035,  // ReportObject: the band that the layout fills.
  kRptEnumObjects = 1036,    // 0, const ReportEnumProc*: each band until the procedure says stop.
  kRptAddInput = 1181,       // 0, const ReportItemRecord*: the new variable, 0 on failure.
  kRptGetInput = 1180,       // variable, ReportItemRecord*: its type, 0 when none.
  kRptGetTableFlags = 1136,  // The ReportTableFlags of a new table layout.
  kRptLayOutDefault = 1065,  // The inputs side by side, titled by their names.
  kRptLayOutTable = 1244,    // 0, const ReportTableBlock*.
  kRptSave = 1093,           // 0, file name: non-zero = saved.
};

// The commands of kRptCommand.
enum ReportCommand : WParam {
  kCmdStart = 21,  // Runs the report and shows its first page.
  kCmdFirstPage = 23,
  kCmdLastPage = 24,
  kCmdNextPage = 26,
  kCmdPrint = 29,
  kCmdSizeActual = 36,
  kCmdSizeFit = 37,
  kCmdPrinterSetup = 62,
  kCmdPreviousPage = 98,
  kCmdGoToPage = 105,  // lParam the page; 0 to the viewer lets the user type it in the tool bar.
};

// What the viewer tells its notify procedure.
enum ReportNotification : uint16_t {
  kNotifyStart = 1024,   // The report starts to run.
  kNotifyClosed = 1792,  // The viewer is closing.
  kNotifyBeforePageHeader = 2306,
  kNotifyBeforePageFooter = 2307,
  kNotifyBeforeReportHeader = 2308,
  kNotifyBeforeReportFooter = 2309,
  kNotifyBeforeDetail = 2310,
  kNotifyBeforeBreakHeader1 = 2311,  // To 2313, then 2320 and 2321, then 2322 to 2324.
  kNotifyBeforeBreakHeader4 = 2320,
  kNotifyBeforeBreakHeader6 = 2322,
  kNotifyBeforeBreakFooter1 = 2325,  // To 2329, then 2336 to 2338.
  kNotifyBeforeBreakFooter6 = 2336,
};

// Types of variables. Date/Time and Number values are NumberValues.
enum ReportVarType : uint16_t {
  kVarNone = 0,
  kVarDateTime = 1,
  kVarNumber = 3,
  kVarString = 4,
  kVarObject = 5,  // A picture: its bytes.
};

enum ReportAlignment : uint16_t { kAlignLeft = 0, kAlignCenter = 1, kAlignRight = 2 };

// The bands of a template, as kRptEnumObjects names them.
enum ReportObject : uint16_t {
  kObjectPageHeader = 1,
  kObjectPageFooter = 2,
  kObjectDetail = 32,
};

// Bits of the creation parameters' options.
enum ReportViewerOption : uint16_t {
  kViewerNoPrint = 0x0002,    // No printing from the viewer.
  kViewerNoToolbar = 0x0008,  // No tool bar.
};

// Bits of a print record's flags.
enum ReportPrintFlag : uint16_t {
  kPrintNoAbort = 0x0001,   // No dialog to cancel the job.
  kPrintNoWarn = 0x0006,    // No question before a long job.
  kPrintNoErrors = 0x0008,  // No message box when printing fails.
};

// What kRptPrint and kRptPrintToFile leave in their record.
enum ReportPrintResult : uint16_t {
  kPrintDone = 0,        // Done; on a printer, when no page lay in the range.
  kPrintNoTemplate = 1,  // The report never opened.
  kPrintNoPrinter = 2,
  kPrintFailed = 3,  // The printer or the file refused the output.
  kPrintCancelled = 4,
  kPrintPrinted = 9,  // Done; pages went out.
};

enum ReportFileKind : uint16_t { kFileFormatted = 1, kFileUnformatted = 2 };

enum ReportTableFlag : uint16_t {
  kTableTitleOnEveryPage = 0x0001,
  kTableColumnTitles = 0x0002,
  kTablePageNumbers = 0x0008,
  kTableRuleUnderTitles = 0x0010,
};

enum ReportCallbackKind : WParam { kCallbackFetch = 1, kCallbackInput = 2 };

// A value handed across: the Number or Date/Time, or the text or object bytes. With a Number or
// Date/Time, `text` may hold the program's own form of it, which a page shows in place of the
// engine's; data written without a layout keeps the value itself.
struct ReportValue {
  ReportVarType type = kVarNone;
  NumberValue number{};  // NULL unless set.
  std::string text{};
};

// Asked for each row: `first` on the first call of a run. False ends the rows.
using ReportFetchProc = std::function<bool(HWND report, bool first)>;
// Asked for the value of an input variable in the current row; `value.type` is set already.
using ReportInputProc = std::function<bool(HWND report, ReportValue& value, int variable)>;
// Told of the viewer's events.
using ReportNotifyProc = std::function<void(HWND viewer, ReportNotification code)>;
// Shown each band of a template; false stops the enumeration.
using ReportEnumProc = std::function<bool(ReportObject band)>;

// The creation parameter of a viewer.
struct ReportCreateParams {
  static constexpr size_t kSize = 588;
  std::string templatePath{};
  uint16_t options = 0;  // ReportViewerOption bits.
  ReportNotifyProc notify{};
};

// The answer of kRptGetInfo.
struct ReportInfo {
  int variableCount = 0;
  int inputCount = 0;
  int pageCount = 0;  // 0 until the report has run.
  int rowCount = 0;
};

struct ReportOpenRecord {
  static constexpr size_t kSize = 44;
  int pageCount = 0;  // Filled by the engine.
  int rowCount = 0;
};

struct ReportPrintRecord {
  static constexpr size_t kSize = 22;
  int firstPage = 1;
  int lastPage = 0x7FFF;
  bool draft = false;
  int copies = 1;
  HWND caller{};
  uint16_t flags = 0;  // ReportPrintFlag bits.
  ReportPrintResult result = kPrintDone;
};

struct ReportFileRecord {
  static constexpr size_t kSize = 160;
  HWND caller{};
  int firstPage = 1;
  int lastPage = 0x7FFF;
  ReportFileKind kind = kFileFormatted;
  std::string path{};
  ReportPrintResult result = kPrintDone;
};

// A page: its size and margins.
struct ReportPage {
  int width = 8500;
  int height = 11000;
  int leftMargin = 1250;
  int rightMargin = 1250;
  int topMargin = 1000;
  int bottomMargin = 1000;
};

// An input variable with its item in the detail band.
struct ReportItemRecord {
  static constexpr size_t kSize = 74;
  static constexpr size_t kLongestName = 32;
  std::string name{};
  ReportVarType type = kVarNone;
  int position = 0;  // From the left margin.
  int width = 1500;
  ReportAlignment alignment = kAlignLeft;
};

// A layout of the detail band as the columns of a table, one for each input in order.
struct ReportTableBlock {
  static constexpr size_t kHeaderSize = 150;
  static constexpr size_t kColumnSize = 208;
  static constexpr size_t kLongestTitle = 64;
  struct Column {
    int position = 0;
    int width = 0;
    ReportAlignment alignment = kAlignLeft;
    std::string title{};
  };
  std::string title{};
  int start = 250;
  uint16_t flags = 0;  // ReportTableFlag bits.
  std::vector<Column> columns{};
};

}  // namespace parlotte
