// The report viewer: a tool bar over the report window. Its buttons carry the commands' codes as
// their ids, so a click is the command itself. Closing the viewer tells the notify procedure.
#include <charconv>
#include <optional>
#include <string>
#include <utility>

#include "base/format.h"
#include "base/text.h"
#include "platform/controls/button.h"
#include "platform/controls/edit.h"
#include "platform/controls/static.h"
#include "platform/gdi/gdi.h"
#include "platform/kernel/paths.h"
#include "platform/user/attachment.h"
#include "platform/user/dialog.h"
#include "platform/user/menu.h"
#include "platform/user/message_box.h"
#include "platform/user/painting.h"
#include "platform/user/user.h"
#include "support/reports/report_session.h"

namespace parlotte::reports {
namespace {

constexpr int kToolBarHeight = 30;
constexpr int kButtonHeight = 22;
constexpr int kButtonTop = (kToolBarHeight - kButtonHeight) / 2;
constexpr int kToolGap = 6;
constexpr int kLabelDrop = 4;  // A label's text stands level with the buttons'.
constexpr const char* kPageRangeText = "Type a page number from 1 to %d.";

// RouteCommand tells these ids and the command codes apart by value alone, so none may equal a
// ReportCommand code. Close has the id that the Escape key sends in a dialog.
enum ViewerChild : uint16_t {
  kReportWindowId = 1000,
  kPageEditId = 1001,
  kPageLabelId = 1002,
  kCloseId = IDCANCEL,
};

struct Tool {
  std::string_view className;
  std::string_view text;
  uint16_t id;
  int width;
  uint32_t style = 0;
};

// Left to right; a zero width leaves a gap.
constexpr Tool kTools[] = {
    {kButtonClass, "|<", kCmdFirstPage, 28},
    {kButtonClass, "<", kCmdPreviousPage, 28},
    {kButtonClass, ">", kCmdNextPage, 28},
    {kButtonClass, ">|", kCmdLastPage, 28},
    {{}, {}, 0, 0},
    {kEditClass, "1", kPageEditId, 40, WS_BORDER | ES_AUTOHSCROLL | ES_CENTER},
    {kButtonClass, "Go To", kCmdGoToPage, 48},
    {kStaticClass, "", kPageLabelId, 90, SS_LEFT},
    {{}, {}, 0, 0},
    {kButtonClass, "Fit", kCmdSizeFit, 40},
    {kButtonClass, "Actual", kCmdSizeActual, 52},
    {{}, {}, 0, 0},
    {kButtonClass, "Print", kCmdPrint, 48},
    {kButtonClass, "Close", kCloseId, 48},
};

// What the viewer keeps beside its report window.
struct ViewerState {
  HWND report{};
  bool hasToolBar = true;
  bool hasTold = false;  // The notify procedure knows of the closing.
};

// Each tool starts where the one before it ends, plus a small space. Four buttons of 28 pixels
// from 6 bring `x` to 126, and the gap after them puts the page box at 138.
void CreateToolBar(HWND viewer, uint16_t options) {
  int x = kToolGap;
  for (const Tool& tool : kTools) {
    if (tool.width == 0) {
      x += 2 * kToolGap;
      continue;
    }
    // A label starts 4 pixels lower than a button and is 8 pixels less high, which keeps it
    // centred in the bar.
    const bool textOnly = tool.className == kStaticClass;
    const HWND control = CreateWindow({.className = tool.className,
                                       .text = tool.text,
                                       .style = WS_CHILD | WS_VISIBLE | tool.style,
                                       .x = x,
                                       .y = kButtonTop + (textOnly ? kLabelDrop : 0),
                                       .cx = tool.width,
                                       .cy = kButtonHeight - (textOnly ? 2 * kLabelDrop : 0),
                                       .parent = viewer,
                                       .id = tool.id});
    if (tool.id == kCmdPrint && (options & kViewerNoPrint)) EnableWindow(control, false);
    x += tool.width + (textOnly ? kToolGap : 2);
  }
}

// A template without a title is named by its file.
std::string ViewerTitle(const ReportSession& session, std::string_view templatePath) {
  if (!session.title.empty()) return session.title;
  return std::string(kUntitledReport) + " - " + std::string(FileNamePart(templatePath));
}

LResult Create(HWND viewer, LParam lParam) {
  const CREATESTRUCT* create = lParam.Get<const CREATESTRUCT>();
  const ReportCreateParams* params =
      create ? create->param.Get<const ReportCreateParams>() : nullptr;
  if (!params) return -1;
  // The template is loaded before any window is made, so a bad path or a damaged file fails the
  // creation with nothing to undo.
  std::optional<ReportTemplate> report = LoadReportTemplate(params->templatePath);
  if (!report) return -1;
  ReportSession session;
  session.report = std::move(report);
  // One value for each variable, in the same order. The report window's copy of the session shares
  // this vector.
  session.values->resize(session.report->variables.size());
  session.viewer = viewer;
  session.notify = params->notify;
  session.options = params->options;
  session.title = session.report->title;
  // The state must be attached before the report window and the tools exist, as messages that
  // reach the viewer from then on look for it.
  ViewerState* state = AttachToWindow<ViewerState>(viewer);
  state->hasToolBar = !(params->options & kViewerNoToolbar);
  // The session is a local variable, and passing its address works because the report window
  // copies it while CreateWindow is still running.
  state->report = CreateWindow({.className = kReportEngineClass,
                                .style = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS,
                                .parent = viewer,
                                .id = kReportWindowId,
                                .param = &session});
  if (!state->report) return -1;
  if (state->hasToolBar) CreateToolBar(viewer, params->options);
  // A caption given by the caller wins over the template's title.
  if (create->text.empty()) SetWindowText(viewer, ViewerTitle(session, params->templatePath));
  return 0;
}

// A page command that leads to no other page is gray, on the tool bar and in the menu. A button
// that grays while it has the focus hands it to the page.
void UpdatePageCommands(HWND viewer, const ViewerState& state, const ReportSession& session) {
  const bool hasEarlier = session.page > 0;
  // On the last of 3 pages `page` is 2, and 2 + 1 is not below 3. Before a run there are no pages,
  // so all four commands are gray.
  const bool hasLater = session.page + 1 < session.PageCount();
  const HMENU menu = GetMenu(viewer);
  for (const auto& [command, isEnabled] :
       {std::pair{kCmdFirstPage, hasEarlier}, std::pair{kCmdPreviousPage, hasEarlier},
        std::pair{kCmdNextPage, hasLater}, std::pair{kCmdLastPage, hasLater}}) {
    if (menu) EnableMenuItem(menu, command, MF_BYCOMMAND | (isEnabled ? MF_ENABLED : MF_GRAYED));
    // Without a tool bar there is no button, but the menu item above has been set by then.
    const HWND button = GetDlgItem(viewer, command);
    if (!button) continue;
    // The focus moves before the button is disabled, because a disabled window that kept it would
    // leave the keyboard without effect.
    if (!isEnabled && GetFocus() == button) SetFocus(state.report);
    EnableWindow(button, isEnabled);
  }
}

void UpdatePageLabel(HWND viewer, const ViewerState& state) {
  const ReportSession* session = FindReportSession(state.report);
  if (!session) return;
  // This comes before the tool bar test, so that a viewer without one still gets its menu right.
  UpdatePageCommands(viewer, state, *session);
  if (!state.hasToolBar) return;
  const std::string label =
      session->PageCount() ? "of " + std::to_string(session->PageCount()) : std::string();
  SetDlgItemText(viewer, kPageLabelId, label);
  // This replaces whatever the user has typed in the box, also when the window is only resized.
  SetDlgItemText(viewer, kPageEditId, std::to_string(session->page + 1));
}

void Layout(HWND viewer, const ViewerState& state) {
  RECT client = GetClientRect(viewer);
  // In a window lower than the bar the report window gets a height of 0, not a negative one.
  if (state.hasToolBar) client.top = std::min(client.bottom, kToolBarHeight);
  MoveWindow(state.report, client);
  UpdatePageLabel(viewer, state);
}

void PaintToolBar(HWND viewer, const ViewerState& state) {
  // The paint context is opened even without a tool bar: it marks the area as painted, and without
  // that WM_PAINT would keep coming.
  const PaintDC dc(viewer);
  if (!state.hasToolBar) return;
  const RECT bar = RECT::At(0, 0, GetClientRect(viewer).width(), kToolBarHeight);
  FillSolidRect(dc, bar, GetSysColor(COLOR_BTNFACE));
  FillSolidRect(dc, RECT::At(0, bar.bottom - 1, bar.width(), 1), GetSysColor(COLOR_BTNSHADOW));
}

// The tool bar's texts stand on its face.
LResult ControlColors(HWND viewer, HDC dc, LParam who) {
  // Other kinds of control, such as the page box, keep their default colors.
  if (who.high() != CTLCOLOR_STATIC) return DefWindowProc(viewer, WM_CTLCOLOR, dc, who);
  SetTextColor(dc, GetSysColor(COLOR_BTNTEXT));
  SetBkColor(dc, GetSysColor(COLOR_BTNFACE));
  return GetSysColorBrush(COLOR_BTNFACE);
}

// The page typed in the page box; nothing unless it is a number of a page that the report has.
std::optional<int> TypedPage(HWND viewer, const ViewerState& state) {
  const ReportSession* session = FindReportSession(state.report);
  const std::string text(Trim(GetWindowText(GetDlgItem(viewer, kPageEditId))));
  int page = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), page);
  // The number must take up the whole trimmed text. For "3x" from_chars stops at the x, so `end`
  // falls short, and a number too large for an int gives an error.
  const bool isNumber = !text.empty() && error == std::errc{} && end == text.data() + text.size();
  if (!session || !isNumber || page < 1 || page > session->PageCount()) return std::nullopt;
  return page;
}

// A page box that holds no page says which it may hold, and gets the page shown back.
void RefuseTypedPage(HWND viewer, const ViewerState& state) {
  const ReportSession* session = FindReportSession(state.report);
  // At least 1, so that a report without pages does not ask for a number from 1 to 0.
  const int pages = session ? std::max(session->PageCount(), 1) : 1;
  MessageBox(viewer, Format(kPageRangeText, pages), GetWindowText(viewer),
             MB_OK | MB_ICONEXCLAMATION);
  // The message box handles messages while it is open, so the viewer may be gone when it returns,
  // and `state` with it.
  if (!IsWindow(viewer)) return;
  UpdatePageLabel(viewer, state);
  const HWND box = GetDlgItem(viewer, kPageEditId);
  SetFocus(box);
  // A selection from 0 to 0xFFFF takes in the whole text, so the next key typed replaces it.
  SendMessage(box, EM_SETSEL, 0, MakeLong(0, 0xFFFF));
}

LResult RouteCommand(HWND viewer, const ViewerState& state, const Command& command) {
  if (command.id == kCloseId) return SendMessage(viewer, WM_CLOSE);
  // The page box sends notifications of its own, for instance when its text changes, and these
  // must not go on as commands.
  if (command.id == kPageEditId || command.id == kPageLabelId) return 0;
  if (command.id != kCmdGoToPage) {
    SendMessage(state.report, kRptCommand, command.id);
    return 0;
  }
  // Go To is the one button that needs an argument, so it alone reads the page box before its
  // command is sent.
  if (const std::optional<int> page = TypedPage(viewer, state)) {
    SendMessage(state.report, kRptCommand, command.id, *page);
  } else {
    RefuseTypedPage(viewer, state);
  }
  return 0;
}

// Go To Page without a page puts the caret in the page box, where the user types one.
LResult AskForPage(HWND viewer, const ViewerState& state) {
  const HWND box = GetDlgItem(viewer, kPageEditId);
  if (!state.hasToolBar || !box) return 0;
  SetFocus(box);
  SendMessage(box, EM_SETSEL, 0, MakeLong(0, 0xFFFF));
  return 1;
}

// A page of 0 stands for none, as pages count from 1. Any other number goes on to the report
// window, which tests its range.
LResult RunCommand(HWND viewer, const ViewerState& state, WParam command, LParam page) {
  if (command == kCmdGoToPage && !page) return AskForPage(viewer, state);
  return SendMessage(state.report, kRptCommand, command, page);
}

// The notify procedure hears of the closing once, however the viewer goes.
void TellClosed(HWND viewer, ViewerState& state) {
  if (state.hasTold) return;
  // Set before the call, because the procedure may destroy the viewer, and WM_DESTROY then comes
  // back here.
  state.hasTold = true;
  // A parent gets WM_DESTROY before its children do, so the report window and its session can
  // still be found then.
  const ReportSession* session = FindReportSession(state.report);
  if (session && session->notify) session->notify(viewer, kNotifyClosed);
}

LResult Close(HWND viewer, ViewerState& state) {
  TellClosed(viewer, state);
  // The notify procedure may have destroyed the viewer already.
  if (IsWindow(viewer)) DestroyWindow(viewer);
  return 0;
}

}  // namespace

LResult ReportViewerProc(HWND viewer, Message message, WParam wParam, LParam lParam) {
  // The state does not exist until Create attaches it, so this message is handled before the
  // lookup.
  if (message == WM_CREATE) return Create(viewer, lParam);
  ViewerState* state = WindowAttachment<ViewerState>(viewer);
  if (!state) return DefWindowProc(viewer, message, wParam, lParam);
  switch (message) {
    case WM_SIZE: Layout(viewer, *state); return 0;
    case WM_PAINT: PaintToolBar(viewer, *state); return 0;
    case WM_CTLCOLOR: return ControlColors(viewer, HDC{wParam}, lParam);
    case WM_COMMAND: return RouteCommand(viewer, *state, Command::Unpack(wParam, lParam));
    case WM_CLOSE: return Close(viewer, *state);
    // Reached also when the viewer is destroyed without WM_CLOSE, for instance along with its
    // parent.
    case WM_DESTROY: TellClosed(viewer, *state); return 0;
    case kRptGetReportWindow: return state->report;
    case kRptCommand: return RunCommand(viewer, *state, wParam, lParam);
  }
  // The remaining program messages go to the report window, so a program can address the viewer
  // alone. The viewer's own must be handled above this line.
  if (message >= WM_USER) return SendMessage(state->report, message, wParam, lParam);
  return DefWindowProc(viewer, message, wParam, lParam);
}

// Does nothing for a window without the viewer's state, so ShowPage need not know how far the
// viewer has come.
void ShowViewerPage(HWND viewer) {
  if (const ViewerState* state = WindowAttachment<ViewerState>(viewer)) {
    UpdatePageLabel(viewer, *state);
  }
}

}  // namespace parlotte::reports
