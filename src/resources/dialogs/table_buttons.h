// The dialogs that define a table's radio-button and check-box columns.
#pragma once

#include "platform/controls/button.h"
#include "platform/controls/list_box.h"
#include "platform/user/templates.h"

namespace parlotte {

namespace radio_group_dialog {

// The labels and lines in kControls use the numbers between these as bare literals: 10001, 10003,
// 10005, 10007 and 10015 to 10017. Together they fill 10001 to 10017, so a further control needs
// 10018 or higher.
enum Id : uint16_t {
  kColumn = 10002,
  kGroupLabel = 10004,
  kValue = 10006,
  kLabel = 10008,
  kNew = 10009,
  kApply = 10010,
  kDelete = 10011,
  kMakeDefault = 10012,
  kButtons = 10013,
  kIgnoreCase = 10014,
};

inline constexpr uint32_t kField = WS_BORDER | WS_TABSTOP;
// The column field is disabled, so it shows its text but takes no focus, and Tab begins at the
// group label. kButtons has no WS_TABSTOP and is passed by. The two canvases are one unit thick
// and serve as dividing lines; the upright one runs from -4 to 115 and so crosses the whole height
// of 112.
inline constexpr DialogControl kControls[] = {
    {"KDStatic21", "Column:", 10001, {28, 8, 30, 8}, WS_GROUP},
    {"KDEdit21", "", kColumn, {61, 5, 87, 14}, kField | WS_DISABLED},
    {"KDStatic21", "&Group label:", 10003, {162, 5, 51, 8}, WS_GROUP},
    {"KDEdit21", "", kGroupLabel, {162, 16, 65, 14}, kField},
    {"KDStatic21", "Button &Label:", 10007, {12, 31, 48, 10}, WS_GROUP},
    {"KDEdit21", "", kLabel, {61, 28, 87, 14}, kField},
    {"KDStatic21", "Button &Value:", 10005, {12, 51, 48, 10}, WS_GROUP},
    {"KDEdit21", "", kValue, {61, 48, 87, 14}, kField},
    {"KDCheckBox21", "Ignore &Case", kIgnoreCase, {13, 71, 61, 12}, WS_TABSTOP | BS_AUTOCHECKBOX},
    {"KDCheckBox21", "&Make Default", kMakeDefault, {88, 71, 61, 12}, WS_TABSTOP | BS_AUTOCHECKBOX},
    {"Button", "&New", kNew, {13, 92, 38, 14}, WS_TABSTOP},
    {"Button", "&Apply", kApply, {61, 92, 38, 14}, WS_TABSTOP},
    {"Button", "&Delete", kDelete, {109, 92, 38, 14}, WS_TABSTOP},
    {"Button", "OK", IDOK, {250, 8, 51, 14}, WS_TABSTOP},
    {"Button", "Cancel", IDCANCEL, {250, 25, 51, 14}, WS_TABSTOP},
    {"KDListBox21", "", kButtons, {162, 48, 64, 58}, WS_VSCROLL | WS_BORDER | LBS_NOTIFY},
    {"KDCanvas21", "KD Canvas", 10015, {239, -4, 1, 119}},
    {"KDStatic21", "G&roup Contents:", 10017, {162, 35, 57, 9}},
    {"KDCanvas21", "KD Canvas", 10016, {13, 23, 137, 1}},
};

inline constexpr DialogTemplate kTemplate{
    .caption = "Define Radio Button Group",
    .box = {58, 49, 311, 112},
    .className = "BorDlgKDDialog21",
    .controls = kControls,
};

}  // namespace radio_group_dialog

namespace check_box_dialog {

// The names recur from radio_group_dialog with other numbers, so an id must be taken from the
// right namespace: 10010 is kIgnoreCase here but kApply there. The bare literals in kControls take
// 10002, 10004, 10006, 10008 and 10011.
enum Id : uint16_t {
  kColumn = 10003,
  kLabel = 10005,
  kOnValue = 10007,
  kOffValue = 10009,
  kIgnoreCase = 10010,
};

inline constexpr uint32_t kField = WS_BORDER | WS_TABSTOP;
// Here too the column field is disabled and the focus begins at the next field. No button has
// BS_DEFPUSHBUTTON; Windows then reports Enter as IDOK unless a push button has the focus. The
// canvas at x 137 divides the fields, which end at 126, from the buttons, which start at 148.
inline constexpr DialogControl kControls[] = {
    {"KDStatic21", "C&olumn:", 10002, {10, 9, 30, 8}, WS_GROUP},
    {"KDEdit21", "", kColumn, {41, 6, 85, 14}, kField | WS_DISABLED},
    {"KDStatic21", "&Label:", 10004, {17, 27, 23, 8}, WS_GROUP},
    {"KDEdit21", "", kLabel, {41, 25, 85, 14}, kField},
    {"KDStatic21", "O&n Value:", 10006, {4, 47, 36, 8}, WS_GROUP},
    {"KDEdit21", "", kOnValue, {41, 44, 85, 14}, kField},
    {"KDStatic21", "O&ff Value:", 10008, {4, 66, 36, 8}, WS_GROUP},
    {"KDEdit21", "", kOffValue, {41, 64, 85, 14}, kField},
    {"KDCheckBox21", "Ignore &Case", kIgnoreCase, {41, 85, 61, 12}, WS_TABSTOP | BS_AUTOCHECKBOX},
    {"Button", "OK", IDOK, {148, 6, 51, 14}, WS_TABSTOP},
    {"Button", "Cancel", IDCANCEL, {148, 25, 51, 14}, WS_TABSTOP},
    {"KDCanvas21", "KD Canvas", 10011, {137, 0, 1, 106}},
};

inline constexpr DialogTemplate kTemplate{
    .caption = "Define Check Box",
    .box = {33, 51, 206, 105},
    .className = "BorDlgKDDialog21",
    .controls = kControls,
};

}  // namespace check_box_dialog
}  // namespace parlotte
