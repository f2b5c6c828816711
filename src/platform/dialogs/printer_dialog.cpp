/*
 * Shows three edit fields for a printer's device, driver and port, and returns their text if the
 * user presses OK. The shorter overload only supplies DialogBox as the runner; the other does the
 * work with whatever runner it is given. The dialog procedure fills the fields at WM_INITDIALOG,
 * reads them back on OK and ends the dialog with the button's id, which the runner must hand back.
 * The names are returned as typed, without a check that such a printer exists.
 */
#include "platform/dialogs/printer_dialog.h"

#include "platform/controls/button.h"
#include "platform/controls/edit.h"
#include "platform/user/templates.h"

namespace parlotte {
namespace {

enum : uint16_t { kDevice = 101, kDriver = 102, kPort = 103 };

constexpr uint32_t kNameField = WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL;

constexpr DialogControl kControls[] = {
    {"Static", "&Printer:", kNoControlId, {6, 8, 40, 8}},
    {"Edit", "", kDevice, {48, 6, 120, 12}, kNameField},
    {"Static", "&Driver:", kNoControlId, {6, 24, 40, 8}},
    {"Edit", "", kDriver, {48, 22, 120, 12}, kNameField},
    {"Static", "P&ort:", kNoControlId, {6, 40, 40, 8}},
    {"Edit", "", kPort, {48, 38, 120, 12}, kNameField},
    {"Button", "OK", IDOK, {40, 58, 40, 14}, BS_DEFPUSHBUTTON | WS_TABSTOP},
    {"Button", "Cancel", IDCANCEL, {94, 58, 40, 14}, WS_TABSTOP},
};

constexpr DialogTemplate kTemplate{
    .caption = "Printer Setup",
    .box = {40, 40, 176, 78},
    .isCentred = true,
    .controls = kControls,
};

void ShowNames(HWND dialog, const PrinterName& shown) {
  SetDlgItemText(dialog, kDevice, shown.device);
  SetDlgItemText(dialog, kDriver, shown.driver);
  SetDlgItemText(dialog, kPort, shown.port);
}

// Fills the result by position, so the order here must be that of the members of PrinterName.
PrinterName TypedNames(HWND dialog) {
  return {GetDlgItemText(dialog, kDevice), GetDlgItemText(dialog, kDriver),
          GetDlgItemText(dialog, kPort)};
}

}  // namespace

std::optional<PrinterName> PrinterSetupDialog(HWND owner, const PrinterName& shown) {
  return PrinterSetupDialog(owner, shown,
                            [](const DialogTemplate& dialog, HWND owner, DLGPROC procedure) {
                              return DialogBox(dialog, owner, std::move(procedure));
                            });
}

std::optional<PrinterName> PrinterSetupDialog(HWND owner, const PrinterName& shown,
                                              const DialogRunner& run) {
  PrinterName chosen = shown;
  // Captures locals by reference, so the runner must finish with the procedure before it returns.
  const auto procedure = [&](HWND dialog, Message message, WParam wParam, LParam) -> LResult {
    if (message == WM_INITDIALOG) {
      ShowNames(dialog, shown);
      return true;
    }
    // Other commands, such as notifications from the edit fields, are left unhandled.
    if (message != WM_COMMAND || (wParam != IDOK && wParam != IDCANCEL)) return 0;
    // The text has to be read before EndDialog, while the fields still hold it.
    if (wParam == IDOK) chosen = TypedNames(dialog);
    EndDialog(dialog, wParam);
    return true;
  };
  // Any result but IDOK counts as cancelled, including one that a runner gives without showing the
  // dialog.
  if (run(kTemplate, owner, procedure) != IDOK) return std::nullopt;
  return chosen;
}

}  // namespace parlotte
