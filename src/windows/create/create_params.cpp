#include "windows/create/create_params.h"

#include "platform/controls/controls.h"
#include "platform/user/styles.h"
#include "windows/identity.h"
#include "windows/item_attributes.h"
#include "windows/type_defaults.h"

namespace parlotte {
namespace {

constexpr POINT kDefaultDialogPosition{50, 60};
constexpr SIZE kDefaultDialogSize{400, 200};

// A custom control's "Style: " cannot set what its other attributes govern.
constexpr uint32_t kGovernedStyles =
    WS_VISIBLE | WS_DISABLED | WS_BORDER | WS_VSCROLL | WS_HSCROLL | WS_GROUP | WS_TABSTOP;

constexpr uint32_t When(bool condition, uint32_t style) { return condition ? style : 0; }

// The system places and sizes only the windows that it calls overlapped.
void ReadPlace(const ItemAttributes& item, SIZE cell, WndCreateParams& params) {
  const ItemType type = item.windowType();
  const bool topLevel = WndIsTopLevelType(type);
  const ItemRect place = item.Place(cell);
  POINT position = place.rect.topLeft();
  SIZE size = place.rect.size();
  if (type == ItemType::kDialogBox) {
    if (place.defaultPosition) position = kDefaultDialogPosition;
    if (place.defaultSize) size = kDefaultDialogSize;
  } else if (!topLevel) {
    const SIZE standard = WndGetDefaultItemSize(type, cell);
    if (place.defaultPosition) position = {};
    if (place.defaultSize)
      size = {size.cx ? size.cx : standard.cx, size.cy ? size.cy : standard.cy};
  }
  params.rect = RECT::At(position, size);
  params.defaultPosition = topLevel && place.defaultPosition;
  params.defaultSize = topLevel && place.defaultSize;
}

uint32_t OverlappedStyle(const ItemAttributes& item) {
  const uint16_t state = item.Choice(ItemType::kInitialState);
  return (item.IsYes(ItemType::kSystemMenu) ? WS_CAPTION | WS_SYSMENU : WS_BORDER) |
         When(item.IsYes(ItemType::kMaximizable), WS_MAXIMIZEBOX) |
         When(item.IsYes(ItemType::kMinimizable), WS_MINIMIZEBOX) |
         When(item.IsYes(ItemType::kResizable), WS_THICKFRAME) |
         When(state == choice::kMaximized, WS_MAXIMIZE) |
         When(state == choice::kMinimized, WS_MINIMIZE);
}

void SetDialogStyle(const ItemAttributes& item, WndCreateParams& params) {
  if (item.IsEmbeddedDialog()) {
    params.style = WS_CHILD | WS_BORDER;
    return;
  }
  const bool modal = item.Choice(ItemType::kTypeOfDialog) != choice::kModeless;
  params.style = WS_POPUP | WS_CAPTION | WS_SYSMENU | When(modal, DS_MODALFRAME);
  params.exStyle = When(modal, WS_EX_DLGMODALFRAME);
}

// Only a multiline edit control can centre or right-justify its text.
uint32_t DataFieldStyle(const ItemAttributes& item) {
  const uint16_t justify = item.Choice(ItemType::kJustify);
  const uint16_t format = item.Choice(ItemType::kFormat);
  return When(justify == choice::kJustifyCenter, ES_CENTER | ES_MULTILINE) |
         When(justify == choice::kJustifyRight, ES_RIGHT | ES_MULTILINE) |
         When(format == choice::kInvisible, ES_PASSWORD) |
         When(format == choice::kLowercase, ES_LOWERCASE) |
         When(format == choice::kUppercase, ES_UPPERCASE);
}

uint32_t MultilineStyle(const ItemAttributes& item) {
  return When(item.IsYes(ItemType::kVerticalScroll), ES_AUTOVSCROLL | WS_VSCROLL) |
         When(!item.IsYes(ItemType::kWordWrap), ES_AUTOHSCROLL | WS_HSCROLL);
}

uint32_t LabelStyle(const ItemAttributes& item) {
  const uint16_t justify = item.Choice(ItemType::kJustify);
  return When(justify == choice::kJustifyCenter, SS_CENTER) |
         When(justify == choice::kJustifyRight, SS_RIGHT);
}

uint32_t ListBoxStyle(const ItemAttributes& item) {
  return When(item.IsYes(ItemType::kVerticalScroll), WS_VSCROLL) |
         When(item.IsYes(ItemType::kMultipleSelection), LBS_MULTIPLESEL) |
         When(item.IsYes(ItemType::kSorted), LBS_SORT);
}

uint32_t ComboBoxStyle(const ItemAttributes& item) {
  const uint32_t dropDown = item.IsYes(ItemType::kEditable) ? CBS_DROPDOWN : CBS_DROPDOWNLIST;
  return (item.IsYes(ItemType::kAlwaysShowList) ? CBS_SIMPLE : dropDown) |
         When(item.IsYes(ItemType::kVerticalScroll), WS_VSCROLL) |
         When(item.IsYes(ItemType::kSorted), CBS_SORT);
}

uint32_t OptionButtonStyle(const ItemAttributes& item) {
  const bool check = item.Choice(ItemType::kButtonStyle) == choice::kCheckButton;
  return check ? BS_CHECKBOX | WS_GROUP | WS_TABSTOP : BS_RADIOBUTTON;
}

uint32_t CustomControlStyle(const ItemAttributes& item) {
  return (item.Style(ItemType::kWindowStyle) & ~kGovernedStyles) |
         When(item.IsYes(ItemType::kCustomBorder), WS_BORDER) |
         When(item.IsYes(ItemType::kCustomVerticalScroll), WS_VSCROLL) |
         When(item.IsYes(ItemType::kHorizontalScroll), WS_HSCROLL) |
         When(item.Choice(ItemType::kTabStop) == choice::kTabStop, WS_TABSTOP);
}

uint32_t AttributeStyle(const ItemAttributes& item) {
  switch (item.windowType()) {
    case ItemType::kDataField: return DataFieldStyle(item);
    case ItemType::kMultilineField: return MultilineStyle(item);
    case ItemType::kBackgroundText: return LabelStyle(item);
    case ItemType::kListBox: return ListBoxStyle(item);
    case ItemType::kComboBox: return ComboBoxStyle(item);
    case ItemType::kOptionButton: return OptionButtonStyle(item);
    case ItemType::kPicture: return When(item.IsYes(ItemType::kPictureEditable), WS_TABSTOP);
    case ItemType::kCustomControl: return CustomControlStyle(item);
    default: return 0;
  }
}

uint32_t ChildExStyle(const ItemAttributes& item) {
  switch (item.windowType()) {
    case ItemType::kGroupBox: return WS_EX_TRANSPARENT;
    case ItemType::kPicture: return When(item.IsYes(ItemType::kPictureEditable), WS_EX_ACCEPTFILES);
    case ItemType::kCustomControl:
      return item.Style(ItemType::kWindowExStyle) |
             When(item.IsYes(ItemType::kHollow), WS_EX_TRANSPARENT);
    default: return 0;
  }
}

void SetChildStyle(const ItemAttributes& item, WndCreateParams& params) {
  params.style = WndTypeDefaultStyle(item.windowType()) | AttributeStyle(item);
  if (item.Has(ItemType::kBorder) && !item.IsYes(ItemType::kBorder)) params.style &= ~WS_BORDER;
  params.exStyle = ChildExStyle(item);
}

void SetStyles(const ItemAttributes& item, bool mdiChild, WndCreateParams& params) {
  const ItemType type = item.windowType();
  switch (type) {
    case ItemType::kColumn: break;
    case ItemType::kToolBar: params.style = WS_CHILD | WS_CLIPSIBLINGS; break;
    case ItemType::kFormWindow:
    case ItemType::kTableWindow:
      params.style = OverlappedStyle(item) | WS_HSCROLL | WS_VSCROLL |
                     When(type == ItemType::kTableWindow, WS_CLIPCHILDREN) |
                     When(mdiChild, WS_CHILD | WS_CLIPSIBLINGS);
      break;
    case ItemType::kMdiWindow: params.style = OverlappedStyle(item); break;
    case ItemType::kDialogBox: SetDialogStyle(item, params); break;
    default: SetChildStyle(item, params); break;
  }
}

}  // namespace

WndCreateParams WndGetCreateParams(OutlineSlot slot, HITEM handle, bool mdiChild, SIZE cell) {
  const ItemAttributes item(slot, handle);
  const ItemType type = item.windowType();
  WndCreateParams params;
  if (type != ItemType::kColumn && type != ItemType::kToolBar) ReadPlace(item, cell, params);
  SetStyles(item, mdiChild, params);
  return params;
}

WndCreateParams WndGetCreateStyles(OutlineSlot slot, HITEM handle, bool mdiChild) {
  WndCreateParams params;
  SetStyles(ItemAttributes(slot, handle), mdiChild, params);
  return params;
}

DialogKind WndGetDialogKind(OutlineSlot slot, HITEM dialog) {
  return DialogKind{ItemAttributes(slot, dialog).Choice(ItemType::kTypeOfDialog)};
}

bool WndIsRadioGroupMember(OutlineSlot slot, HITEM handle) {
  const ItemAttributes item(slot, handle);
  switch (item.type()) {
    case ItemType::kRadioButton: return true;
    case ItemType::kOptionButton:
      return item.Choice(ItemType::kButtonStyle) != choice::kCheckButton;
    case ItemType::kCustomControl: return item.Choice(ItemType::kTabStop) == choice::kGroupTabStop;
    default: return false;
  }
}

}  // namespace parlotte
