// The report built-ins: viewing and printing reports, also of a table's rows, making templates,
// driving a viewer, and the variables of an open report.

#include "print/reports/reports.h"

#include "builtins/binding.h"
#include "language/interpreter/arrays.h"
#include "platform/user/queue.h"
#include "platform/user/window.h"
#include "print/reports/table_inputs.h"
#include "support/numbers/number.h"

namespace parlotte {
namespace {

// The viewer commands by the numbers that application code gives them, from RPT_CmdFirstPage.
constexpr ReportCommand kCommands[] = {
    kCmdFirstPage,  kCmdLastPage,     kCmdNextPage,     kCmdPrint,    kCmdSizeFit,
    kCmdSizeActual, kCmdPrinterSetup, kCmdPreviousPage, kCmdGoToPage,
};

// The places of a table print's options in its Number array, with their defaults.
enum class TablePrintParam { kOptions = 0, kFirstPage = 1, kLastPage = 2, kCopies = 3 };
// The entries are looked up by TablePrintParam, so both must keep the same order. By default a
// table print has no options, runs from page 1 to page 32767 and makes one copy.
constexpr int kTablePrintDefaults[] = {0, 1, 0x7FFF, 1};

// The report is opened for viewing and stays open; the caller closes it later through
// VexReportClose, using the window returned here.
HWND VexReportView(HWND caller, HWND host, std::string_view templatePath, std::string_view names,
                   std::string_view items, int& error) {
  RptErrorVariable variable(error);
  return RptOpenReport({.caller = caller,
                        .host = host,
                        .templatePath = templatePath,
                        .inputNames = names,
                        .inputItems = items,
                        .view = true},
                       variable);
}

// A printed report is done with, so its viewer goes at once.
HWND PrintAndClose(const ReportRequest& request, int& error) {
  // The variable is tied to the caller's error number and is declared first, so that it lasts
  // until the report has been both opened and closed.
  RptErrorVariable variable(error);
  const HWND viewer = RptOpenReport(request, variable);
  // The viewer may be missing or already gone when RptOpenReport returns, so it is closed only if
  // it is still a window.
  if (IsWindow(viewer)) RptCloseReport(viewer);
  // By now the handle only tells the caller whether a report was opened. It should not be used to
  // reach a viewer.
  return viewer;
}

// The request leaves view and toFile at their defaults, which is what sets this apart from
// VexReportView and VexReportPrintToFile. Designated initializers must follow the order in which
// ReportRequest declares its members, so a new field has to be put in its proper place.
HWND VexReportPrint(HWND caller, std::string_view templatePath, std::string_view names,
                    std::string_view items, int copies, uint16_t options, int firstPage,
                    int lastPage, int& error) {
  return PrintAndClose({.caller = caller,
                        .templatePath = templatePath,
                        .inputNames = names,
                        .inputItems = items,
                        .copies = copies,
                        .options = options,
                        .firstPage = firstPage,
                        .lastPage = lastPage},
                       error);
}

// This is the same request as in VexReportPrint, with three things added: the path to write to,
// the mark that a file is wanted, and whether the output is formatted.
HWND VexReportPrintToFile(HWND caller, std::string_view templatePath, std::string_view file,
                          std::string_view names, std::string_view items, int copies,
                          uint16_t options, int firstPage, int lastPage, bool formatted,
                          int& error) {
  return PrintAndClose({.caller = caller,
                        .templatePath = templatePath,
                        .outputPath = file,
                        .inputNames = names,
                        .inputItems = items,
                        .copies = copies,
                        .options = options,
                        .firstPage = firstPage,
                        .lastPage = lastPage,
                        .toFile = true,
                        .formatted = formatted},
                       error);
}

bool VexReportClose(HWND window) { return RptCloseReport(window); }

// The window given need not be the report window itself, as RptReportWindowOf looks that up. If
// there is none, nothing is sent and the answer is FALSE; otherwise the report's reply to the
// message decides.
bool SendCommand(HWND window, ReportCommand command) {
  const HWND report = RptReportWindowOf(window);
  return report && SendMessage(report, kRptCommand, command);
}

bool VexReportCmd(HWND window, int command) {
  // Commands count from 1 while the table counts from 0: command 1 is kCmdFirstPage at index 0 and
  // command 9 is kCmdGoToPage at index 8. Commands 0 and 10 are refused here, before they could
  // reach outside the table.
  if (command < 1 || command > static_cast<int>(std::size(kCommands))) return false;
  return SendCommand(window, kCommands[command - 1]);
}

// Resetting a report means going to its first page, just as command 1 of VexReportCmd does.
bool VexReportReset(HWND window) { return SendCommand(window, kCmdFirstPage); }

// No report is opened here: the names and items only describe the inputs for which a template is
// written to the path.
bool VexReportCreate(std::string_view templatePath, std::string_view names, std::string_view items,
                     bool layOutBand, int& error) {
  RptErrorVariable variable(error);
  return RptCreateTemplate(
      {.inputNames = names, .inputItems = items, .layOutBand = layOutBand, .path = templatePath},
      variable);
}

bool VexReportDlgOptions(HWND window, std::string_view title, std::string_view first,
                         std::string_view second, std::string_view status) {
  const HWND report = RptReportWindowOf(window);
  if (!report) return false;
  // An empty title leaves the present one standing. The two dialog texts and the status text are
  // sent even when empty, and so can be used to clear what is there.
  if (!title.empty()) SendMessage(report, kRptSetTitle, 0, title);
  SendMessage(report, kRptSetDialogText, 1, first);
  SendMessage(report, kRptSetDialogText, 2, second);
  // Only the reply to this last message makes up the answer; the replies to the earlier ones are
  // not looked at.
  return SendMessage(report, kRptSetStatusText, 0, status).number() != 0;
}

// The type goes in with the request, to say which kind of variable is wanted, and the number comes
// back in the same structure. If the variable cannot be had, the caller's number is left as it
// was.
bool GetNumber(HWND window, std::string_view name, ReportVarType type, NumberValue& number) {
  ReportValue value{.type = type};
  if (!RptGetVariable(window, name, value)) return false;
  number = value.number;
  return true;
}

// This is the counterpart of GetNumber for the two kinds of variable whose value travels as text.
bool GetText(HWND window, std::string_view name, ReportVarType type, StringRef& text) {
  ReportValue value{.type = type};
  if (!RptGetVariable(window, name, value)) return false;
  // An object is handed over as bytes with a zero added at the end, so one of 3 bytes arrives as
  // 4. A string is made from its text and needs no such step.
  text =
      type == kVarObject ? StringRef::FromBytes(AsBytes(value.text + '\0')) : StringRef(value.text);
  return true;
}

// A date is carried as a number, just as a plain number is, and only the type passed along keeps
// the two apart.
bool VexReportGetDateTimeVar(HWND window, std::string_view name, NumberValue& value) {
  return GetNumber(window, name, kVarDateTime, value);
}
bool VexReportGetNumberVar(HWND window, std::string_view name, NumberValue& value) {
  return GetNumber(window, name, kVarNumber, value);
}
bool VexReportGetStringVar(HWND window, std::string_view name, StringRef& value) {
  return GetText(window, name, kVarString, value);
}
bool VexReportGetObjectVar(HWND window, std::string_view name, StringRef& value) {
  return GetText(window, name, kVarObject, value);
}

// The four setters fill the one member that suits their type, number for dates and numbers, text
// for strings and objects. The type has to match that member, since it tells the report which one
// to read.
bool VexReportSetDateTimeVar(HWND window, std::string_view name, const NumberValue& value) {
  return RptSetVariable(window, name, {.type = kVarDateTime, .number = value});
}
bool VexReportSetNumberVar(HWND window, std::string_view name, const NumberValue& value) {
  return RptSetVariable(window, name, {.type = kVarNumber, .number = value});
}
bool VexReportSetStringVar(HWND window, std::string_view name, const StringRef& value) {
  return RptSetVariable(window, name, {.type = kVarString, .text = std::string(value.text())});
}
// An object may hold bytes that are not text, so its contents are taken, where
// VexReportSetStringVar takes the text.
bool VexReportSetObjectVar(HWND window, std::string_view name, const StringRef& value) {
  return RptSetVariable(window, name, {.type = kVarObject, .text = std::string(value.contents())});
}

// The application gives no names or items here: both lists are drawn up from the table window, and
// the table itself goes along in the request.
bool VexReportTableCreate(std::string_view templatePath, HWND table, int& error) {
  RptErrorVariable variable(error);
  const ReportTableLists lists = RptTableInputLists(table);
  return RptCreateTemplate({.inputNames = lists.inputNames,
                            .inputItems = lists.inputItems,
                            .table = table,
                            .path = templatePath},
                           variable);
}

// Each option falls back to its default on its own. This happens when there is no such array, when
// it is not of Numbers, when its bounds leave the place out, or when the element cannot be read.
// An array with bounds 0 to 1 thus sets the options and the first page, while the last page stays
// 32767 and the copies 1.
int TablePrintParam(HARRAY parameters, TablePrintParam which) {
  const auto index = static_cast<int>(which);
  const std::optional<ArrayInfo> info = ArrGetInfo(parameters);
  if (!info || info->kind != ValueClass::kNumber || index < info->lower || index > info->upper) {
    return kTablePrintDefaults[index];
  }
  const std::optional<Value> element = ArrGetElement(parameters, index);
  return element ? NumToLong(element->number()) : kTablePrintDefaults[index];
}

// The table is itself the caller, and tableMode tells the report that its rows come from there.
// Printing and closing then go the same way as for VexReportPrint.
HWND VexReportTablePrint(HWND table, std::string_view templatePath, HARRAY parameters, int& error) {
  const ReportTableLists lists = RptTableInputLists(table);
  return PrintAndClose(
      {.caller = table,
       .templatePath = templatePath,
       .inputNames = lists.inputNames,
       .copies = TablePrintParam(parameters, TablePrintParam::kCopies),
       .options = static_cast<uint16_t>(TablePrintParam(parameters, TablePrintParam::kOptions)),
       .firstPage = TablePrintParam(parameters, TablePrintParam::kFirstPage),
       .lastPage = TablePrintParam(parameters, TablePrintParam::kLastPage),
       .tableMode = true},
      error);
}

// This builds the same kind of request as VexReportTablePrint, but with view set and a host window
// in place of pages and copies. It calls RptOpenReport directly, because PrintAndClose would close
// the viewer at once.
HWND VexReportTableView(HWND table, HWND host, std::string_view templatePath, int& error) {
  RptErrorVariable variable(error);
  const ReportTableLists lists = RptTableInputLists(table);
  return RptOpenReport({.caller = table,
                        .host = host,
                        .templatePath = templatePath,
                        .inputNames = lists.inputNames,
                        .view = true,
                        .tableMode = true},
                       variable);
}

// Kept for old applications: it tells whether the window has a report, and changes nothing.
int VexReportSetPrintParameter(HWND window, int /*parameter*/, int /*value*/) {
  return RptSlotOfWindow(window);
}

}  // namespace

// A new built-in can be called by applications only once it is entered here. Helpers such as
// SendCommand, GetNumber and PrintAndClose are left out, as they serve only the functions above.
BuiltinFamily ReportBuiltins() {
  return {
      PARLOTTE_BUILTIN(VexReportView),
      PARLOTTE_BUILTIN(VexReportPrint),
      PARLOTTE_BUILTIN(VexReportPrintToFile),
      PARLOTTE_BUILTIN(VexReportClose),
      PARLOTTE_BUILTIN(VexReportCmd),
      PARLOTTE_BUILTIN(VexReportReset),
      PARLOTTE_BUILTIN(VexReportCreate),
      PARLOTTE_BUILTIN(VexReportDlgOptions),
      PARLOTTE_BUILTIN(VexReportGetDateTimeVar),
      PARLOTTE_BUILTIN(VexReportGetNumberVar),
      PARLOTTE_BUILTIN(VexReportGetStringVar),
      PARLOTTE_BUILTIN(VexReportGetObjectVar),
      PARLOTTE_BUILTIN(VexReportSetDateTimeVar),
      PARLOTTE_BUILTIN(VexReportSetNumberVar),
      PARLOTTE_BUILTIN(VexReportSetStringVar),
      PARLOTTE_BUILTIN(VexReportSetObjectVar),
      PARLOTTE_BUILTIN(VexReportTableCreate),
      PARLOTTE_BUILTIN(VexReportTablePrint),
      PARLOTTE_BUILTIN(VexReportTableView),
      PARLOTTE_BUILTIN(VexReportSetPrintParameter),
  };
}

}  // namespace parlotte
