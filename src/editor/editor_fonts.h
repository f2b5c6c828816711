// The editor's own fonts, which the program's section of WIN.INI may choose: the custom font with
// its bold twin, and a variable-pitch font.
#pragma once

#include <string_view>

#include "platform/gdi/guards.h"
#include "platform/gdi/handles.h"

namespace parlotte {

inline constexpr std::string_view kSystemFontFace = "System";
inline constexpr std::string_view kSystemFixedFontFace = "System (Fixed)";

struct EditorFonts {
  Owned<HFONT> custom;  // The stock system font when the chosen one cannot be made.
  Owned<HFONT> bold;    // Null when the custom font stands for it.
  int averageWidth = 0;
  int lineHeight = 0;  // Height and external leading.
  int externalLeading = 0;
  Owned<HFONT> variablePitch;  // The stock variable-pitch font unless one is chosen.

  HFONT boldOrCustom() const { return bold ? bold.get() : custom.get(); }
};

// A font of a face at a size in points. "System" is the display's character height in a variable
// pitch, "System (Fixed)" the same in a fixed pitch.
HFONT AppCreateFontByName(HDC context, std::string_view face, int points);
// At start-up; the fonts go with the record.
EditorFonts AppCreateFonts();

}  // namespace parlotte
