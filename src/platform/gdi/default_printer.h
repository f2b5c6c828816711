// The default printer, which WIN.INI's [windows] "device" entry names as "device,driver,port".
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/gdi/handles.h"

namespace parlotte {

struct PrinterName {
  std::string device;
  std::string driver;
  std::string port;
};

std::optional<PrinterName> PrtParseDevice(std::string_view entry);
std::optional<PrinterName> PrtGetDefaultPrinter();
// False, and nothing written, unless all three names are given.
bool PrtSetDefaultPrinter(const PrinterName& printer);

// Null when there is no default printer or its driver is missing.
HDC PrtCreateDefaultPrinterDC();

}  // namespace parlotte
