// The built-ins of form printing: printing a window, the print parameters, the rectangle of a
// VEM_Print message, and the default printer.

#include "print/printing.h"

#include "builtins/binding.h"
#include "platform/dialogs/printer_dialog.h"
#include "platform/gdi/default_printer.h"
#include "platform/user/dialog.h"
#include "print/page_callback.h"
#include "print/print_job.h"
#include "print/print_params.h"
#include "services/dialogs.h"
#include "support/numbers/number.h"
#include "windows/hooks.h"
#include "windows/identity.h"
#include "windows/window_data.h"

namespace parlotte {
namespace {

constexpr int kInchDecimals = 3;  // Margins are thousandths of an inch.

// Only these two parameters are kept in thousandths. VexPrtGetParmNum and VexPrtSetParmNum must
// both ask here, or a margin would not be read back as it was set.
bool IsMargin(int n) {
  return n == static_cast<int>(PrintParam::kMarginLeft) ||
         n == static_cast<int>(PrintParam::kMarginTop);
}

bool VexPrtPrintForm(HWND window) {
  // The window must belong to an item of the outline, and the item must be one of three kinds of
  // top window. A control or any other window gives FALSE before printing has begun.
  if (!window || !WndGetItem(window)) return false;
  const ItemType type = WndGetItemType(window);
  if (type != ItemType::kFormWindow && type != ItemType::kTableWindow &&
      type != ItemType::kDialogBox) {
    return false;
  }
  // The window is recorded before the job starts, so that it is known by the time the job calls
  // PrtBandCallback.
  PrtSetPrintedWindow(window);
  PrtRunBandedJob(window, PrtBandCallback);
  return true;
}

bool VexPrtGetParmNum(int n, NumberValue& value) {
  const std::optional<int16_t> stored = PrtGetParam(n);
  if (!stored) return false;
  value = NumFromInteger(*stored);
  // A stored margin of 1250 becomes 1.25 inches; other parameters are handed on as whole numbers.
  if (IsMargin(n)) value = NumShift(value, -kInchDecimals);
  return true;
}

bool VexPrtSetParmNum(int n, const NumberValue& value) {
  // Reading the parameter first is a test of its number: an unknown one is refused before anything
  // is converted.
  if (!PrtGetParam(n)) return false;
  // This is the reverse of the shift in VexPrtGetParmNum: 1.25 inches is stored as 1250.
  const int32_t measure = NumToLong(IsMargin(n) ? NumShift(value, kInchDecimals) : value);
  return PrtSetParam(n, static_cast<int16_t>(measure));
}

bool VexPrtSetParmDefaults() {
  PrtSetParamDefaults();
  return true;
}

// The lParam of a VEM_Print message stands for its rectangle only while the message is handled.
bool VexPrtExtractRect(int32_t rectangle, int& left, int& top, int& right, int& bottom) {
  const auto* words =
      MessageToken::Resolve(static_cast<uint32_t>(rectangle)).Get<const PrintRectWords>();
  if (!words) return false;
  left = words->left;
  top = words->top;
  right = words->right;
  bottom = words->bottom;
  return true;
}

// The three names are always set together, so the caller never holds the device of one printer
// with the port of another.
void Receive(const PrinterName& printer, StringRef& device, StringRef& driver, StringRef& port) {
  device = StringRef(printer.device);
  driver = StringRef(printer.driver);
  port = StringRef(printer.port);
}

bool VexPrtGetDefault(StringRef& device, StringRef& driver, StringRef& port) {
  const std::optional<PrinterName> printer = PrtGetDefaultPrinter();
  // Without a default printer the variables receive the names of a default PrinterName and do not
  // keep their old contents.
  Receive(printer.value_or(PrinterName{}), device, driver, port);
  return printer.has_value();
}

// The flag is accepted for the sake of old applications and selects nothing.
bool VexPrtSetup(StringRef& device, StringRef& driver, StringRef& port, bool /*flag*/) {
  const PrinterName shown = PrtGetDefaultPrinter().value_or(PrinterName{});
  const std::optional<PrinterName> chosen = PrinterSetupDialog({}, shown, AppDialogBox);
  // If the dialog ends without a choice, the variables receive the printer it opened with, and
  // only FALSE tells the difference. The choice is handed to the caller and does not become the
  // default printer here.
  Receive(chosen.value_or(shown), device, driver, port);
  return chosen.has_value();
}

bool VexPrtSetDefault(std::string_view device, std::string_view driver, std::string_view port) {
  return PrtSetDefaultPrinter({std::string(device), std::string(driver), std::string(port)});
}

}  // namespace

BuiltinFamily PrintingBuiltins() {
  return {
      PARLOTTE_BUILTIN(VexPrtPrintForm),   PARLOTTE_BUILTIN(VexPrtGetParmNum),
      PARLOTTE_BUILTIN(VexPrtSetParmNum),  PARLOTTE_BUILTIN(VexPrtSetParmDefaults),
      PARLOTTE_BUILTIN(VexPrtExtractRect), PARLOTTE_BUILTIN(VexPrtSetup),
      PARLOTTE_BUILTIN(VexPrtGetDefault),  PARLOTTE_BUILTIN(VexPrtSetDefault),
  };
}

}  // namespace parlotte
