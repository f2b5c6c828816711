// Controls with the three-dimensional look.
#pragma once

#include <string_view>

namespace parlotte {

inline constexpr std::string_view k3dRadioButtonClass = "KDRadioButton21";
inline constexpr std::string_view k3dCheckBoxClass = "KDCheckBox21";
inline constexpr std::string_view k3dGroupBoxClass = "KDGroupBox21";

}  // namespace parlotte
