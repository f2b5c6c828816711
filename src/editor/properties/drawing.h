// The lines of the property menu that are more than a text.
#pragma once

#include <string>
#include <variant>

#include "platform/gdi/color.h"
#include "platform/user/messages.h"

namespace parlotte {

// Centred lines of text over a double rule.
struct HeadingLook {
  std::string text;
};

struct SwatchLook {
  COLORREF color = 0;
};

// One half of a text that runs across both columns of swatches.
struct WideTextLook {
  std::string text;
  bool isRightHalf = false;
};

// The blank that an editor is laid over.
struct EditorLook {
  int textLines = 1;
};

using PropMenuDrawRecord = std::variant<HeadingLook, SwatchLook, WideTextLook, EditorLook>;

// Without the margin for a check mark.
SIZE MeasurePropertyLine(const PropMenuDrawRecord& look);
void DrawPropertyLine(const PropMenuDrawRecord& look, const DRAWITEMSTRUCT& line, bool isLit);

}  // namespace parlotte
