// Fonts. The usual faces ("Helv", "System", "Courier", ...) map to installed ones; text is hinted
// and every character advances by whole pixels.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/gdi/handles.h"

namespace parlotte {

inline constexpr int FW_DONTCARE = 0;
inline constexpr int FW_NORMAL = 400;
inline constexpr int FW_BOLD = 700;

inline constexpr uint8_t ANSI_CHARSET = 0;

inline constexpr uint8_t DEFAULT_PITCH = 0;
inline constexpr uint8_t FIXED_PITCH = 1;
inline constexpr uint8_t VARIABLE_PITCH = 2;

// Set in `tmPitchAndFamily` when the font is proportional, despite its name.
inline constexpr uint8_t TMPF_FIXED_PITCH = 1;

// The room for a face name in stored records, the terminating zero included.
inline constexpr int LF_FACESIZE = 32;

struct LOGFONT {
  int lfHeight = 0;  // Negative: of the characters. Positive: of the cell. 0: the default.
  int lfWeight = FW_DONTCARE;
  bool lfItalic = false;
  bool lfUnderline = false;
  bool lfStrikeOut = false;
  uint8_t lfCharSet = ANSI_CHARSET;
  uint8_t lfPitchAndFamily = DEFAULT_PITCH;
  std::string lfFaceName{};

  friend bool operator==(const LOGFONT&, const LOGFONT&) = default;
};

struct TEXTMETRIC {
  int tmHeight = 0;
  int tmAscent = 0;
  int tmDescent = 0;
  int tmInternalLeading = 0;
  int tmExternalLeading = 0;
  int tmAveCharWidth = 0;
  int tmMaxCharWidth = 0;
  int tmWeight = 0;
  uint8_t tmPitchAndFamily = 0;
  uint8_t tmCharSet = ANSI_CHARSET;
};

// Cheap: the face is looked up when the font is first measured or drawn.
HFONT CreateFontIndirect(const LOGFONT& description);
std::optional<LOGFONT> GetObject(HFONT font);

// These describe the font selected in a device context.
TEXTMETRIC GetTextMetrics(HDC dc);
std::string GetTextFace(HDC dc);

// One font for each face, sorted by name. All faces are scalable.
std::vector<LOGFONT> EnumFonts();
// The entry of one face, whatever the case of its name; nothing if there is no such face.
std::optional<LOGFONT> FindFontFace(std::string_view face);

}  // namespace parlotte
