// The banded print job and its abort dialog.
#include "print/print_job.h"

#include "language/interpreter/pump.h"
#include "platform/gdi/default_printer.h"
#include "platform/gdi/gdi.h"
#include "platform/gdi/printer.h"
#include "platform/user/menu.h"
#include "platform/user/user.h"
#include "print/print_state.h"
#include "resources/dialogs/print_abort.h"
#include "resources/string_id.h"
#include "services/message_box.h"
#include "services/services.h"

namespace parlotte {
namespace {

constexpr int kSpoolerErrorBit = 0x4000;

PrintJobState& Job() { return PrintGlobals().job; }

std::string DocumentName() {
  const std::string& path = Services().applicationPath;
  const std::string_view system = LoadString(StringId::kSystemName);
  return path.empty() ? std::string(system) : std::string(system) + " - " + path;
}

void CloseAbortDialog() {
  PrintJobState& job = Job();
  // The disabled windows are released before the dialog goes, so that Windows can activate one of
  // them instead of another program's window.
  job.disabled.reset();
  // The handle is cleared before the window is destroyed, so a second call, or the WM_DESTROY
  // handler, finds nothing left to do.
  if (const HWND dialog = std::exchange(job.abortDialog, HWND{})) DestroyWindow(dialog);
}

std::optional<StringId> SpoolerMessage(int code) {
  switch (code) {
    case SP_OUTOFMEMORY: return StringId::kPrintNoMemory;
    case SP_OUTOFDISK: return StringId::kPrintNoDiskSpace;
    case SP_USERABORT:
    // The job was cancelled on purpose, so there is nothing to report.
    case SP_APPABORT: return std::nullopt;
    default: return StringId::kCannotPrint;
  }
}

// Lets the abort dialog and the application's windows work while the pages go out.
bool ABORTTEST(HDC /*dc*/, int /*code*/) {
  // Handles what is waiting and returns as soon as the queue is empty. A cancel arrives as one of
  // these messages and ends the loop through `stopped`; the false result then tells GDI to abort.
  while (!Job().stopped) {
    std::optional<MSG> message = PeekMessage(PM_REMOVE);
    if (!message) break;
    YieldDispatchMessage(*message);
  }
  return !Job().stopped;
}

// The middle of the owner, kept inside the screen.
void PrtCenterAbortDialog(HWND dialog) {
  const HWND parent = GetParent(dialog) ? GetParent(dialog) : GetWindow(dialog, GW_OWNER);
  const SIZE screen{GetDeviceCaps({}, HORZRES), GetDeviceCaps({}, VERTRES)};
  // Without a parent, or with a minimized one, the dialog is centred on the screen.
  const RECT area = parent && !IsIconic(parent) ? GetWindowRect(parent) : RECT::At({}, screen);
  const RECT box = GetWindowRect(dialog);
  const SIZE half{box.width() / 2, box.height() / 2};
  // Limits the centre, not the edge: on a screen 1000 wide, a dialog 200 wide with its owner's
  // centre at 950 is centred at 900. The max comes last, so a dialog wider than the screen keeps
  // its left edge in view.
  const int x = std::max(std::min((area.left + area.right) / 2, screen.cx - half.cx), half.cx);
  const int y = std::max(std::min((area.top + area.bottom) / 2, screen.cy - half.cy), half.cy);
  MoveWindow(dialog, RECT::At({x - half.cx, y - half.cy}, box.size()), /*repaint=*/false);
  ShowWindow(dialog, SW_SHOW);
}

LResult DLGFNABORT(HWND dialog, Message message, WParam /*wParam*/, LParam /*lParam*/) {
  switch (message) {
    case WM_INITDIALOG:
      SetWindowText(dialog, LoadString(StringId::kSystemName));
      SetDlgItemText(dialog, print_abort_dialog::kDocument, Services().applicationPath);
      PrtCenterAbortDialog(dialog);
      SetFocus(dialog);
      // Paired with AppRemoveModelessDialog in WM_DESTROY, however the dialog is closed.
      AppAddModelessDialog(dialog);
      return true;
    case WM_COMMAND:
      // Only raises the flag; RunBands and ABORTTEST see it and wind the job up.
      Job().stopped = true;
      CloseAbortDialog();
      return true;
    case WM_INITMENU: EnableMenuItem(GetSystemMenu(dialog), SC_CLOSE, MF_GRAYED); return true;
    case WM_DESTROY:
      AppRemoveModelessDialog(dialog);
      // Forgets the handle if something other than CloseAbortDialog destroyed the window.
      if (Job().abortDialog == dialog) Job().abortDialog = {};
      return true;
    default: return false;
  }
}

void OpenAbortDialog(HWND owner) {
  PrintJobState& job = Job();
  // Made before the dialog exists, so that the dialog is not among the disabled windows.
  job.disabled = std::make_unique<TopWindowsDisabled>();
  job.abortDialog = CreateDialog(print_abort_dialog::kTemplate, owner, DLGFNABORT);
}

// Starts the document and fetches the first band; false after reporting a failure.
bool StartDocument(HWND owner, HDC dc, Band& band) {
  SetAbortProc(dc, ABORTTEST);
  const int started = StartDoc(dc, DocumentName());
  if (started < 0) {
    PrtJobError(owner, started);
    return false;
  }
  band = NextBand(dc);
  if (band.result < 0) {
    PrtJobError(owner, band.result);
    return false;
  }
  ABORTTEST(dc, 0);
  return true;
}

// An empty band rectangle ends a page. If the last painted band asked for more, kNewPage moves on
// and the loop fetches the next page's bands; otherwise the job is complete. Messages are handled
// before and after painting, so a cancel takes effect between bands.
void RunBands(HWND owner, HDC dc, PageCallback callback, Band band, const RECT& pageRect) {
  int more = 1;
  while (!Job().stopped) {
    if (band.rect.empty()) {
      if (!more) break;
      callback(dc, PageCode::kNewPage, pageRect);
    }
    ABORTTEST(dc, 0);
    more = callback(dc, PageCode::kBand, band.rect);
    ABORTTEST(dc, 0);
    if (Job().stopped) break;
    band = NextBand(dc);
    // Sets `stopped`, which ends the loop.
    if (band.result < 0) PrtJobError(owner, band.result);
  }
}

}  // namespace

void PrtJobError(HWND owner, int code) {
  Job().stopped = true;
  // Closed before the message box opens, so that the box's owner is enabled again.
  if (Job().abortDialog) CloseAbortDialog();
  // Codes without this bit stop the job silently. SP_ERROR, being -1, has every bit set and is
  // reported.
  if (!(code & kSpoolerErrorBit)) return;
  if (const std::optional<StringId> text = SpoolerMessage(code)) {
    MessageBoxId(owner, *text, MB_ICONEXCLAMATION);
  }
}

void PrtRunBandedJob(HWND owner, PageCallback callback) {
  PrintJobState& job = Job();
  job.stopped = false;
  job.abortDialog = {};
  const Owned<HDC> dc(PrtCreateDefaultPrinterDC());
  if (!dc) return PrtJobError(owner, SP_ERROR);

  OpenAbortDialog(owner);
  Band band;
  // A failure is not tested here: it has set `stopped`, so RunBands paints nothing and the job
  // ends in ABORTDOC.
  StartDocument(owner, dc, band);
  const RECT pageRect{0, 0, GetDeviceCaps(dc, HORZRES), GetDeviceCaps(dc, VERTRES)};
  callback(dc, PageCode::kJobStart, pageRect);
  RunBands(owner, dc, callback, band, pageRect);

  if (job.stopped) {
    Escape(dc, ABORTDOC);
  } else {
    // The callback finishes while the document is still open; a cancelled job does not get this
    // call.
    callback(dc, PageCode::kJobEnd, pageRect);
    const int ended = Escape(dc, ENDDOC);
    if (ended < 0) PrtJobError(owner, ended);
  }
  // Does nothing more if a cancel or an error has already closed the dialog.
  CloseAbortDialog();
}

}  // namespace parlotte
