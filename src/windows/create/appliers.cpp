/*
 * Reads an item's attributes from the outline and sets the matching state of its window: colours,
 * font, title, shape style, picture, button look, tiling and list lines. The functions work one
 * attribute group at a time and can be run again after a change. The repaint argument also tells
 * the two uses apart: without it a window is being set up quietly, with it the designer has
 * changed something and the form around the window may have to follow. Live windows and design
 * windows differ in places, above all in where a picture is taken from.
 */
#include "windows/create/appliers.h"

#include <set>
#include <string>

#include "base/format.h"
#include "platform/controls/controls.h"
#include "platform/user/user.h"
#include "resources/string_id.h"
#include "services/message_box.h"
#include "windows/buttons/button_block.h"
#include "windows/colors.h"
#include "windows/create/setup.h"
#include "windows/design_state.h"
#include "windows/fonts.h"
#include "windows/form/scrolling.h"
#include "windows/geometry.h"
#include "windows/hooks.h"
#include "windows/identity.h"
#include "windows/pictures/picture_window.h"
#include "windows/shapes/shape_window.h"
#include "windows/type_defaults.h"
#include "windows/window_data.h"

namespace parlotte {
namespace {

// Normal, disabled and monochrome; an option button has a further one for being checked.
constexpr int kPushButtonImages = 3;
constexpr int kOptionButtonImages = 4;
// The percentage for a scale that the item does not state.
constexpr int kFullScale = 100;

bool IsPictureItem(HWND window) { return WndGetItemType(window) == ItemType::kPicture; }

// A group box or background text is its text, so no title is looked up. A custom control in design
// mode whose window has the default class shows a message in place of its title: that no class is
// named, or which class could not be found.
std::string TitleOf(HWND window, const ItemAttributes& item) {
  const ItemType type = WndGetItemType(window);
  if (type == ItemType::kGroupBox || type == ItemType::kBackgroundText) return item.ShownText();
  const bool isPlaceholder =
      IsWindowOfClass(window, WndGetClassNameByType(ItemType::kCustomControl, false));
  if (type == ItemType::kCustomControl && !WndIsLive(window) && isPlaceholder) {
    const std::string name = item.Text(ItemType::kWindowsClassName);
    if (name.empty()) return std::string(LoadString(StringId::kUndefinedWindowClass));
    return Format(LoadString(StringId::kUnresolvedWindowClass), name);
  }
  const bool speaksForItself = type == ItemType::kCustomControl || WndShowsPicture(window);
  return speaksForItself ? item.Text(ItemType::kTitle) : item.ShownText(ItemType::kTitle);
}

// Any value other than the two named ones means scaling.
PictureFit FitOf(uint16_t fit) {
  if (fit == choice::kSizeToFit) return PictureFit::kStretch;
  return fit == choice::kSizeForBestFit ? PictureFit::kBestFit : PictureFit::kScale;
}

// The result holds only style bits; the caller merges it with the flags that the button keeps.
// Radio and check styles look alike here, and other styles need no flag.
uint32_t ButtonStyleFlags(uint16_t style) {
  switch (style) {
    case choice::kPaletteButton: return kButtonActsOnPress | kButtonThinBevel | kButtonNoFocusRect;
    case choice::kRadioButton:
    case choice::kCheckButton: return kButtonThickBevel;
    default: return 0;
  }
}

// After the window has begun or ceased to cover its form.
void FollowTiling(HWND window, bool tiled) {
  const HWND form = GetParent(window);
  if (tiled) {
    WndPlaceItem(window, GetClientRect(form));
  } else {
    WndApplyAttrChange(window);
  }
  WndRestackChildren(form);
  WndSetFormScrollRanges(form);
  InvalidateRect(form);
  if (!WndIsLive(window)) WndHooks().design.updateHandles(window);
}

// A picture that cannot be shown is told of once for its name, and not again each time that its
// window is made anew. A name that the designer has just given is told of in any case.
struct PictureFault {
  OutlineSlot slot;
  HITEM item;
  std::string name;
  auto operator<=>(const PictureFault&) const = default;
};

std::set<PictureFault>& ToldPictureFaults() {
  static std::set<PictureFault> faults;
  return faults;
}

void TellPictureFault(const PictureFault& fault, bool isNewName, bool isSupported) {
  // The insertion runs in every case, so a fault told of because its name is new is also
  // remembered. For example, the first creation shows the message, a second creation with the same
  // name is silent, and the same name given again in the editor shows it once more.
  if (!ToldPictureFaults().insert(fault).second && !isNewName) return;
  if (isSupported) {
    ErrorBox(StringId::kCannotLoadPictureFile, fault.name);
  } else {
    ErrorBox(StringId::kPictureExtensionNotSupported, fault.name);
  }
}

}  // namespace

void WndApplyItemColors(HWND window, bool repaint) {
  const ItemAttributes item = ItemAttributes::Of(window);
  if (!item) return;
  ColorPair colors = item.Colors();
  // An invisible field that is centred or right-justified shows not even stars.
  if (WndIsLive(window) && WndIsEditClass(window) && (GetWindowStyle(window) & ES_MULTILINE) &&
      item.Choice(ItemType::kFormat) == choice::kInvisible) {
    // This is not a colour yet: it is resolved against the background when the window is drawn, so
    // the text stays hidden if the background changes later. A design window keeps its text
    // visible.
    colors.text = COLOR_SameAsBackground;
  }
  WndSetItemColors(window, colors, repaint);
}

void WndApplyItemFont(HWND window, bool repaint) {
  const ItemAttributes item = ItemAttributes::Of(window);
  if (!item) return;
  WndSetItemFont(window, item.Font(), repaint ? FontChange::kRepaint : FontChange::kQuiet);
  // Has to follow the change of font, since the layout is measured in the new font's cell. A live
  // window is not laid out again.
  if (!WndIsLive(window) && !WndIsFormItem(window)) WndReapplyLayout(window);
}

void WndApplyItemTitle(HWND window) {
  const ItemAttributes item = ItemAttributes::Of(window);
  const ItemType type = item.type();
  if (type != ItemType::kGroupBox && type != ItemType::kBackgroundText &&
      !item.Has(ItemType::kTitle)) {
    // Without a title attribute the window's text is left as it is, not blanked.
    return;
  }
  SetWindowText(WndOuterWindow(window), TitleOf(window, item));
}

void WndApplyFrameStyle(HWND shape, bool repaint) {
  const ItemAttributes item = ItemAttributes::Of(shape);
  if (!item) return;
  // Read before the style is set, because the setting may change the answer. The form has to
  // follow only if the two differ.
  const bool wasTiled = WndIsTransparent(shape);
  WndSetShapeStyle(shape, WndFrameStyleOf(item), repaint);
  if (repaint && WndIsTransparent(shape) != wasTiled) FollowTiling(shape, !wasTiled);
}

void WndApplyLineStyle(HWND line, bool repaint) {
  if (const ItemAttributes item = ItemAttributes::Of(line)) {
    WndSetShapeStyle(line, WndLineStyleOf(item), repaint);
  }
}

// The designer is shown the file as it is now, and the stored copy only if the file is not at hand.
void WndApplyPictureContents(HWND window, bool repaint) {
  const ItemAttributes item = ItemAttributes::Of(window);
  const ItemType attribute =
      IsPictureItem(window) ? ItemType::kPictureFileName : ItemType::kButtonPictureFileName;
  if (!item.Has(attribute)) return;
  const std::string name = item.Text(attribute);
  const std::optional<StoredImage> stored = item.Image(attribute);
  // With no name and no copy there is still work to do if a picture is showing, since it has to
  // go.
  if (name.empty() && !stored && !WndShowsPicture(window)) return;

  // An empty name passes as supported, so that clearing a picture is not reported as a wrong
  // extension.
  const bool supported =
      name.empty() || WndPictureKindFromName(name, IsPictureItem(window)) != PictureKind::kEmpty;
  const bool prefersStored = stored && (WndIsLive(window) || name.empty() ||
                                        WndPictureKindOf(*stored) == PictureKind::kObject);
  const PictureFault fault{WndGetOutlineSlot(window), WndGetItem(window), name};
  if (!prefersStored && supported && WndSetPictureFile(window, name, repaint)) {
    ToldPictureFaults().erase(fault);  // Should the file go away again, that is news.
    return;
  }
  // Reached when the copy is preferred, and also when the file could not be used. Success here is
  // silent, even if the file has failed.
  if (stored && WndSetPictureImage(window, WndPictureKindOf(*stored), stored->bytes, repaint))
    return;

  WndSetPictureFile(window, "", repaint);
  // Only the editor repaints, after the designer has changed the name.
  TellPictureFault(fault, repaint, supported);
}

void WndApplyTransparentColor(HWND window, bool repaint) {
  const ItemAttributes item = ItemAttributes::Of(window);
  if (!item.Has(ItemType::kPictureTransparentColor)) return;
  const COLORREF color = ColorIndexToRgb(item.Choice(ItemType::kPictureTransparentColor));
  // A default colour matters just to a window that shows a picture, where it undoes an earlier
  // colour.
  if (color != COLOR_Default || WndShowsPicture(window))
    WndSetTransparentColor(window, color, repaint);
}

void WndApplyPictureFit(HWND picture, bool repaint) {
  const ItemAttributes item = ItemAttributes::Of(picture);
  if (!item) return;
  // Each direction falls back by itself: a width of 50 with no height gives 50 by 100 per cent.
  const SIZE percent{item.Number(ItemType::kScaleWidth).value_or(kFullScale),
                     item.Number(ItemType::kScaleHeight).value_or(kFullScale)};
  WndSetPictureFit(picture, FitOf(item.Choice(ItemType::kFit)), percent, repaint);
}

// A count of 0 takes back an earlier division into several images, and is set only where a picture
// is showing.
void WndApplyButtonPictureMode(HWND button, bool repaint) {
  const ItemAttributes item = ItemAttributes::Of(button);
  if (item.Choice(ItemType::kImageStyle) == choice::kMultipleImages) {
    const bool option = WndGetItemType(button) == ItemType::kOptionButton;
    WndSetImageCount(button, option ? kOptionButtonImages : kPushButtonImages, repaint);
  } else if (WndShowsPicture(button)) {
    WndSetImageCount(button, 0, repaint);
  }
}

void WndApplyOptionButtonStyle(HWND button, bool repaint) {
  const ItemAttributes item = ItemAttributes::Of(button);
  if (!item) return;
  // Only the bits under the style mask are replaced; the button's other flags survive a change of
  // style.
  const uint32_t kept = WndGetButtonFlags(button) & ~kButtonStyleMask;
  WndSetButtonFlags(button, kept | ButtonStyleFlags(item.Choice(ItemType::kButtonStyle)), repaint);
}

void WndApplyTileToParent(HWND control, bool repaint) {
  const ItemAttributes item = ItemAttributes::Of(control);
  const bool tiled = item.IsYes(ItemType::kCustomTileToParent);
  // The exchange stores the new state and compares it with the old one in one step, and an
  // unchanged state ends here. The item is tested first, so that a window without one is not
  // written to.
  if (!item || std::exchange(WndFindData(control)->custom.tiled, tiled) == tiled) return;
  if (repaint) {
    FollowTiling(control, tiled);
  } else if (tiled) {
    // While the window is being set up it is just placed over the form, with no restacking or new
    // scroll ranges. An untiled one needs nothing.
    WndPlaceItem(control, GetClientRect(GetParent(control)), false);
  }
}

// Empties the list first, so it can be filled again after a change without doubling its lines.
void WndFillListFromOutline(HWND list) {
  const ItemAttributes item = ItemAttributes::Of(list);
  if (!item) return;
  const bool combo = item.type() == ItemType::kComboBox;
  // Keeps the list from redrawing for every line added. It has to be switched on again below, or
  // the list would stay frozen.
  SendMessage(list, WM_SETREDRAW, false);
  SendMessage(list, combo ? Message{CB_RESETCONTENT} : Message{LB_RESETCONTENT});
  const ItemAttributes lines =
      item.InheritedSection(ItemType::kListInitialization, WndData(list).mode);
  for (const ItemAttributes& line : lines.Children()) {
    SendMessage(list, combo ? Message{CB_ADDSTRING} : Message{LB_ADDSTRING}, 0, line.Text());
  }
  SendMessage(list, WM_SETREDRAW, true);
  // Switching the redrawing on does not make up for what was held back, so the list is
  // invalidated. For a combo box that is its list window, not the box itself.
  InvalidateRect(combo ? WndGetComboList(list) : list);
}

}  // namespace parlotte
