// Printers. A printer's context draws like any other, one page at a time at the printer's
// resolution; each finished page goes to the job's PDF file, in the folder "printed" of the home
// directory. The one driver, "PDF", serves every printer, on any port.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/gdi/handles.h"
#include "platform/geometry.h"

namespace parlotte {

inline constexpr std::string_view kPrinterDriver = "PDF";
inline constexpr int DT_RASPRINTER = 2;  // A printer's TECHNOLOGY.

// The settings of one printer. A copy is made from the driver's defaults.
struct DEVMODE {
  std::string dmDeviceName;
  int16_t dmCopies = 1;
  int16_t dmPrintQuality = 0;  // Dots per inch.
};

// The driver's settings for the device; nothing if no driver of that name exists.
std::optional<DEVMODE> ExtDeviceMode(std::string_view driver, std::string_view device,
                                     std::string_view port);

// A null context when no driver of that name exists.
HDC CreateDC(std::string_view driver, std::string_view device, std::string_view port,
             const DEVMODE* mode = nullptr);

enum PrinterEscape : int {
  NEWFRAME = 1,
  ABORTDOC = 2,
  NEXTBAND = 3,
  DRAFTMODE = 7,
  QUERYESCSUPPORT = 8,
  SETABORTPROC = 9,
  STARTDOC = 10,
  ENDDOC = 11,
  GETPRINTINGOFFSET = 13,
  SETCOPYCOUNT = 17,
};

// What a failed escape answers.
enum SpoolerError : int {
  SP_ERROR = -1,
  SP_APPABORT = -2,
  SP_USERABORT = -3,
  SP_OUTOFDISK = -4,
  SP_OUTOFMEMORY = -5,
};

// Asked while a page is sent; false cancels the job.
using ABORTPROC = bool (*)(HDC dc, int code);

// The escapes that take a number or nothing: NEWFRAME, ABORTDOC, ENDDOC, DRAFTMODE with the
// flag, SETCOPYCOUNT with the count, QUERYESCSUPPORT with another escape. 0 means unsupported,
// a negative value is a SpoolerError.
int Escape(HDC dc, PrinterEscape escape, int input = 0);
int SetAbortProc(HDC dc, ABORTPROC procedure);
int StartDoc(HDC dc, std::string_view document);

// The next band to draw: the whole page, then an empty band once the page has been sent.
struct Band {
  int result = 0;
  RECT rect{};
};
Band NextBand(HDC dc);

// Where the part that the printer reaches starts on the paper.
POINT GetPrintingOffset(HDC dc);

}  // namespace parlotte
