// The common dialog for choosing a colour.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "platform/gdi/color.h"
#include "platform/user/handles.h"

namespace parlotte {

using CustomColors = std::array<COLORREF, 16>;

// The buttons of the custom colours have this id and the ones after it, in order.
inline constexpr uint16_t kFirstCustomColorId = 848;

// The user may change the custom colours, even when the dialog is then cancelled.
std::optional<COLORREF> ChooseColor(HWND owner, COLORREF initial, CustomColors& custom);

}  // namespace parlotte
