// The program-wide state of form printing. Only this folder includes it.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/gdi/guards.h"
#include "platform/user/handles.h"
#include "print/sheets.h"
#include "services/dialogs.h"

namespace parlotte {

// Indexed by PrintParam; slots 0 and 2 are unused.
using PrintParams = std::array<int16_t, 10>;
PrintParams DefaultPrintParams();

// What the page layout keeps from the start of a job to its end.
struct PrintPageState {
  HDC dc{};
  std::optional<std::string> printerFace{};  // The printer's own default face.
  Owned<HPEN> pen{};
  SIZE displayCell{1, 1};  // Of the printed window's font, on the display and on the printer.
  SIZE printerCell{1, 1};
  SheetLayout sheets{};
  int copies = 1;  // How often the job itself prints each sheet.
  PageRange range{};
  PrintPosition position{};
};

// One job at a time.
struct PrintJobState {
  bool stopped = false;
  HWND abortDialog{};
  std::unique_ptr<TopWindowsDisabled> disabled{};
};

struct ReportState;

struct PrintState {
  PrintState();
  ~PrintState();

  PrintParams params;
  PrintJobState job{};
  PrintPageState page{};
  HWND printedWindow{};
  std::unique_ptr<ReportState> reports;
};

PrintState& PrintGlobals();

}  // namespace parlotte
