/*
 * Gives items their fonts and measures the character cells by which forms are scaled. A font
 * description may leave parts out; WndFindItemFont fills the gaps, then shares a live font of the
 * same description or makes a new one. The layer's list holds only weak references, so a font goes
 * when the last item that holds it lets go. Each window keeps its incomplete description in
 * givenFont, from which its font is found again when a default or the form's font changes.
 */
#include "windows/fonts.h"

#include <algorithm>
#include <utility>

#include "base/text.h"
#include "platform/gdi/gdi.h"
#include "platform/user/user.h"
#include "windows/form/rescale.h"
#include "windows/form/windowless.h"
#include "windows/geometry.h"
#include "windows/identity.h"
#include "windows/item_attributes.h"
#include "windows/layer_state.h"
#include "windows/window_data.h"

namespace parlotte {
namespace {

constexpr int kPointsPerInch = 72;
// A proportional font's cell is as wide as its average letter, with the fraction dropped.
constexpr std::string_view kCellLetters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
constexpr int kScalableSizes[] = {2,  4,  6,  8,  9,  10, 11, 12, 14,
                                  16, 18, 20, 24, 30, 36, 40, 48, 72};

// An information context of the display with a font selected.
class FontOnDisplay {
 public:
  // Selecting a null font fails and leaves the context with its initial one, the system font.
  // Callers that pass {} rely on this.
  explicit FontOnDisplay(HFONT font) { SelectObject(dc_, font); }
  operator HDC() const { return dc_; }  // NOLINT(google-explicit-constructor)

 private:
  Owned<HDC> dc_{CreateIC()};
};

// Without the internal leading, this is the height that a negative lfHeight asks for, so
// WndCreateItemFont can use it directly.
int CharacterHeight(HDC dc) {
  const TEXTMETRIC metrics = GetTextMetrics(dc);
  return metrics.tmHeight - metrics.tmInternalLeading;
}

// Each part is filled on its own, so face, size and style may come from different sources. An
// empty face, 0 points and the FONT_EnhDefault bit mean "not given".
void FillIn(FontDesc& font, const FontDesc& from) {
  if (font.face.empty()) font.face = from.face;
  if (font.points == 0) font.points = from.points;
  if (font.style & FONT_EnhDefault) font.style = from.style;
}

bool IsSameFont(const FontDesc& a, const FontDesc& b) {
  return a.points == b.points && a.style == b.style && EqualsIgnoringCase(a.face, b.face);
}

template <typename Test>
std::shared_ptr<const SharedFont> FindSharedFont(Test test) {
  for (const auto& entry : Layer().fonts) {
    if (auto font = entry.lock(); font && test(*font)) return font;
  }
  return nullptr;
}

std::shared_ptr<const SharedFont> FindSharedFont(HFONT handle) {
  return FindSharedFont([handle](const SharedFont& font) { return font.handle() == handle; });
}

// What a form passes on to its items.
FontDesc InheritedFont(HWND form) {
  const HFONT handle = WndData(form).form.font;
  if (!handle) return {};
  const auto shared = FindSharedFont(handle);
  return shared ? shared->description() : WndReadFontDesc(handle);
}

bool HasFont(HWND window) {
  const ItemType type = WndGetItemType(window);
  return WndIsItemWindow(window) && !WndIsFrameType(type) &&
         type != ItemType::kHorizontalScrollBar && type != ItemType::kVerticalScrollBar;
}

void RefontWindowlessTexts(HWND form) {
  for (WindowlessItem& item : WndWindowlessItems(form)) {
    if (item.isText())
      item.font = WndFindItemFont(WndData(form).slot, item.type, item.givenFont, form);
  }
}

}  // namespace

// The initializers build on one another and run in the order of the fields' declarations: the
// handle needs the description, and the cell needs the handle.
SharedFont::SharedFont(FontDesc description)
    : description_(std::move(description)),
      handle_(WndCreateItemFont({}, description_)),
      cell_(WndMeasureDcCell(FontOnDisplay(handle_))) {}

SharedFont::~SharedFont() { DeleteObject(handle_); }

std::shared_ptr<const SharedFont> WndFindItemFont(OutlineSlot slot, ItemType type, FontDesc given,
                                                  HWND form) {
  // The type's defaults go before the form. If an item gives only a face, the defaults only 10
  // points and the form is bold with 12 points, the item gets its own face, 10 points and bold.
  FillIn(given, WndGetTypeDefaultFont(slot, type));
  FillIn(given, InheritedFont(form));
  if (given == FontDesc{}) return nullptr;

  auto font =
      FindSharedFont([&](const SharedFont& f) { return IsSameFont(f.description(), given); });
  if (font) return font;
  font = std::make_shared<const SharedFont>(std::move(given));
  // Expired entries are dropped whenever a font is added, so the list does not grow with fonts
  // that are gone.
  std::erase_if(Layer().fonts, [](const auto& entry) { return entry.expired(); });
  Layer().fonts.push_back(font);
  return font;
}

FontDesc WndGetTypeDefaultFont(OutlineSlot slot, ItemType type) {
  return ItemAttributes::DefaultsFor(slot, type).Font();
}

bool WndSetTypeDefaultFont(OutlineSlot slot, ItemType type, const FontDesc& font, bool repaint) {
  const ItemAttributes entry = ItemAttributes::MakeDefaultsFor(slot, type);
  if (!entry || !entry.SetDefaultFont(font)) return false;
  const FontChange change = repaint ? FontChange::kRepaint : FontChange::kQuiet;
  WndForEachWindowOfType(slot, type, [change](HWND window) {
    // Passes a copy, because WndSetItemFont overwrites the givenFont that a reference would point
    // to.
    WndSetItemFont(window, FontDesc(WndData(window).givenFont), change);
  });
  return true;
}

bool WndSetItemFont(HWND window, const FontDesc& font, FontChange change) {
  if (!HasFont(window)) return false;
  // The old cell has to be measured before WM_SETFONT changes the font.
  const SIZE oldCell = change == FontChange::kRescale ? WndGetFormCell(window) : SIZE{};
  const HWND form = WndIsChildOfForm(window) ? GetParent(window) : HWND{};
  WindowData& data = *WndFindData(window);
  data.givenFont = font;
  const auto shared = WndFindItemFont(data.slot, data.type, font, form);
  const auto replaced = std::exchange(data.font, shared);  // In use until WM_SETFONT is through.
  if (shared == replaced && change == FontChange::kQuiet) return true;

  const bool repaint = change != FontChange::kQuiet;
  SendMessage(window, WM_SETFONT, shared ? shared->handle() : HFONT{}, repaint);
  if (change == FontChange::kRescale) WndRescaleForCell(window, oldCell, WndGetFormCell(window));
  if (repaint && IsWindow(window)) WndRepaintArea(window);
  return true;
}

void WndChangeFormFont(HWND form, HFONT font, bool repaint) {
  // Has to be set first, since InheritedFont reads it when the items look for their fonts again.
  WndFindData(form)->form.font = font;
  RefontWindowlessTexts(form);
  for (HWND child : ChildWindows(form)) {
    WndSetItemFont(child, FontDesc(WndData(child).givenFont), FontChange::kQuiet);
  }
  if (repaint) InvalidateRect(form);
}

HFONT WndGetWindowFont(HWND window) { return HFONT{SendMessage(window, WM_GETFONT).low()}; }

FontDesc WndGetFontDesc(HWND window) {
  const HFONT handle = WndGetWindowFont(window);
  const auto shared = FindSharedFont(handle);
  // A shared description holds what was asked for, while the handle tells what the display made of
  // it. The latter therefore only fills gaps.
  FontDesc font = shared ? shared->description() : FontDesc{};
  FillIn(font, WndReadFontDesc(handle));
  return font;
}

FontDesc WndReadFontDesc(HFONT font) {
  const FontOnDisplay dc(font);
  const LOGFONT logical = GetObject(font ? font : GetStockObject(SYSTEM_FONT)).value_or(LOGFONT{});
  // The style is what the LOGFONT asks for, whereas face and size are those of the font as
  // selected. Only a weight of exactly FW_BOLD counts as bold.
  const uint16_t style =
      (logical.lfWeight == FW_BOLD ? FONT_EnhBold : 0) | (logical.lfItalic ? FONT_EnhItalic : 0) |
      (logical.lfUnderline ? FONT_EnhUnderline : 0) | (logical.lfStrikeOut ? FONT_EnhStrikeOut : 0);
  return {GetTextFace(dc), WndPixelsToPoints({}, CharacterHeight(dc)), style};
}

HFONT WndCreateItemFont(HDC dc, const FontDesc& font) {
  const FontOnDisplay system({});
  const std::string face = font.face.empty() ? GetTextFace(system) : font.face;
  // On the display, the system face without a size takes the system font's own height. In other
  // cases 0 points give an lfHeight of 0, for which GDI chooses a default height.
  const bool systemSize = font.points == 0 && !dc && EqualsIgnoringCase(face, GetTextFace(system));
  const uint16_t style = font.style & FONT_EnhDefault ? FONT_EnhNormal : font.style;
  return CreateFontIndirect({
      .lfHeight = -(systemSize ? CharacterHeight(system) : WndPointsToPixels(dc, font.points)),
      .lfWeight = style & FONT_EnhBold ? FW_BOLD : FW_DONTCARE,
      .lfItalic = (style & FONT_EnhItalic) != 0,
      .lfUnderline = (style & FONT_EnhUnderline) != 0,
      .lfStrikeOut = (style & FONT_EnhStrikeOut) != 0,
      .lfFaceName = face.substr(0, LF_FACESIZE - 1),
  });
}

int WndPointsToPixels(HDC dc, int points) {
  // Calculates in thousandths of a pixel and rounds to the nearest. At 96 dots per inch, 12 points
  // give 1333 * 12 + 500 = 16496, hence 16 pixels; without the 500 it would be 15.
  return (GetDeviceCaps(dc, LOGPIXELSY) * 1000 / kPointsPerInch * points + 500) / 1000;
}

int WndPixelsToPoints(HDC dc, int pixels) {
  // The reverse, in ten-thousandths: at 96 dots per inch, 16 pixels give 1666 * 72 + 5000 =
  // 124952, hence 12 points.
  return (pixels * 10000 / GetDeviceCaps(dc, LOGPIXELSY) * kPointsPerInch + 5000) / 10000;
}

SIZE WndMeasureDcCell(HDC dc) {
  const TEXTMETRIC metrics = GetTextMetrics(dc);
  // Despite its name, TMPF_FIXED_PITCH is set for fonts of variable pitch.
  const bool proportional = metrics.tmPitchAndFamily & TMPF_FIXED_PITCH;
  const int width = proportional
                        ? GetTextExtent(dc, kCellLetters).cx / static_cast<int>(kCellLetters.size())
                        : metrics.tmAveCharWidth;
  // An odd height of 13 becomes 14. The lower limits keep both dimensions above zero.
  return {std::max(width, 1), std::max(metrics.tmHeight + metrics.tmHeight % 2, 2)};
}

SIZE WndGetFontCell(HFONT font) {
  if (font) {
    const auto shared = FindSharedFont(font);
    // A shared font was measured once when it was made; another font is measured at each call.
    return shared ? shared->cell() : WndMeasureDcCell(FontOnDisplay(font));
  }
  std::optional<SIZE>& cell = Layer().defaultCell;
  if (!cell) cell = WndMeasureDcCell(FontOnDisplay({}));
  return *cell;
}

SIZE WndGetFormCell(HWND window) {
  // A form's font is kept in its window data, where WndChangeFormFont puts it; other windows are
  // asked with WM_GETFONT.
  return WndGetFontCell(WndIsFormClass(window) ? WndData(window).form.font
                                               : WndGetWindowFont(window));
}

std::vector<std::string> WndEnumFontNames() {
  std::vector<std::string> names;
  for (const LOGFONT& font : EnumFonts()) names.push_back(font.lfFaceName);
  std::ranges::sort(names);
  return names;
}

std::vector<int> WndEnumFontSizes(std::string_view face) {
  if (!FindFontFace(face)) return {};
  return {std::begin(kScalableSizes), std::end(kScalableSizes)};
}

}  // namespace parlotte
