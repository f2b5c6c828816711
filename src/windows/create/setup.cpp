#include "windows/create/setup.h"

#include "outline/predicates.h"
#include "platform/controls/controls.h"
#include "platform/user/dialog.h"
#include "platform/user/menu.h"
#include "platform/user/user.h"
#include "table/table.h"
#include "windows/colors.h"
#include "windows/create/appliers.h"
#include "windows/create/query_columns.h"
#include "windows/design_state.h"
#include "windows/fonts.h"
#include "windows/formats/field_format.h"
#include "windows/geometry.h"
#include "windows/hooks.h"
#include "windows/identity.h"
#include "windows/item_state.h"
#include "windows/shapes/shape_drawing.h"
#include "windows/window_data.h"

namespace parlotte {
namespace {

constexpr ScrollBarRange kInitialScrollRange{.min = 0, .max = 100, .line = 1, .page = 10};

void SetUpForm(HWND form, const ItemAttributes& item) {
  FormState& state = WndFindData(form)->form;
  state.flags.Set(FormFlag::k3dLook, item.Has3dLook());
  if (WndIsLive(form)) return;
  const DesignState& design = WndDesignState();
  state.flags.Set(FormFlag::kUseGrid, design.useGrid);
  state.flags.Set(FormFlag::kShowGrid, design.showGrid);
  state.flags.Set(FormFlag::kNoScrollBars, !design.showScrollBars);
  state.grid = design.grid;
}

void SetUpField(HWND field) {
  FmtApplyTextLimit(field);
  const WindowData& data = WndData(field);
  if (data.isLive() && data.type != ItemType::kMultilineField && !data.field.editable) {
    EnableWindow(field, false);
  }
}

void ApplyPicture(HWND window) {
  WndApplyPictureContents(window, false);
  WndApplyTransparentColor(window, false);
}

// The first button of a group is the one with the tab stop.
void SwitchOnIfFirst(HWND button) {
  if (WndIsLive(button) && WndIsRadioLike(button) && (GetWindowStyle(button) & WS_TABSTOP)) {
    SendMessage(button, BM_SETCHECK, true);
  }
}

void SetUpPushButton(HWND button, const ItemAttributes& item) {
  if (WndIsLive(button) && item.Choice(ItemType::kButtonAccelerator) == choice::kEnterKey) {
    SendMessage(GetParent(button), DM_SETDEFID, GetDlgCtrlID(button));
  }
  WndApplyButtonPictureMode(button, false);
  ApplyPicture(button);
}

void SetUpOptionButton(HWND button) {
  WndApplyOptionButtonStyle(button, false);
  WndApplyButtonPictureMode(button, false);
  ApplyPicture(button);
  SwitchOnIfFirst(button);
}

void SetUpShape(HWND shape, const RECT& rect) {
  const ItemType type = WndGetItemType(shape);
  if (type == ItemType::kLine) {
    WndApplyLineStyle(shape, false);
  } else {
    WndApplyFrameStyle(shape, false);
  }
  if (type == ItemType::kPicture) {
    WndApplyPictureFit(shape, false);
    ApplyPicture(shape);
  }
  WndPlaceItem(shape, rect, false);
}

void SetUpByType(HWND window, const ItemAttributes& item, const RECT& rect) {
  switch (WndGetItemType(window)) {
    case ItemType::kDataField:
    case ItemType::kMultilineField:
    case ItemType::kSpinField: return SetUpField(window);
    case ItemType::kPushbutton: return SetUpPushButton(window, item);
    case ItemType::kOptionButton: return SetUpOptionButton(window);
    case ItemType::kRadioButton: return SwitchOnIfFirst(window);
    case ItemType::kFrame:
    case ItemType::kLine:
    case ItemType::kPicture: return SetUpShape(window, rect);
    case ItemType::kHorizontalScrollBar:
    case ItemType::kVerticalScrollBar: WndSetScrollBarRange(window, kInitialScrollRange); return;
    case ItemType::kListBox:
      WndPlaceItem(window, rect, false);  // It has trimmed itself to the lines of another font.
      return WndFillListFromOutline(window);
    case ItemType::kComboBox:
      FmtApplyTextLimit(window);
      SendMessage(WndGetComboEdit(window), EM_SETREADONLY, !WndData(window).field.editable);
      return WndFillListFromOutline(window);
    case ItemType::kCustomControl:
      WndFindData(window)->custom.etched = item.IsYes(ItemType::kEtchedBorder);
      return WndApplyTileToParent(window, false);
    default: return;
  }
}

uint32_t BorderStyleBits(uint16_t style) {
  switch (style) {
    case choice::kSolidBorder: return kShapeSolid;
    case choice::kDropShadow: return kShapeDropShadow;
    case choice::kRaisedShadow: return kShapeRaised;
    case choice::kEtchedBorder: return kShapeEtched;
    default: return 0;
  }
}

// The choices count from 0 and read "1" to "8".
uint32_t ThicknessBits(uint16_t choice) { return (choice + 1) & kShapeThicknessMask; }

}  // namespace

void WndSetUpItemWindow(HWND window, const RECT& rect) {
  const ItemAttributes item = ItemAttributes::Of(window);
  const HWND outer = WndOuterWindow(window);
  if (WndIsFormClass(window)) SetUpForm(window, item);
  if (!WndIsLive(window) && !WndIsChildStyle(outer)) {
    if (const HMENU menu = GetSystemMenu(outer)) WndHooks().design.extendSystemMenu(menu);
  }
  WndApplyItemColors(window, false);
  WndSetItemFont(window, item.Font(), FontChange::kQuiet);
  if (ItemIsQueryTable(item.item())) QryApplyTableLook(window);
  if (IsWindow(window)) SetUpByType(window, item, rect);
  WndApplyItemTitle(window);
}

WindowlessItem WndMakeWindowlessItem(const ItemAttributes& item, const WndCreateParams& params,
                                     HWND form) {
  WindowlessItem made{
      .type = item.type(),
      .rect = params.rect,
      .style = params.style | (item.IsYes(ItemType::kVisible) ? WS_VISIBLE : 0),
      .colorEntry = WndColorTableFind(item.Colors()),
  };
  if (made.isText()) {
    made.text = item.ShownText();
    made.givenFont = item.Font();
    made.font = WndFindItemFont(item.slot(), made.type, made.givenFont, form);
  } else {
    made.shapeStyle = made.type == ItemType::kLine ? WndLineStyleOf(item) : WndFrameStyleOf(item);
  }
  return made;
}

uint32_t WndFrameStyleOf(const ItemAttributes& item) {
  uint32_t style = ThicknessBits(item.Choice(ItemType::kBorderThickness)) |
                   BorderStyleBits(item.Choice(ItemType::kBorderStyle));
  if (item.Choice(ItemType::kCorners) == choice::kRound) style |= kShapeRounded;
  if (item.type() != ItemType::kPicture) return style;

  const bool tiled = item.IsYes(ItemType::kTileToParent);
  if (tiled) style |= kShapeTiled;
  if (item.IsYes(ItemType::kPictureEditable))
    style |= kShapeEditable | (tiled ? 0 : kShapeFocusMark);
  return style | kShapePicture;
}

uint32_t WndLineStyleOf(const ItemAttributes& item) {
  const bool etched = item.Choice(ItemType::kLineStyle) == choice::kEtchedLine;
  return ThicknessBits(item.Choice(ItemType::kLineThickness)) |
         (etched ? kShapeEtched : kShapeSolid);
}

}  // namespace parlotte
