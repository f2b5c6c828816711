// The dialog that a print job shows while it sends the pages; its Cancel stops the job.
#pragma once

#include "platform/controls/button.h"
#include "platform/controls/static.h"
#include "platform/user/templates.h"

namespace parlotte::print_abort_dialog {

enum : uint16_t { kDocument = 110 };

inline constexpr DialogControl kControls[] = {
    {"Static", "Sending", kNoControlId, {0, 8, 94, 8}, SS_CENTER},
    {"Static", "", kDocument, {0, 18, 94, 8}, SS_CENTER},
    {"Static", "to Printer", kNoControlId, {0, 28, 94, 8}, SS_CENTER},
    {"Button", "Cancel", IDCANCEL, {29, 44, 32, 14}, BS_DEFPUSHBUTTON | WS_TABSTOP},
};

inline constexpr DialogTemplate kTemplate{
    .box = {20, 20, 94, 64},
    .style = WS_POPUP | WS_CAPTION | WS_SYSMENU,
    .controls = kControls,
};

}  // namespace parlotte::print_abort_dialog
