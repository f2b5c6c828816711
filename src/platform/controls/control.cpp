#include "platform/controls/control.h"

namespace parlotte::controls {

LResult Control::HandleDefault(Message message, WParam wParam, LParam lParam) {
  switch (message) {
    case WM_GETFONT: return font_;
    case WM_SETFONT:
      font_ = HFONT{wParam};
      if (lParam) Invalidate();
      return 0;
    case WM_ENABLE: Invalidate(); return 0;
    case WM_ERASEBKGND: return true;  // Painting covers everything.
    default: return DefWindowProc(window_, message, wParam, lParam);
  }
}

TEXTMETRIC Control::FontMetrics() const { return GetTextMetrics(TextRuler(font()).dc()); }

LResult AnswerText(LParam destination, std::string_view text) {
  auto* string = destination.Get<std::string>();
  if (!string) return 0;
  *string = text;
  return text.size();
}

LResult AnswerTextWithin(WParam room, LParam destination, std::string_view text) {
  return AnswerText(destination, text.substr(0, room ? room - 1 : 0));
}

int ScrollTarget(WParam code, LParam lParam, int position, int line, int page, int last) {
  switch (code) {
    case SB_LINEUP: return position - line;
    case SB_LINEDOWN: return position + line;
    case SB_PAGEUP: return position - page;
    case SB_PAGEDOWN: return position + page;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION: return lParam.point().x;
    case SB_TOP: return 0;
    case SB_BOTTOM: return last;
    default: return position;
  }
}

}  // namespace parlotte::controls
