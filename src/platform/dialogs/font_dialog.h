// The common dialog for choosing a font with its effects and colour.
#pragma once

#include <optional>

#include "platform/gdi/color.h"
#include "platform/gdi/font.h"
#include "platform/user/handles.h"

namespace parlotte {

struct FontChoice {
  LOGFONT font;
  COLORREF color = kRgbBlack;
};

// Starts with the initial font when one is given.
std::optional<FontChoice> ChooseFont(HWND owner, COLORREF initialColor,
                                     const LOGFONT* initial = nullptr);

}  // namespace parlotte
