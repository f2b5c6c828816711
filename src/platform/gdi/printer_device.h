// The printer behind a printer's context. Only this folder includes it.
#pragma once

#include <cstdio>
#include <memory>
#include <string>

#include "platform/gdi/dc.h"
#include "platform/gdi/printer.h"
#include "platform/gdi/surface.h"
#include "platform/gdi/vector_page.h"

using cairo_surface_t = struct _cairo_surface;

namespace parlotte::gdi {

struct Printer {
  Printer(DEVMODE mode, std::string port);
  ~Printer();
  Printer(const Printer&) = delete;
  Printer& operator=(const Printer&) = delete;

  DEVMODE mode;
  std::string port;
  std::shared_ptr<Surface> page;  // What the printer reaches of one sheet,
  VectorPage vectors;             // and the same as the PDF file gets it.
  int vectorScopes = 0;
  ABORTPROC abort = nullptr;
  bool draft = false;

  // Between STARTDOC and ENDDOC or ABORTDOC.
  cairo_surface_t* document = nullptr;
  std::FILE* file = nullptr;  // that the document is written to
  int writeError = 0;         // the errno of the first write that failed
  std::string partPath;       // Written while the job runs,
  std::string finalPath;      // and renamed to this at its end.
  bool inBand = false;
  int pagesSent = 0;
};

// The answer for a printer's context.
int PrinterCaps(DeviceCap what);

}  // namespace parlotte::gdi
