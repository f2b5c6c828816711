// Controls with the three-dimensional look.
#pragma once

#include <string_view>

#include "platform/gdi/handles.h"
#include "platform/user/handles.h"

namespace parlotte {

inline constexpr std::string_view k3dRadioButtonClass = "KDRadioButton21";
inline constexpr std::string_view k3dCheckBoxClass = "KDCheckBox21";
inline constexpr std::string_view k3dGroupBoxClass = "KDGroupBox21";
inline constexpr std::string_view k3dCommandButtonClass = "KDCommandButton21";
inline constexpr std::string_view k3dStaticClass = "KDStatic21";
inline constexpr std::string_view k3dEditClass = "KDEdit21";
inline constexpr std::string_view k3dListBoxClass = "KDListBox21";
inline constexpr std::string_view k3dComboBoxClass = "KDComboBox21";
inline constexpr std::string_view k3dCanvasClass = "KDCanvas21";  // An etched line or frame.
inline constexpr std::string_view k3dDialogClass = "BorDlgKDDialog21";

// Once in each window session.
void Register3dControls();

// Gives a command button a picture in place of its text: its normal, pushed and disabled faces,
// one above the other. The bitmap stays the caller's.
void SetCommandButtonBitmap(HWND button, HBITMAP faces);

}  // namespace parlotte
