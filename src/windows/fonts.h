// The fonts of items, and the character cells by which forms are measured.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "outline/handles.h"
#include "platform/gdi/handles.h"
#include "platform/geometry.h"
#include "platform/user/handles.h"
#include "resources/item_type.h"
#include "windows/item_look.h"

namespace parlotte {

// A font that exists once for all the items that use it, and goes with the last of them.
class SharedFont {
 public:
  explicit SharedFont(FontDesc description);
  ~SharedFont();
  SharedFont(const SharedFont&) = delete;
  SharedFont& operator=(const SharedFont&) = delete;

  const FontDesc& description() const { return description_; }
  HFONT handle() const { return handle_; }
  SIZE cell() const { return cell_; }

 private:
  FontDesc description_;
  HFONT handle_;
  SIZE cell_;
};

// The font of an item of the type, completed from the Window Defaults and from `form`, which may be
// null. Null when nothing at all is given: the item then shows the system font.
std::shared_ptr<const SharedFont> WndFindItemFont(OutlineSlot slot, ItemType type, FontDesc given,
                                                  HWND form);

// What the application's Window Defaults give a type of window.
FontDesc WndGetTypeDefaultFont(OutlineSlot slot, ItemType type);
// Writes the description into the Window Defaults, which gain an entry for the type if they need
// one; every window of the type takes its font again. False for a type that has no font defaults.
bool WndSetTypeDefaultFont(OutlineSlot slot, ItemType type, const FontDesc& font, bool repaint);

enum class FontChange {
  kQuiet,
  kRepaint,
  kRescale,  // Also keeps the size of the window, and the places of its children, in form units.
};

// Refused for scroll bars and frame windows. The children of a form follow its new font.
bool WndSetItemFont(HWND window, const FontDesc& font, FontChange change);
// A form's WM_SETFONT: the items that take part of their font from the form follow.
void WndChangeFormFont(HWND form, HFONT font, bool repaint);
// The font that the window shows, with no part left out.
FontDesc WndGetFontDesc(HWND window);
// Likewise for any font; null is the system font.
FontDesc WndReadFontDesc(HFONT font);
HFONT WndGetWindowFont(HWND window);

// A new font for a device; a null context is the display.
HFONT WndCreateItemFont(HDC dc, const FontDesc& font);
int WndPointsToPixels(HDC dc, int points);
int WndPixelsToPoints(HDC dc, int pixels);

// The average character width, and the height rounded up to an even number. A null font gives the
// default cell.
SIZE WndGetFontCell(HFONT font = {});
SIZE WndMeasureDcCell(HDC dc);
// The cell of the window's own font.
SIZE WndGetFormCell(HWND window);

// The faces of the display, sorted, and the sizes in points offered for one of them.
std::vector<std::string> WndEnumFontNames();
std::vector<int> WndEnumFontSizes(std::string_view face);

}  // namespace parlotte
