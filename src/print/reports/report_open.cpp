// Opening a report: its inputs, its viewer, and then viewing or printing it.
#include <algorithm>

#include "language/interpreter/context.h"
#include "outline/navigation.h"
#include "platform/kernel/files.h"
#include "platform/user/menu.h"
#include "platform/user/placement.h"
#include "platform/user/queue.h"
#include "platform/user/window.h"
#include "print/reports/report_callbacks.h"
#include "print/reports/report_slots.h"
#include "print/reports/reports.h"
#include "print/reports/table_inputs.h"
#include "resources/string_id.h"
#include "services/message_box.h"
#include "windows/identity.h"
#include "windows/window_data.h"

namespace parlotte {
namespace {

// A template's path is shorter than this.
constexpr size_t kLongestTemplatePath = 143;

// The bits of the error variable that a caller may set on entry, to choose the viewer's look.
constexpr int kRptNoPrint = 2;
constexpr int kRptNoToolbar = 4;

// The bits of a print's options.
constexpr uint16_t kRptPrintRange = 1;
constexpr uint16_t kRptPrintDraft = 2;
constexpr uint16_t kRptPrintNoAbort = 4;
constexpr uint16_t kRptPrintNoWarn = 8;
constexpr uint16_t kRptPrintNoErrors = 16;

// The menu of a viewer in a window of its own. Its lines are the viewer's commands, which the
// viewer carries out as it does its buttons.
constexpr MenuEntry kPageLines[] = {
    {"&Print...", kCmdPrint},
    kMenuSeparator,
    {"&First Page", kCmdFirstPage},
    {"P&revious Page", kCmdPreviousPage},
    {"&Next Page", kCmdNextPage},
    {"&Last Page", kCmdLastPage},
    kMenuSeparator,
    {"&Actual Size", kCmdSizeActual},
    {"Fit to &Window", kCmdSizeFit},
};
constexpr MenuEntry kViewerMenu[] = {Submenu("&Report", kPageLines)};

// Each bit is tested by itself, so an entry value of 6 hides both printing and the toolbar, and 1
// hides neither.
uint16_t ViewerOptions(int onEntry) {
  uint16_t options = 0;
  if (onEntry & kRptNoPrint) options |= kViewerNoPrint;
  if (onEntry & kRptNoToolbar) options |= kViewerNoToolbar;
  return options;
}

// The statement that names in the lists are looked up from.
ExecContext InputContext(const ReportRequest& request) {
  if (!request.tableMode) return ExecCurrentContext();
  ExecContext context = ExecContextOfWindow(request.caller);
  // In table mode names are looked up from the first child of the table's window item, not from
  // the statement that is running.
  context.statement = ItemFirstChild(context.windowItem);
  return context;
}

// A form may hold the viewer; any other window cannot, and the viewer gets a window of its own.
HWND CheckedHost(HWND host) {
  if (!host) return {};
  if (WndIsItemWindow(host) && WndGetItemType(host) == ItemType::kFormWindow) return host;
  ErrorBox(StringId::kReportNeedsForm);
  return {};
}

HWND CreateViewer(ReportInstance& report, const ReportRequest& request, uint16_t options) {
  ReportCreateParams params{.templatePath = std::string(request.templatePath),
                            .options = options,
                            .notify = RptViewerNotify};
  CREATESTRUCT create{.className = kReportViewerClass, .param = &params};
  // A hosted viewer is a child window, which cannot have a menu bar; only the separate window gets
  // one.
  if (report.host) {
    create.style = WS_CHILD | WS_CLIPSIBLINGS;
    create.parent = report.host;
  } else {
    create.style = WS_OVERLAPPEDWINDOW;
    create.x = create.cx = CW_USEDEFAULT;
    create.parent = request.caller;
    create.menu = LoadMenu(kViewerMenu);
  }
  return CreateWindow(create);
}

void KeepToHost(ReportInstance& report) {
  if (!report.host) return;
  const ReportInstance* other = RptFindHostedBy(report.host);
  // A host is subclassed once, however many viewers it holds. A second SetWindowProc would return
  // RptParentSubclassProc itself as the old procedure, and that would then call itself without
  // end.
  report.hostProc = other ? other->hostProc : SetWindowProc(report.host, RptParentSubclassProc);
  MoveWindow(report.viewer, GetClientRect(report.host));
}

bool Matches(ReportVarType type, ValueClass valueClass) {
  switch (type) {
    case kVarDateTime: return valueClass == ValueClass::kDateTime;
    case kVarNumber: return valueClass == ValueClass::kNumber;
    case kVarString:
    // A string input fits both string and object variables. Handles and templates fit no type, so
    // such inputs always fail.
    case kVarObject: return valueClass == ValueClass::kString;
    case kVarNone: break;
  }
  return false;
}

// Joins each input to a report variable, by the names of the items or else by order.
int BuildInputList(ReportInstance& report, std::string_view items, RptErrorVariable& error) {
  // In table mode the item names are ignored and the columns are joined by position.
  const bool byName = !items.empty() && !report.tableMode;
  // A refused list becomes an empty one, and so fails the count below as soon as the report has an
  // input.
  const std::vector<std::string> names =
      RptSplitInputNames(byName ? items : "").value_or(std::vector<std::string>{});
  if (byName && names.size() != report.inputs.size()) return error.Set(RptError::kCount);
  ReportInfo info;
  SendMessage(report.report, kRptGetInfo, 0, &info);
  // The counts must be equal: three inputs for a report with two input items fail, and so does
  // one.
  if (info.inputCount != static_cast<int>(report.inputs.size())) {
    return error.Set(RptError::kCount);
  }
  // Variables count from 1, hence the extra entry; entry 0 stays empty. A variable that gets no
  // input here is cleared when the engine asks for it.
  report.inputOfVariable.assign(static_cast<size_t>(info.variableCount) + 1, std::nullopt);
  for (size_t n = 0; n < report.inputs.size(); ++n) {
    // Messages count inputs from 1, while kRptInputAt is given the position from 0.
    const int number = static_cast<int>(n + 1);
    const int variable =
        byName ? SendMessage(report.report, kRptFindInput, 0, names[n]).number()
               : SendMessage(report.report, kRptInputAt, static_cast<WParam>(n)).number();
    ReportItemRecord item;
    // The range check also protects the index into inputOfVariable below.
    if (variable <= 0 || variable > info.variableCount ||
        !SendMessage(report.report, kRptGetInput, static_cast<WParam>(variable), &item)) {
      return error.Set(RptError::kInput, number, byName ? names[n] : report.inputs[n].name());
    }
    const ValueClass valueClass = report.inputs[n].valueClass();
    if (!Matches(item.type, valueClass)) {
      return error.Set(RptError::kType, number, RptInputClassName(valueClass),
                       RptVariableTypeName(item.type));
    }
    // Inputs 0 and 1 joined to variables 5 and 2 give entry 5 the value 0 and entry 2 the value 1,
    // so that a callback finds its input without a search.
    report.inputOfVariable[static_cast<size_t>(variable)] = n;
  }
  return 1;
}

// SendMessage returns only when the request has been handled, so the result can be read from the
// local record. The report's printed mark is left alone, unlike in PrintToPrinter.
bool PrintToFile(const ReportInstance& report, const ReportRequest& request) {
  ReportFileRecord record{.caller = request.caller,
                          .kind = request.formatted ? kFileFormatted : kFileUnformatted,
                          .path = std::string(request.outputPath)};
  if (request.options & kRptPrintRange) {
    record.firstPage = request.firstPage;
    record.lastPage = request.lastPage;
  }
  SendMessage(report.report, kRptPrintToFile, 0, &record);
  return record.result == kPrintDone || record.result == kPrintPrinted;
}

// The range and draft options are not passed as flags; they go into fields of the print record.
uint16_t PrintFlags(uint16_t options) {
  uint16_t flags = 0;
  if (options & kRptPrintNoAbort) flags |= kPrintNoAbort;
  if (options & kRptPrintNoWarn) flags |= kPrintNoWarn;
  if (options & kRptPrintNoErrors) flags |= kPrintNoErrors;
  return flags;
}

bool PrintToPrinter(ReportInstance& report, const ReportRequest& request) {
  ReportPrintRecord record{.draft = (request.options & kRptPrintDraft) != 0,
                           .copies = std::max(request.copies, 1),
                           .caller = request.caller,
                           .flags = PrintFlags(request.options)};
  if (request.options & kRptPrintRange) {
    record.firstPage = std::max(request.firstPage, 1);
    record.lastPage = request.lastPage;
  }
  SendMessage(report.report, kRptPrint, 0, &record);
  report.printed = record.result == kPrintPrinted;
  return record.result == kPrintDone || record.result == kPrintPrinted;
}

// 0 after setting the error.
int Print(ReportInstance& report, const ReportRequest& request, RptErrorVariable& error) {
  SendMessage(report.report, kRptSetTitle, 0, LoadString(StringId::kReportPrintTitle));
  ReportOpenRecord opened;
  if (!SendMessage(report.report, kRptOpen, 0, &opened)) return error.Set(RptError::kRptOpen);
  const bool done = request.toFile ? PrintToFile(report, request) : PrintToPrinter(report, request);
  return done ? 1 : error.Set(RptError::kPrtOpen);
}

// The steps up to a report that is ready to run. 0 after setting the error.
int Prepare(ReportInstance& report, const ReportRequest& request, RptErrorVariable& error) {
  report.caller = request.caller;
  report.tableMode = request.tableMode;
  report.context = InputContext(request);
  ReportInputs inputs = RptParseInputNames(request.inputNames, report.context.statement);
  if (!inputs.ok && inputs.failedNumber == 0) return error.Set(RptError::kCount);
  if (!inputs.ok) {
    return error.Set(RptError::kBind, static_cast<int>(inputs.failedNumber), inputs.failedName);
  }
  report.inputs = std::move(inputs.inputs);
  if (report.tableMode) {
    for (const ReportColumn& column : RptVisibleColumns(request.caller)) {
      report.columns.push_back(column.window);
    }
  }

  if (request.templatePath.size() > kLongestTemplatePath) {
    return error.Set(RptError::kFilenameLength);
  }
  if (!FileExists(request.templatePath)) return error.Set(RptError::kFileOpen);

  report.host = CheckedHost(request.host);
  report.viewer = CreateViewer(report, request, ViewerOptions(error.onEntry()));
  if (!report.viewer) return error.Set(RptError::kRptWindow);
  KeepToHost(report);
  report.report = HWND{SendMessage(report.viewer, kRptGetReportWindow).low()};
  if (!BuildInputList(report, request.inputItems, error)) return 0;
  SendMessage(report.report, kRptSetCallback, kCallbackFetch, RptFetchCallback());
  SendMessage(report.report, kRptSetCallback, kCallbackInput, RptInputCallback());
  return 1;
}

// A report that fails to open leaves nothing behind, not even its viewer.
void Discard(ReportInstance* report) {
  const HWND viewer = report->viewer;
  RptReleaseSlot(report);
  if (IsWindow(viewer)) DestroyWindow(viewer);
}

}  // namespace

HWND RptOpenReport(const ReportRequest& request, RptErrorVariable& error) {
  RptLoadEngine();
  ReportInstance* report = RptTakeSlot();
  if (!report) return error.Set(RptError::kMaxRpts), HWND{};
  error.Set(RptError::kNone);
  if (!Prepare(*report, request, error)) return Discard(report), HWND{};

  const HWND viewer = report->viewer;
  if (request.view) {
    PostMessage(viewer, kRptCommand, kCmdStart);
    ShowWindow(viewer, SW_SHOW);
    return viewer;
  }
  if (!Print(*report, request, error)) return Discard(report), HWND{};
  return viewer;
}

}  // namespace parlotte
