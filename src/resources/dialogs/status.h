// The status dialog of long operations.
#pragma once

#include "platform/controls/button.h"
#include "platform/user/templates.h"

namespace parlotte::status_dialog {

// These texts can be reached by id while the dialog is up; the label "Item Count:" has
// kNoControlId and stays as it is.
enum : uint16_t { kTitle = 1201, kDetail = 1202, kCounter = 1203 };

inline constexpr DialogControl kControls[] = {
    {"Static", "", kTitle, {8, 6, 120, 8}},
    {"Static", "", kDetail, {8, 18, 200, 8}},
    {"Static", "Item Count:", kNoControlId, {136, 6, 46, 8}},
    {"Static", "0", kCounter, {184, 6, 24, 8}},
    {"Button", "Cancel", IDCANCEL, {82, 32, 52, 14}, BS_DEFPUSHBUTTON | WS_TABSTOP},
};

// Without WS_SYSMENU the caption has no close box, so the dialog itself offers Cancel, or Esc,
// which gives the same IDCANCEL.
inline constexpr DialogTemplate kTemplate{
    .caption = "Parlotte",
    .box = {33, 91, 215, 52},
    .style = WS_POPUP | WS_CAPTION | DS_MODALFRAME,
    .className = "BorDlgKDDialog21",
    .controls = kControls,
};

}  // namespace parlotte::status_dialog
