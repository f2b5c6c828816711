/*
 * Keeps the default printer's names in one profile entry and opens a printer context from them.
 * PrtGetDefaultPrinter hands the stored text to PrtParseDevice, which splits it at its first two
 * commas. PrtCreateDefaultPrinterDC passes the names on to ExtDeviceMode and CreateDC, and an
 * entry that cannot be split ends in a null context.
 */
#include "platform/gdi/default_printer.h"

#include "base/text.h"
#include "platform/gdi/printer.h"
#include "platform/kernel/profile.h"

namespace parlotte {
namespace {

constexpr std::string_view kWindowsSection = "windows";
constexpr std::string_view kDeviceKey = "device";
constexpr size_t kLongestDevice = 80;

}  // namespace

std::optional<PrinterName> PrtParseDevice(std::string_view entry) {
  // The cut comes before the search, so a comma past the 80th character counts as missing.
  entry = entry.substr(0, kLongestDevice);
  const size_t first = entry.find(',');
  if (first == std::string_view::npos) return std::nullopt;
  const std::string_view rest = TrimStart(entry.substr(first + 1));
  const size_t second = rest.find(',');
  if (second == std::string_view::npos) return std::nullopt;
  // Blanks after a comma are dropped: "Laser, PSCRIPT,LPT1:" gives "Laser", "PSCRIPT" and "LPT1:".
  // Further commas stay in the port.
  return PrinterName{std::string(TrimStart(entry.substr(0, first))),
                     std::string(rest.substr(0, second)),
                     std::string(TrimStart(rest.substr(second + 1)))};
}

std::optional<PrinterName> PrtGetDefaultPrinter() {
  return PrtParseDevice(GetProfileString(kWindowsSection, kDeviceKey, ""));
}

bool PrtSetDefaultPrinter(const PrinterName& printer) {
  if (printer.device.empty() || printer.driver.empty() || printer.port.empty()) return false;
  return WriteProfileString(kWindowsSection, kDeviceKey,
                            printer.device + "," + printer.driver + "," + printer.port);
}

HDC PrtCreateDefaultPrinterDC() {
  const std::optional<PrinterName> printer = PrtGetDefaultPrinter();
  if (!printer) return {};
  const std::optional<DEVMODE> mode =
      ExtDeviceMode(printer->driver, printer->device, printer->port);
  return CreateDC(printer->driver, printer->device, printer->port, mode ? &*mode : nullptr);
}

}  // namespace parlotte
