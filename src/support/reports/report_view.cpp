// The report window inside a viewer: it shows the current page as it will print, whole or at its
// actual size with scroll bars, and carries out the viewer's commands.
#include <algorithm>
#include <cmath>

#include "platform/gdi/gdi.h"
#include "platform/user/attachment.h"
#include "platform/user/painting.h"
#include "platform/user/scroll_bar.h"
#include "platform/user/user.h"
#include "support/reports/report_session.h"

namespace parlotte::reports {

namespace {

constexpr int kPageGap = 8;  // Pixels around the page.
// The shadow shows only to the right of the page and below it, so sizes count it once and the gap
// twice.
constexpr int kShadow = 3;
constexpr double kActualScale = kScreenDpi / 1000.0;
constexpr int kScrollLine = 16;

// The scale that fits is the smaller of the two ratios. A client area of 869 by 569 leaves 850 by
// 550 pixels, so a page of 8500 by 11000 gets the lesser of 0.1 and 0.05. The floor of 0.01 keeps
// the scale above zero in a tiny window, because FittedPage divides by it.
double Scale(HWND window, const ReportSession& session) {
  if (session.zoom == ReportZoom::kActual || !session.report) return kActualScale;
  const RECT client = GetClientRect(window);
  const double across =
      double(client.width() - 2 * kPageGap - kShadow) / session.report->page.width;
  const double down =
      double(client.height() - 2 * kPageGap - kShadow) / session.report->page.height;
  return std::max(0.01, std::min(across, down));
}

// Needs a template, which the callers make sure of first.
SIZE PageSize(HWND window, const ReportSession& session) {
  const double scale = Scale(window, session);
  return {static_cast<int>(session.report->page.width * scale),
          static_cast<int>(session.report->page.height * scale)};
}

void SetScrollBars(HWND window, ReportSession& session) {
  const bool scrolls = session.zoom == ReportZoom::kActual && session.report;
  // The bars come before the measuring below, because they take room from the client area.
  ShowScrollBar(window, SB_BOTH, scrolls);
  if (!scrolls) {
    session.scroll = {};
    return;
  }
  const SIZE page = PageSize(window, session);
  const RECT client = GetClientRect(window);
  // A page 816 pixels wide in a client area of 600 scrolls by 816 + 16 + 3 - 600 = 235. When it
  // all fits, the range is 0 and the clamp brings the position back to 0.
  const int across = std::max(0, page.cx + 2 * kPageGap + kShadow - client.width());
  const int down = std::max(0, page.cy + 2 * kPageGap + kShadow - client.height());
  session.scroll = {std::clamp(session.scroll.x, 0, across), std::clamp(session.scroll.y, 0, down)};
  SetScrollRange(window, SB_HORZ, 0, across);
  SetScrollRange(window, SB_VERT, 0, down);
  SetScrollPos(window, SB_HORZ, session.scroll.x);
  SetScrollPos(window, SB_VERT, session.scroll.y);
}

void UpdateScrollBars(HWND window, ReportSession& session) {
  // Showing or hiding a bar resizes the window, which brings us back here.
  if (session.isUpdatingScrollBars) return;
  session.isUpdatingScrollBars = true;
  SetScrollBars(window, session);
  session.isUpdatingScrollBars = false;
}

// Each pixel of the result is the mean of the `factor` by `factor` pixels that it covers, made
// darker as that is less white: averaged alone, a letter's thin strokes fade to a light grey.
Image Shrunk(const Image& image, int factor, SIZE size) {
  Image result{size, std::vector<Pixel>(static_cast<size_t>(size.cx) * size.cy)};
  const int count = factor * factor;
  // White stays white, as 255 * 255 / 255 is 255, and black stays 0, but a mean of 128 falls to
  // 64.
  const auto level = [count](int sum) {
    const int mean = sum / count;
    return static_cast<Pixel>(mean * mean / 0xFF);
  };
  for (int y = 0; y < size.cy; ++y) {
    for (int x = 0; x < size.cx; ++x) {
      int red = 0, green = 0, blue = 0;
      for (int dy = 0; dy < factor; ++dy) {
        for (int dx = 0; dx < factor; ++dx) {
          // The image must be at least `factor` times `size` each way, as FittedPage draws it.
          const Pixel pixel = image.At(x * factor + dx, y * factor + dy);
          red += pixel >> 16 & 0xFF;
          green += pixel >> 8 & 0xFF;
          blue += pixel & 0xFF;
        }
      }
      result.pixels[static_cast<size_t>(y) * size.cx + x] =
          level(red) << 16 | level(green) << 8 | level(blue);
    }
  }
  return result;
}

// Below its actual size the screen's letters lose their shapes and grow wider than the page
// allows them, so a page that fits the window is drawn at least that large and then shrunk.
std::shared_ptr<const Image> FittedPage(HDC screen, const ReportPageImage& page, SIZE size,
                                        double scale) {
  // At 0.4 of the actual scale the quotient is 2.5 and the factor 3, so the page is drawn at 1.2
  // times its actual size. From the actual scale upwards the factor is 1.
  const int factor = std::max(1, static_cast<int>(std::ceil(kActualScale / scale)));
  const SIZE large{size.cx * factor, size.cy * factor};
  const Owned<HBITMAP> bitmap(CreateCompatibleBitmap(screen, large));
  {
    const BitmapDC dc(bitmap);
    FillSolidRect(dc, RECT::At({}, large), kRgbWhite);
    DrawReportPage(dc, page, {}, scale * factor);
  }
  return std::make_shared<const Image>(Shrunk(GetBitmapImage(bitmap), factor, size));
}

void DrawFittedPage(HDC dc, ReportSession& session, const RECT& page, double scale) {
  // Only the size is compared here, so whoever changes the page or the layout must reset `fitted`,
  // as ShowPage does.
  if (!session.fitted || session.fitted->size != page.size()) {
    session.fitted = FittedPage(dc, session.laidOut->pages[session.page], page.size(), scale);
  }
  const POINT corner{page.left, page.top};
  DrawImage(dc, corner, *session.fitted);
  // The image holds letters only as pixels, so the texts are passed on as well, with boxes at the
  // window's scale and not at the enlarged one.
  for (const PageText& text : session.laidOut->pages[session.page].texts) {
    if (!text.picture) ShowPictureText(dc, text.text, ReportTextBox(text, corner, scale));
  }
}

void Paint(HWND window, ReportSession& session) {
  const PaintDC dc(window);
  const RECT client = GetClientRect(window);
  FillSolidRect(dc, client, GetSysColor(COLOR_APPWORKSPACE));
  // Before the first run there is only the background.
  if (!session.laidOut) return;
  const SIZE size = PageSize(window, session);
  // While the page fits the window the scroll position is zero, because SetScrollBars clears it.
  POINT corner{kPageGap - session.scroll.x, kPageGap - session.scroll.y};
  if (session.zoom == ReportZoom::kFit)
    corner.x = std::max(kPageGap, (client.width() - size.cx) / 2);
  const RECT page = RECT::At(corner, size);
  // The order matters: the page covers all of the shadow but its edge, and the clipping comes
  // after both, since it would cut the shadow off. From then on nothing that the page draws can
  // spill over its border.
  FillSolidRect(dc, RECT::At(page.left + kShadow, page.top + kShadow, size.cx, size.cy), kRgbBlack);
  FillSolidRect(dc, page, kRgbWhite);
  FrameRect(dc, page, GetStockObject(BLACK_BRUSH));
  IntersectClipRect(dc, page);
  if (session.zoom == ReportZoom::kFit) {
    DrawFittedPage(dc, session, page, Scale(window, session));
  } else {
    DrawReportPage(dc, session.laidOut->pages[session.page], corner, Scale(window, session));
  }
}

// The result may lie outside the range, and Scroll clamps it. An unknown code leaves the position
// as it is.
int ScrollTo(int position, uint16_t code, int thumb, int pageStep, int most) {
  switch (code) {
    case SB_LINEUP: return position - kScrollLine;
    case SB_LINEDOWN: return position + kScrollLine;
    case SB_PAGEUP: return position - pageStep;
    case SB_PAGEDOWN: return position + pageStep;
    case SB_THUMBPOSITION:
    case SB_THUMBTRACK: return thumb;
    case SB_TOP: return 0;
    case SB_BOTTOM: return most;
  }
  return position;
}

LResult Scroll(HWND window, ReportSession& session, ScrollBarKind bar, WParam code, LParam lParam) {
  const RECT client = GetClientRect(window);
  // A reference, so that the assignment below changes the session itself.
  int& position = bar == SB_HORZ ? session.scroll.x : session.scroll.y;
  const ScrollRange range = GetScrollRange(window, bar);
  const int pageStep = bar == SB_HORZ ? client.width() : client.height();
  position = std::clamp(ScrollTo(position, code, lParam.low(), pageStep, range.max), 0, range.max);
  SetScrollPos(window, bar, position);
  InvalidateRect(window);
  return 0;
}

void ShowPage(HWND window, ReportSession& session, int page) {
  // The clamp lets the next and previous commands run past either end without harm. With no pages
  // the upper bound is 0, not -1.
  session.page = std::clamp(page, 0, std::max(session.PageCount() - 1, 0));
  session.scroll = {};
  // Two pages of a report have the same size, so DrawFittedPage would go on showing the old one.
  session.fitted.reset();
  UpdateScrollBars(window, session);
  InvalidateRect(window);
  if (session.viewer) ShowViewerPage(session.viewer);
}

LResult Create(HWND window, LParam lParam) {
  const CREATESTRUCT* create = lParam.Get<const CREATESTRUCT>();
  ReportSession* session = AttachToWindow<ReportSession>(window);
  if (!session || !create) return -1;
  // The copy shares the `values` vector with the session it came from. A window created without a
  // session starts with an empty one.
  if (const ReportSession* from = create->param.Get<const ReportSession>()) *session = *from;
  return 0;
}

}  // namespace

bool RunReportSession(HWND window, ReportSession& session) {
  if (!session.report) return false;
  // The viewer and the procedure are copied because a notification may destroy the window, and
  // `session` with it, while `tell` is still needed.
  const HWND viewer = session.viewer;
  const ReportNotifyProc notify = session.notify;
  const auto tell = [&](ReportNotification code) {
    if (notify) notify(viewer, code);
  };
  tell(kNotifyStart);
  if (!IsWindow(window)) return false;  // The program may close the report as it starts.
  // The run works on its own hold on the values and its own copy of the template, for the same
  // reason.
  const std::shared_ptr<std::vector<ReportValue>> values = session.values;
  const ReportTemplate report = *session.report;
  LaidOutReport laidOut = RunReport(report, *values, {session.fetch, session.input, tell, window});
  // The callbacks may have closed the window during the run, so the session is looked up again and
  // `session` is not touched after this.
  ReportSession* live = FindReportSession(window);
  if (!live) return false;
  live->laidOut = std::move(laidOut);
  ShowPage(window, *live, 0);
  return true;
}

bool RunReportCommand(HWND window, ReportSession& session, ReportCommand command, int page) {
  switch (command) {
    case kCmdStart: return RunReportSession(window, session);
    case kCmdFirstPage: ShowPage(window, session, 0); return true;
    case kCmdLastPage: ShowPage(window, session, session.PageCount() - 1); return true;
    case kCmdNextPage: ShowPage(window, session, session.page + 1); return true;
    case kCmdPreviousPage: ShowPage(window, session, session.page - 1); return true;
    case kCmdGoToPage:
      // Pages count from 1 here and from 0 in the session. Unlike the other page commands, this
      // one refuses a page out of range and does not clamp it.
      if (page < 1 || page > session.PageCount()) return false;
      ShowPage(window, session, page - 1);
      return true;
    case kCmdSizeFit:
    case kCmdSizeActual:
      session.zoom = command == kCmdSizeFit ? ReportZoom::kFit : ReportZoom::kActual;
      ShowPage(window, session, session.page);
      return true;
    case kCmdPrint: {
      // The test stands here too, since the command can arrive by message and not only from the
      // disabled button.
      if (session.options & kViewerNoPrint) return false;
      ReportPrintRecord record;
      record.caller = session.viewer;
      PrintReport(window, session, record);
      return record.result == kPrintPrinted || record.result == kPrintDone;
    }
    case kCmdPrinterSetup: return SetUpReportPrinter(session.viewer ? session.viewer : window);
  }
  return false;
}

LResult ReportWindowProc(HWND window, Message message, WParam wParam, LParam lParam) {
  if (message == WM_CREATE) return Create(window, lParam);
  ReportSession* session = FindReportSession(window);
  if (!session) return DefWindowProc(window, message, wParam, lParam);
  switch (message) {
    case WM_PAINT: Paint(window, *session); return 0;
    // Paint fills the whole client area, so erasing it first would only add flicker.
    case WM_ERASEBKGND: return 1;
    case WM_SIZE: UpdateScrollBars(window, *session); return 0;
    case WM_HSCROLL: return Scroll(window, *session, SB_HORZ, wParam, lParam);
    case WM_VSCROLL: return Scroll(window, *session, SB_VERT, wParam, lParam);
  }
  if (message >= WM_USER) return RouteReportMessage(window, *session, message, wParam, lParam);
  return DefWindowProc(window, message, wParam, lParam);
}

}  // namespace parlotte::reports
