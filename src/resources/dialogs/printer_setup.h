// The printer set-up dialog: which printer the application prints on, and through which port.
#pragma once

#include "platform/controls/button.h"
#include "platform/controls/edit.h"
#include "platform/user/templates.h"

namespace parlotte::printer_setup_dialog {

// The fields alone have ids; their labels share kNoControlId and cannot be told apart by number.
enum : uint16_t { kDevice = 101, kDriver = 102, kPort = 103 };

// Each label comes directly before its field, because Windows passes a label's mnemonic on to the
// next control that can take the focus: Alt+O on "P&ort:" leads to kPort. A control put between
// the two would take the focus instead. The order is the Tab order as well.
inline constexpr DialogControl kControls[] = {
    {"Static", "&Printer:", kNoControlId, {6, 8, 40, 8}},
    {"Edit", "", kDevice, {48, 6, 120, 12}, WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL},
    {"Static", "&Driver:", kNoControlId, {6, 24, 40, 8}},
    {"Edit", "", kDriver, {48, 22, 120, 12}, WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL},
    {"Static", "P&ort:", kNoControlId, {6, 40, 40, 8}},
    {"Edit", "", kPort, {48, 38, 120, 12}, WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL},
    {"Button", "OK", IDOK, {40, 58, 40, 14}, BS_DEFPUSHBUTTON | WS_TABSTOP},
    {"Button", "Cancel", IDCANCEL, {94, 58, 40, 14}, WS_TABSTOP},
};

inline constexpr DialogTemplate kTemplate{
    .caption = "Printer Setup",
    .box = {40, 40, 176, 78},
    .isCentred = true,
    .controls = kControls,
};

}  // namespace parlotte::printer_setup_dialog
