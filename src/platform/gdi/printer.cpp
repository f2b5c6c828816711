/*
 * Prints by writing PDF files through cairo into a folder under the home directory. Drawing on a
 * printer context goes to its page, and SendPage replays the page's vectors into the open document
 * and clears both for the next page. A job runs from StartDoc, through NextBand or NEWFRAME for
 * its pages, to ENDDOC or ABORTDOC. Its file has a .part name until CloseDocument renames or
 * removes it. Results above 0 mean success and negative ones are spooler errors, and the tests on
 * them rely on that.
 */
#include "platform/gdi/printer.h"

#include <cairo-pdf.h>
#include <cairo.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <system_error>
#include <utility>

#include "base/code_page.h"
#include "base/text.h"
#include "platform/gdi/objects.h"
#include "platform/gdi/printer_device.h"
#include "platform/gdi/state.h"
#include "platform/kernel/paths.h"

namespace parlotte {
namespace gdi {
namespace {

// A laser printer on letter paper, a quarter of an inch of which it cannot reach at each edge.
constexpr int kDotsPerInch = 300;
constexpr SIZE kPaper{2550, 3300};
constexpr POINT kPrintingOffset{75, 75};
// The margin comes off both edges, which leaves 2400 by 3150 dots.
constexpr SIZE kPrintable{kPaper.cx - 2 * kPrintingOffset.x, kPaper.cy - 2 * kPrintingOffset.y};
constexpr double kPointsPerDot = 72.0 / kDotsPerInch;
constexpr int kBitsPerPixel = 24;

constexpr std::string_view kPrintedFolder = "printed";
constexpr std::string_view kUntitled = "document";

Printer* FindPrinter(HDC dc) {
  const DeviceContext* context = FindContext(dc);
  return context ? context->printer.get() : nullptr;
}

void ClearPage(Printer& printer) {
  Surface& page = *printer.page;
  for (int y = 0; y < page.size().cy; ++y) std::fill_n(page.Row(y), page.size().cx, kWhitePixel);
  printer.vectors.Clear();
}

// Only a full disk or quota is "out of disk"; a folder that may not be written to, or a device
// that fails, is a plain error.
int SpoolerErrorOfErrno(int error) {
  switch (error) {
    case ENOSPC:
    case EDQUOT:
    case EFBIG: return SP_OUTOFDISK;
    case ENOMEM: return SP_OUTOFMEMORY;
    default: return SP_ERROR;
  }
}

int SpoolerErrorOf(const Printer& printer, cairo_status_t status) {
  switch (status) {
    case CAIRO_STATUS_SUCCESS: return 1;
    case CAIRO_STATUS_NO_MEMORY: return SP_OUTOFMEMORY;
    // The cairo status says only that a write failed; WriteToFile kept the errno that tells a full
    // disk from other failures.
    case CAIRO_STATUS_WRITE_ERROR: return SpoolerErrorOfErrno(printer.writeError);
    default: return SP_ERROR;
  }
}

cairo_status_t WriteToFile(void* closure, const unsigned char* data, unsigned int length) {
  Printer& printer = *static_cast<Printer*>(closure);
  // After one failure nothing more is written, so the first cause is the one kept.
  if (printer.writeError) return CAIRO_STATUS_WRITE_ERROR;
  if (std::fwrite(data, 1, length, printer.file) == length) return CAIRO_STATUS_SUCCESS;
  // A short write may leave errno at 0, which would read as no error, so EIO is recorded instead.
  printer.writeError = errno ? errno : EIO;
  return CAIRO_STATUS_WRITE_ERROR;
}

// The last of the file reaches the disk before the job counts as printed.
int CloseFile(Printer& printer) {
  std::FILE* file = std::exchange(printer.file, nullptr);
  if (!file) return 1;
  // The buffer must reach the system through fflush before fsync can put it on disk; both are
  // skipped once a write has failed.
  const bool written = !printer.writeError && std::fflush(file) == 0 && fsync(fileno(file)) == 0;
  if (!written && !printer.writeError) printer.writeError = errno;
  const bool closed = std::fclose(file) == 0;
  if (!closed && !printer.writeError) printer.writeError = errno;
  return written && closed ? 1 : SpoolerErrorOfErrno(printer.writeError);
}

// The document's name without what precedes its last path separator or follows its last dot,
// with a dash for each run of blanks, so that the file is easy to name on a command line.
std::string FileStem(std::string_view document) {
  // For example, "C:\WORK\My  Letter.TXT" loses its folder and extension and becomes "My-Letter",
  // the two blanks giving one dash. A name such as ".TXT" leaves nothing and becomes kUntitled.
  const size_t slash = document.find_last_of("\\/:");
  std::string_view stem = slash == std::string_view::npos ? document : document.substr(slash + 1);
  stem = stem.substr(0, stem.rfind('.'));
  std::string name;
  for (const char c : Trim(stem)) {
    if (c == ' ' || c == '\t') {
      if (!name.ends_with('-')) name += '-';
    } else {
      // The cast keeps bytes above 127, which are negative where char is signed, from passing for
      // control characters.
      name += static_cast<unsigned char>(c) < ' ' ? '_' : c;
    }
  }
  return name.empty() ? std::string(kUntitled) : AnsiToUtf8(name);
}

// A name that no earlier job has taken: NAME.pdf, then NAME-2.pdf, ...
std::string FreshPath(const std::filesystem::path& folder, const std::string& stem) {
  std::error_code ignored;
  for (int n = 1;; ++n) {
    const std::string name = n == 1 ? stem : stem + "-" + std::to_string(n);
    const std::filesystem::path path = folder / (name + ".pdf");
    // The .part name is tested too, so that a job still being written keeps its name: with
    // Letter.pdf finished and Letter-2.pdf.part in progress, the next is Letter-3.pdf. A path that
    // cannot be examined counts as free.
    if (!std::filesystem::exists(path, ignored) &&
        !std::filesystem::exists(path.string() + ".part", ignored)) {
      return path.string();
    }
  }
}

int SendPage(Printer& printer) {
  cairo_t* cr = cairo_create(printer.document);
  // The scale comes first, so that the offset and the drawing are both in dots: 75 dots come to 18
  // points, a quarter of an inch.
  cairo_scale(cr, kPointsPerDot, kPointsPerDot);
  cairo_translate(cr, kPrintingOffset.x, kPrintingOffset.y);
  printer.vectors.Play(cr);
  cairo_show_page(cr);
  // Read before the context is destroyed, and reported ahead of any error of the surface.
  const cairo_status_t status = cairo_status(cr);
  cairo_destroy(cr);
  ClearPage(printer);
  ++printer.pagesSent;
  return SpoolerErrorOf(
      printer, status != CAIRO_STATUS_SUCCESS ? status : cairo_surface_status(printer.document));
}

// A kept document is renamed to its final name once the whole of it is on disk; the result says
// whether it was.
int CloseDocument(Printer& printer, bool keep) {
  if (!printer.document) return SP_ERROR;
  // Finishing writes the rest of the PDF through WriteToFile, so the file has to stay open until
  // after it.
  cairo_surface_finish(printer.document);
  int result = SpoolerErrorOf(printer, cairo_surface_status(printer.document));
  cairo_surface_destroy(printer.document);
  printer.document = nullptr;
  printer.inBand = false;
  const int closed = CloseFile(printer);
  if (result > 0) result = closed;
  std::error_code failed;
  if (keep && result > 0) {
    std::filesystem::rename(printer.partPath, printer.finalPath, failed);
    if (failed) result = SpoolerErrorOfErrno(failed.value());
  }
  // A failed rename ends here as well, with its part file removed.
  if (!keep || result < 0) std::filesystem::remove(printer.partPath, failed);
  return result;
}

int EndDoc(Printer& printer) {
  if (!printer.document) return SP_ERROR;
  int result = 1;
  // Sends a page that a band has opened but not ended. A job that has sent no page still gets one,
  // so drawing done without bands is printed and the PDF is never without pages.
  if (printer.inBand || printer.pagesSent == 0) result = SendPage(printer);
  // If the last page failed, the file is discarded and that page's error is returned rather than
  // the result of closing.
  const int closed = CloseDocument(printer, result > 0);
  return result > 0 ? closed : result;
}

bool Supports(int escape) {
  switch (escape) {
    case NEWFRAME:
    case ABORTDOC:
    case NEXTBAND:
    case DRAFTMODE:
    case QUERYESCSUPPORT:
    case SETABORTPROC:
    case STARTDOC:
    case ENDDOC:
    case GETPRINTINGOFFSET: return true;
    default: return false;
  }
}

}  // namespace

// The bounds for vectors come from page, so page has to be declared before it in the class.
Printer::Printer(DEVMODE mode, std::string port)
    : mode(std::move(mode)),
      port(std::move(port)),
      page(std::make_shared<Surface>(kPrintable)),
      vectors(page->bounds()) {
  ClearPage(*this);
}

// An unfinished job is discarded while the members that WriteToFile reaches through its pointer
// still exist.
Printer::~Printer() { CloseDocument(*this, /*keep=*/false); }

int PrinterCaps(DeviceCap what) {
  switch (what) {
    case TECHNOLOGY: return DT_RASPRINTER;
    case HORZRES: return kPrintable.cx;
    case VERTRES: return kPrintable.cy;
    case BITSPIXEL: return kBitsPerPixel;
    case PLANES: return 1;
    case NUMCOLORS: return -1;
    case RASTERCAPS: return RC_BITBLT | RC_STRETCHBLT;
    case LOGPIXELSX:
    case LOGPIXELSY: return kDotsPerInch;
    case SIZEPALETTE:
    case NUMRESERVED: return 0;
  }
  return 0;
}

}  // namespace gdi

std::optional<DEVMODE> ExtDeviceMode(std::string_view driver, std::string_view device,
                                     std::string_view /*port*/) {
  if (!EqualsIgnoringCase(driver, kPrinterDriver)) return std::nullopt;
  return DEVMODE{.dmDeviceName = std::string(device), .dmPrintQuality = gdi::kDotsPerInch};
}

HDC CreateDC(std::string_view driver, std::string_view device, std::string_view port,
             const DEVMODE* mode) {
  // The driver name must match even when a mode is given, since the mode replaces only the
  // settings.
  std::optional<DEVMODE> settings = ExtDeviceMode(driver, device, port);
  if (!settings) return {};
  if (mode) settings = *mode;
  const HDC dc = gdi::Gdi().contexts.Emplace();
  gdi::DeviceContext& context = *gdi::FindContext(dc);
  context.printer = std::make_shared<gdi::Printer>(std::move(*settings), std::string(port));
  // The page fills the bitmap slot without a handle of its own; UpdateDrawable then makes it the
  // drawing target.
  context.bitmap.object = context.printer->page;
  context.UpdateDrawable();
  SelectObject(dc, GetStockObject(BLACK_PEN));
  SelectObject(dc, GetStockObject(WHITE_BRUSH));
  SelectObject(dc, GetStockObject(SYSTEM_FONT));
  return dc;
}

int SetAbortProc(HDC dc, ABORTPROC procedure) {
  gdi::Printer* printer = gdi::FindPrinter(dc);
  if (!printer) return SP_ERROR;
  // NextBand asks it at the end of a page; NEWFRAME and ENDDOC send pages without asking.
  printer->abort = procedure;
  return 1;
}

int StartDoc(HDC dc, std::string_view document) {
  gdi::Printer* printer = gdi::FindPrinter(dc);
  if (!printer || printer->document) return SP_ERROR;
  const std::filesystem::path folder = std::filesystem::path(HomeDirectory()) / gdi::kPrintedFolder;
  std::error_code failed;
  std::filesystem::create_directories(folder, failed);
  if (failed) return gdi::SpoolerErrorOfErrno(failed.value());
  printer->finalPath = gdi::FreshPath(folder, gdi::FileStem(document));
  printer->partPath = printer->finalPath + ".part";
  printer->file = std::fopen(printer->partPath.c_str(), "wb");
  if (!printer->file) return gdi::SpoolerErrorOfErrno(errno);
  // Cleared, with the file already open, before the surface is made, because WriteToFile uses both
  // as soon as cairo writes.
  printer->writeError = 0;
  const SIZE paper = gdi::kPaper;
  printer->document = cairo_pdf_surface_create_for_stream(
      gdi::WriteToFile, printer, paper.cx * gdi::kPointsPerDot, paper.cy * gdi::kPointsPerDot);
  printer->pagesSent = 0;
  printer->inBand = false;
  const int status = gdi::SpoolerErrorOf(*printer, cairo_surface_status(printer->document));
  // On failure cairo still returns a surface, in an error state, so there is one to close as well
  // as a part file to remove.
  if (status < 0) gdi::CloseDocument(*printer, /*keep=*/false);
  return status;
}

Band NextBand(HDC dc) {
  gdi::Printer* printer = gdi::FindPrinter(dc);
  if (!printer || !printer->document) return {SP_ERROR};
  // The whole page is a single band: the first call gives its bounds, the second sends the page,
  // and a third starts the next page.
  if (!printer->inBand) {
    printer->inBand = true;
    return {1, printer->page->bounds()};
  }
  printer->inBand = false;
  // A refusal leaves the page unsent and the document open, until an escape or the printer's
  // destructor closes it.
  if (printer->abort && !printer->abort(dc, 0)) return {SP_APPABORT};
  return {gdi::SendPage(*printer)};
}

POINT GetPrintingOffset(HDC dc) { return gdi::FindPrinter(dc) ? gdi::kPrintingOffset : POINT{}; }

int Escape(HDC dc, PrinterEscape escape, int input) {
  gdi::Printer* printer = gdi::FindPrinter(dc);
  if (!printer) return 0;
  switch (escape) {
    case NEWFRAME:
      if (!printer->document) return SP_ERROR;
      // The next NextBand call then opens a new page instead of ending this one.
      printer->inBand = false;
      return gdi::SendPage(*printer);
    case ABORTDOC: gdi::CloseDocument(*printer, /*keep=*/false); return 1;
    case ENDDOC: return gdi::EndDoc(*printer);
    case DRAFTMODE: printer->draft = input != 0; return 1;
    case QUERYESCSUPPORT: return gdi::Supports(input) ? 1 : 0;
    case NEXTBAND: return NextBand(dc).result;
    case SETABORTPROC:
    case STARTDOC:
    case GETPRINTINGOFFSET:
    case SETCOPYCOUNT: return 0;  // Those with more to say have their own functions.
  }
  return 0;
}

}  // namespace parlotte
