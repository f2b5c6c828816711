/*
 * Makes the editor's fonts from the settings in WIN.INI and falls back on stock fonts where a
 * chosen one cannot be made. The custom font comes first, because the line metrics and the bold
 * twin are derived from it. Measuring needs only an information context for the display.
 */
#include "editor/editor_fonts.h"

#include <string>

#include "platform/gdi/gdi.h"
#include "platform/kernel/profile.h"
#include "resources/string_id.h"
#include "windows/fonts.h"

namespace parlotte {
namespace {

constexpr std::string_view kCustomFaceKey = "CustFont";
constexpr std::string_view kCustomSizeKey = "CustFontSize";
constexpr std::string_view kVariableFaceKey = "CorvatVarPitchFont";
constexpr std::string_view kVariableSizeKey = "CorvatVarPitchFontSize";
constexpr std::string_view kDefaultCustomFace = "Helv";
constexpr int kDefaultCustomSize = 8;
constexpr size_t kLongestFace = 28;

// The height of the display's characters, less the room above them.
int DisplayCharacterHeight(HDC context) {
  const Selected system(context, GetStockObject(SYSTEM_FONT));
  const TEXTMETRIC metrics = GetTextMetrics(context);
  // A height of 16 with an internal leading of 3 gives 13.
  return metrics.tmHeight - metrics.tmInternalLeading;
}

std::string_view ProgramSection() { return LoadString(StringId::kParlotte); }

}  // namespace

HFONT AppCreateFontByName(HDC context, std::string_view face, int points) {
  LOGFONT font{.lfWeight = FW_NORMAL, .lfFaceName = std::string(face)};
  if (face == kSystemFontFace || face == kSystemFixedFontFace) {
    // Both system names take the display's own height and ignore `points`. A negative lfHeight
    // asks for a character height, a positive one for the height of the cell.
    font.lfHeight = -DisplayCharacterHeight(context);
    font.lfPitchAndFamily = face == kSystemFontFace ? VARIABLE_PITCH : FIXED_PITCH;
    // "System (Fixed)" is a name of the editor's own; the font mapper is given "System" and told
    // the two apart by the pitch.
    font.lfFaceName = kSystemFontFace;
  } else {
    // 9 points at 96 dots per inch give -12.
    font.lfHeight = -WndPointsToPixels(context, points);
  }
  // The font mapper weighs the character set heavily, and might put another face in place of one
  // whose set differs from the one asked for.
  if (const std::optional<LOGFONT> known = FindFontFace(font.lfFaceName))
    font.lfCharSet = known->lfCharSet;
  return CreateFontIndirect(font);
}

EditorFonts AppCreateFonts() {
  const Owned<HDC> display(CreateIC());
  const std::string_view section = ProgramSection();
  EditorFonts fonts;
  // Windows has room for 32 characters in lfFaceName, the closing null included; the cut at 28
  // stays within that.
  const std::string face =
      GetProfileString(section, kCustomFaceKey, kDefaultCustomFace).substr(0, kLongestFace);
  const int size = GetProfileInt(section, kCustomSizeKey, kDefaultCustomSize);
  fonts.custom = Owned<HFONT>(AppCreateFontByName(display, face, size));
  if (!fonts.custom) fonts.custom = Owned<HFONT>(GetStockObject(SYSTEM_FONT));
  {
    const Selected selected(display, fonts.custom);
    const TEXTMETRIC metrics = GetTextMetrics(display);
    fonts.averageWidth = metrics.tmAveCharWidth;
    fonts.lineHeight = metrics.tmHeight + metrics.tmExternalLeading;
    fonts.externalLeading = metrics.tmExternalLeading;
  }
  // Only the weight is changed in the copy, so the twin has the face and height of the custom
  // font.
  if (std::optional<LOGFONT> bold = GetObject(fonts.custom.get())) {
    bold->lfWeight = FW_BOLD;
    fonts.bold = Owned<HFONT>(CreateFontIndirect(*bold));
  }
  const std::string variable = GetProfileString(section, kVariableFaceKey, "");
  if (!variable.empty()) {
    // A face without a size comes to a height of 0, for which Windows chooses a default height.
    fonts.variablePitch = Owned<HFONT>(
        AppCreateFontByName(display, variable, GetProfileInt(section, kVariableSizeKey, 0)));
  }
  if (!fonts.variablePitch) fonts.variablePitch = Owned<HFONT>(GetStockObject(ANSI_VAR_FONT));
  return fonts;
}

}  // namespace parlotte
