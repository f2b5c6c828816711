// The dialog that appears when memory cannot be had.
#pragma once

#include "platform/controls/button.h"
#include "platform/user/templates.h"

namespace parlotte::low_memory_dialog {

// 1 and 2 are also the values of IDOK and IDCANCEL, so Esc, which Windows reports to a dialog as
// IDCANCEL, arrives as kGiveUp.
enum : uint16_t { kRetry = 1, kGiveUp = 2, kMessage = 101 };

// A position without a size, left of the message, which starts at x 38. No entry of kControls
// stands for the icon.
inline constexpr DialogUnits kIconPlace = {8, 10, 0, 0};

inline constexpr DialogControl kControls[] = {
    {"Static",
     "AVAILABLE MEMORY IS CRITICALLY LOW.  Close other applications to make more memory available.",
     kMessage,
     {38, 8, 166, 28}},
    {"Button", "Retry", kRetry, {32, 42, 68, 14}, BS_DEFPUSHBUTTON | WS_TABSTOP},
    {"Button", "", kGiveUp, {112, 42, 68, 14}, WS_TABSTOP},
};

inline constexpr DialogTemplate kTemplate{
    .box = {0, 0, 212, 64},
    .isCentred = true,
    .controls = kControls,
};

}  // namespace parlotte::low_memory_dialog
