// The common dialog for choosing the printer that an application prints on, and its port.
#pragma once

#include <functional>
#include <optional>

#include "platform/gdi/default_printer.h"
#include "platform/user/dialog.h"

namespace parlotte {

// How the caller runs a modal dialog, so that it may keep its other windows out of reach
// meanwhile. Gives what EndDialog gave.
using DialogRunner =
    std::function<int(const DialogTemplate& dialog, HWND owner, DLGPROC procedure)>;

// Shows `shown` and gives what the user chose; nothing when cancelled. Nothing is written.
std::optional<PrinterName> PrinterSetupDialog(HWND owner, const PrinterName& shown);
std::optional<PrinterName> PrinterSetupDialog(HWND owner, const PrinterName& shown,
                                              const DialogRunner& run);

}  // namespace parlotte
