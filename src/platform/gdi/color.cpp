/*
 * Maps each system colour index to a fixed colour, with indexes that share a colour grouped under
 * one return.
 */
#include "platform/gdi/color.h"

namespace parlotte {

COLORREF GetSysColor(int index) {
  constexpr COLORREF kDarkBlue = RGB(0, 0, 128);
  constexpr COLORREF kTeal = RGB(58, 110, 130);
  constexpr COLORREF kPaleGray = RGB(224, 224, 224);
  switch (index) {
    case COLOR_SCROLLBAR: return kPaleGray;
    case COLOR_BACKGROUND: return kTeal;
    case COLOR_ACTIVECAPTION:
    case COLOR_HIGHLIGHT: return kDarkBlue;
    case COLOR_INACTIVECAPTION:
    case COLOR_APPWORKSPACE:
    case COLOR_BTNSHADOW:
    case COLOR_GRAYTEXT: return kRgbDarkGray;
    case COLOR_MENU:
    case COLOR_ACTIVEBORDER:
    case COLOR_INACTIVEBORDER:
    case COLOR_BTNFACE:
    case COLOR_INACTIVECAPTIONTEXT: return kRgbLightGray;
    case COLOR_WINDOW:
    case COLOR_CAPTIONTEXT:
    case COLOR_HIGHLIGHTTEXT:
    case COLOR_BTNHIGHLIGHT: return kRgbWhite;
    // Also serves the window frame and the menu, window and button text, which have no case of
    // their own; a new index without a case turns black too.
    default: return kRgbBlack;
  }
}

}  // namespace parlotte
