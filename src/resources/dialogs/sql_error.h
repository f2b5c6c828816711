// The dialog that shows an SQL error.
#pragma once

#include "platform/controls/button.h"
#include "platform/controls/edit.h"
#include "platform/user/templates.h"

namespace parlotte::sql_error_dialog {

// Continue has no id here, as it uses IDOK.
enum : uint16_t {
  kStatement = 3801,
  kNumber = 3802,
  kText = 3803,
  kDetails = 3804,
  kHalt = 3806,
  kCopy = 3807,
  kPosition = 3808,
};

// For Number and Position: read-only and without WS_TABSTOP, so Tab passes them by.
inline constexpr uint32_t kLine = WS_BORDER | ES_READONLY;
// For the longer texts, which are tab stops so that they can be scrolled from the keyboard.
// ES_NOHIDESEL keeps a selection visible when the focus moves on, for example to Copy.
inline constexpr uint32_t kLines = kLine | ES_MULTILINE | ES_NOHIDESEL | WS_VSCROLL | WS_TABSTOP;

// The buttons come first although they lie at the bottom: Windows gives the initial focus to the
// first tab stop, which is Continue here, and not to the statement.
inline constexpr DialogControl kControls[] = {
    {"Button", "&Continue", IDOK, {48, 166, 52, 14}, BS_DEFPUSHBUTTON | WS_TABSTOP},
    {"Button", "&Halt", kHalt, {108, 166, 52, 14}, WS_TABSTOP},
    {"Button", "C&opy", kCopy, {168, 166, 52, 14}, WS_TABSTOP},
    {"Static", "SQL Statement:", kNoControlId, {8, 6, 100, 8}},
    {"Edit", "", kStatement, {8, 16, 252, 44}, kLines},
    {"Static", "Number:", kNoControlId, {8, 68, 30, 8}},
    {"Edit", "", kNumber, {40, 66, 80, 12}, kLine},
    {"Static", "Position:", kNoControlId, {186, 68, 32, 8}},
    {"Edit", "", kPosition, {220, 66, 40, 12}, kLine},
    {"Edit", "", kText, {8, 84, 252, 30}, kLines},
    {"Edit", "", kDetails, {8, 120, 252, 40}, kLines},
};

inline constexpr DialogTemplate kTemplate{
    .caption = "Tessaline - SQL Error",
    .box = {0, 0, 268, 186},
    .isCentred = true,
    .className = "BorDlgKDDialog21",
    .controls = kControls,
};

}  // namespace parlotte::sql_error_dialog
