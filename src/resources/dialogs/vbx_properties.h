// The properties dialog of a VBX control: its properties and their values, or its events and
// which of them have the application's constants.
#pragma once

#include "platform/controls/button.h"
#include "platform/controls/combo_box.h"
#include "platform/controls/edit.h"
#include "platform/controls/list_box.h"
#include "platform/controls/static.h"
#include "platform/user/templates.h"

namespace parlotte::vbx_properties_dialog {

inline constexpr int kResourceId = 70;

// kEvents has no entry in kControls, so it cannot be looked up until the list has been made.
enum : uint16_t {
  kValueLabel = 100,
  kEvents = 101,  // Made inside kEventArea.
  kValueList = 103,
  kProperties = 104,
  kValue = 106,
  kChooser = 107,
  kViewButton = 108,
  kEventArea = 109,
};

// Controls overlap on purpose of place: kValueList covers the line of kValue and kChooser (160 + 2
// + 14 = 176 units), and kEventArea, from y 15 to 136, covers these and kProperties. Whichever set
// is shown, the other has to be hidden. The height of 90 of kValueList includes its dropped-down
// part. LBS_NOINTEGRALHEIGHT keeps kProperties at its full 104 units, so that it ends at 136 like
// the event area.
inline constexpr DialogControl kControls[] = {
    {"KDStatic21", "Value:", kValueLabel, {6, 5, 120, 8}},
    {"KDEdit21", "", kValue, {6, 15, 160, 12}, WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL},
    {"Button", "...", kChooser, {168, 15, 14, 12}, WS_TABSTOP},
    {"ComboBox",
     "",
     kValueList,
     {6, 15, 176, 90},
     WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST,
     true},
    {"KDListBox21",
     "",
     kProperties,
     {6, 32, 176, 104},
     WS_BORDER | WS_TABSTOP | WS_VSCROLL | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT},
    {"Static", "", kEventArea, {6, 15, 176, 121}, 0, true},
    {"Button", "OK", IDOK, {190, 6, 44, 14}, WS_TABSTOP | BS_DEFPUSHBUTTON},
    {"Button", "Cancel", IDCANCEL, {190, 24, 44, 14}, WS_TABSTOP},
    {"Button", "&Events", kViewButton, {190, 48, 44, 14}, WS_TABSTOP},
};

inline constexpr DialogTemplate kTemplate{
    .caption = "VBX Properties",
    .box = {0, 0, 240, 142},
    .isCentred = true,
    .className = "BorDlgKDDialog21",
    .controls = kControls,
};

}  // namespace parlotte::vbx_properties_dialog
