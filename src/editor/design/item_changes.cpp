// Makes the design windows follow a changed attribute. The outline store passes a class's change on
// to its objects, and each of those comes here in turn.
#include "editor/design/design.h"
#include "editor/design/grid.h"
#include "editor/design/placement.h"
#include "editor/dialogs/tool_dialogs.h"
#include "outline/attributes.h"
#include "outline/blob_store.h"
#include "outline/item_data.h"
#include "outline/outlines.h"
#include "outline/predicates.h"
#include "platform/user/user.h"
#include "resources/choice_list.h"
#include "resources/string_id.h"
#include "services/message_box.h"
#include "windows/create/appliers.h"
#include "windows/create/control_libraries.h"
#include "windows/create/creation.h"
#include "windows/frames.h"
#include "windows/geometry.h"
#include "windows/identity.h"
#include "windows/item_attributes.h"
#include "windows/item_state.h"
#include "windows/menus/menus.h"
#include "windows/window_data.h"

namespace parlotte {
namespace {

using enum ItemType;

// A custom control that names another library or class loads it at once, and says so when it
// cannot have it; its window, made again, then shows the placeholder.
void LoadCustomClass(HWND window) {
  // Works in stages, each of which ends the attempt on failure: without a library name there is
  // nothing to load, and without a loaded library no class is registered. None of these stops the
  // caller from making the window again.
  const ItemAttributes item = ItemAttributes::Of(window);
  const std::string library = item.Text(kDllName);
  if (library.empty()) return;
  const ModuleLoad load = WndLoadControlLibrary(item.slot(), library);
  if (load.error != LoadError::kNone) {
    return void(ErrorBox(StringId::kCannotLoadControlLibrary, library));
  }
  const std::string className = item.Text(kWindowsClassName);
  if (className.empty()) return;  // Named next, most likely.
  if (!WndRegisterCustomClass(item.slot(), load.module, className))
    ErrorBox(StringId::kCannotRegisterControlClass, className);
}

// From now on the query table keeps the view that the designer gave it.
void MarkOwnQueryView(HITEM table) {
  const ByteVector ownView{1, 0};
  ItemWriteData(table, DataCode::kQueryViewDef, ownView);
}

// Applies an attribute that needs a new window. What the new window reads when it is created, such
// as the query view and the custom class, must be prepared before the old one is replaced.
void Restyle(HWND window, ItemType attribute) {
  // A column is drawn by its table, so the table, which is its parent, takes in its template
  // again.
  if (WndIsColumn(window)) return void(WndReapplyTemplate(GetParent(window)));
  if (attribute == kView && ItemIsQueryTable(WndGetItem(window))) {
    MarkOwnQueryView(WndGetItem(window));
  }
  const bool namesItsClass = TypeIsOneOf(attribute, kDllName, kWindowsClassName);
  if (namesItsClass && WndGetItemType(window) == kCustomControl) LoadCustomClass(window);
  // The old handle is no longer valid after this, so the variable takes the new one and all that
  // follows uses it.
  window = AedRecreateWindow(window);
  if (!WndIsChildOfForm(window)) return;
  // Whether a field has a border decides how far down the grid puts it, so a changed border calls
  // for a new place.
  if (attribute == kBorder && WndGetItemType(window) == kDataField) {
    FedSnapItemToGrid(window, Snap::kIfGridIsUsed);
  }
  FedUpdatePageMarks(GetParent(window));
}

void ApplyVisibility(HWND window) {
  if (WndIsColumn(window)) return void(WndReapplyTemplate(GetParent(window)));
  if (!WndIsChildOfForm(window)) return;  // The edited window stays in view.
  // Asked for first, while a window that is about to be hidden still stands there.
  WndRepaintArea(window);
  WndShowItemWindow(window, ItemAttributes::Of(window).IsYes(kVisible));
  FedUpdatePageMarks(GetParent(window));
}

// The state belongs to the outer window: for a window inside an accessory frame that is the frame,
// which is what the user sees minimised or maximised.
void ApplyInitialState(HWND window) {
  const HWND outer = WndOuterWindow(window);
  switch (ItemAttributes::Of(window).Choice(kInitialState)) {
    case choice::kMaximized: ShowWindow(outer, SW_SHOWMAXIMIZED); break;
    case choice::kMinimized: ShowWindow(outer, SW_SHOWMINNOACTIVE); break;
    default:
      if (IsIconic(outer)) ShowWindow(outer, SW_SHOWNOACTIVATE);  // It may come back maximised.
      ShowWindow(outer, SW_SHOWNOACTIVATE);
      break;
  }
}

void ApplyAccessories(HWND window) {
  // A tool bar is judged by its form, which is the one that has the frame or lacks it.
  if (WndGetItemType(window) == kToolBar) window = WndGetToolBarForm(window);
  const HWND frame = WndOuterWindow(window);
  // An MDI window has a frame in any case, even with all its accessories switched off.
  const bool wantsFrame = WndGetItemType(window) == kMdiWindow ||
                          WndHasAccessories(WndGetOutlineSlot(window), WndGetItem(window));
  // A frame can come or go only with a new window. If the need for one has not changed, an
  // existing frame is just laid out again, and a window that neither has nor needs one is left
  // alone.
  if (wantsFrame != WndIsFrameWindow(frame)) {
    AedRecreateWindow(window);
  } else if (wantsFrame) {
    WndShowAccessories(frame);
    WndLayoutAccessories(frame);
    RedrawWindow(frame);
  }
}

// The stored copy is of the file that was named before.
void ApplyPictureFile(HWND window, ItemType attribute) {
  // Must precede applying the contents, which would otherwise find the old picture still stored.
  ItemClearBlob(WndGetItem(window), attribute);
  WndApplyPictureContents(window, true);
  WndApplyItemTitle(window);
}

// Acts only when a stored bitmap or icon is now to be external: the copy is dropped and the named
// file applied. Any other kind of stored contents, and a change to another storage, leaves the
// picture untouched.
void ApplyStorage(HWND picture) {
  const ItemAttributes item = ItemAttributes::Of(picture);
  const std::optional<StoredImage> stored = item.Image(kPictureFileName);
  const bool isImage =
      stored && (stored->kind == BlobKind::kBitmap || stored->kind == BlobKind::kIcon);
  if (isImage && item.Choice(kStorage) == choice::kExternal) {
    ApplyPictureFile(picture, kPictureFileName);
  }
}

// Handles attributes that an existing window can take over in place. The result tells whether the
// attribute is of that kind, not whether anything looks different, so a false sends the caller on
// to UpdateLayout.
bool UpdateLook(HWND window, ItemType attribute) {
  switch (attribute) {
    case kGroupBox:
    case kBackgroundText:
    case kTitle: WndApplyItemTitle(window); break;
    case kBackgroundColor:
    case kBorderColor:
    case kLineColor:
    case kTextColor: WndApplyItemColors(window, true); break;
    case kFontEnhancement:
    case kFontName:
    case kFontSize: WndApplyItemFont(window, true); break;
    case kBorderStyle:
    case kBorderThickness:
    case kCorners:
    case kTileToParent: WndApplyFrameStyle(window, true); break;
    case kLineThickness:
    case kLineStyle: WndApplyLineStyle(window, true); break;
    case kPictureFileName:
    case kButtonPictureFileName: ApplyPictureFile(window, attribute); break;
    case kStorage: ApplyStorage(window); break;
    case kFit:
    case kScaleHeight:
    case kScaleWidth: WndApplyPictureFit(window, true); break;
    case kPictureTransparentColor: WndApplyTransparentColor(window, true); break;
    case kCustomTileToParent: WndApplyTileToParent(window, true); break;
    case kButtonStyle: WndApplyOptionButtonStyle(window, true); break;
    case kImageStyle: WndApplyButtonPictureMode(window, true); break;
    case kDisplayStyle: WndRefresh3dLook(window); break;
    case kListInitialization: WndFillListFromOutline(window); break;
    default: return false;
  }
  // Each case that knows the attribute comes by here. The edited window itself is not on a form
  // and is skipped.
  if (WndIsChildOfForm(window)) WndRepaintArea(window);
  return true;
}

// Tried after UpdateLook, for attributes of place, size, visibility and frame. A false here means
// that the attribute has no direct effect on the window.
bool UpdateLayout(HWND window, ItemType attribute) {
  switch (attribute) {
    case kBeginX:
    case kBeginY:
    case kEndX:
    case kEndY:
    case kCoordinates:
    case kLeft:
    case kTop:
    case kWidth:
    case kHeight:
    case kWindowLocationAndSize:
    case kToolBarSize:
    case kWidthEditable:
    case kHeightEditable:
    case kToolBarSizeEditable: WndApplyAttrChange(window); break;
    // The window is a column here, and its parent the table that lays it out.
    case kColumnTitle:
    case kColumnWidth:
    case kColumnWidthEditable: WndReapplyTemplate(GetParent(window)); break;
    case kVisible: ApplyVisibility(window); break;
    case kFormSize:
    case kPageWidth:
    case kPageHeight:
    // These are attributes of the form itself, so its own marks are updated and not those of a
    // parent, as they are for an item.
    case kPageCount: FedUpdatePageMarks(window); break;
    case kInitialState: ApplyInitialState(window); break;
    case kToolBarLocation:
    case kAccessoriesEnabled:
    case kTableAccessoriesEnabled:
    case kStatusBarVisible:
    case kToolBarVisible: ApplyAccessories(window); break;
    default: return false;
  }
  return true;
}

// Whether the attribute is among those that a window is given only when it is created.
bool IsPartOfStyle(HWND window, ItemType attribute) {
  // For list and combo boxes these two are fixed at creation. For a data field kEditable is no
  // style, and neither UpdateLook nor UpdateLayout knows it, so its window stays as it is.
  if (attribute == kEditable || attribute == kSorted) {
    return TypeIsOneOf(WndGetItemType(window), kListBox, kComboBox);
  }
  return TypeIsOneOf(attribute, kAlwaysShowList, kBorder, kCustomBorder, kTypeOfDialog, kJustify,
                     kMaximizable, kMinimizable, kResizable, kSystemMenu, kVerticalScroll,
                     kCustomVerticalScroll, kHorizontalScroll, kWordWrap, kWindowStyle,
                     kWindowExStyle, kEtchedBorder, kHollow, kView, kBrowseBar, kDllName,
                     kWindowsClassName);
}

bool UpdateWindowFor(HWND window, ItemType attribute) {
  // False for a live window too, so that a change in design never alters a running one. The caller
  // then still tries the effects on the whole application.
  if (!window || WndIsLive(window)) return false;
  if (!IsPartOfStyle(window, attribute)) {
    return UpdateLook(window, attribute) || UpdateLayout(window, attribute);
  }
  Restyle(window, attribute);
  return true;
}

// Any window may show a named menu, or that of its class.
void AedRefreshItemMenus() {
  // The top-level windows may include some that belong to no item, such as dialogs, so each is
  // tested before its menu is built.
  for (HWND window : TopLevelWindows()) {
    if (WndIsItemWindow(window) && !WndIsLive(window)) WndBuildMenuBar(WndInnerWindow(window));
  }
}

bool UpdateApplicationFor(HITEM item, ItemType attribute) {
  if (attribute == kMenu || TypeIsMenu(attribute)) {
    // The item itself does not matter here: menus are rebuilt for all design windows at once.
    AedRefreshItemMenus();
  } else if (ItemGetType(ItemParent(item)) != kWindowDefaults) {
    // What remains concerns the defaults of window classes, whose items lie directly below the one
    // of type kWindowDefaults. An item with any other parent has no effect here.
    return false;
  } else if (attribute == kDefaultDisplayStyle) {
    // The default display style calls for new windows, while the other defaults are applied to the
    // existing ones.
    WndRecreateWindowsOfItem(OutCurrentSlot(), item);
  } else {
    WndApplyClassDefaults(OutCurrentSlot(), item);
  }
  return true;
}

}  // namespace

// Gives back the window to use from now on, which is the same one if it is live or has no item.
// Callers must drop the handle they passed in.
HWND AedRecreateWindow(HWND window) {
  if (!WndIsItemWindow(window) || WndIsLive(window)) return window;
  // Windows destroys owned windows together with their owner. The tab order dialog is closed, and
  // the tool dialogs are left without an owner until the windowRecreated hook gives them the new
  // window.
  if (!WndIsFormItem(window)) {  // The dialogs that it owns would be destroyed with it.
    FedCloseTabOrder();
    EdcSetToolDialogOwner({});
  }
  return WndRecreateItemWindow(window);
}

// What has no effect of its own is a change of the section or window that it belongs to.
void AedApplyItemChange(HITEM item, ItemType attribute) {
  if (attribute == kSelf) attribute = ItemGetType(item);
  // Tries the attribute, then the item's own type, then the type of its parent, and so on upwards.
  // For the text of a menu entry the first try finds nothing, but the second has a menu type and
  // rebuilds the menus. The climb ends at the first success, or at an item that has a window or is
  // a class, so a change never spreads to the form around an item.
  while (item && !UpdateWindowFor(AedWindowOfItem(item), attribute) &&
         !UpdateApplicationFor(item, attribute) && !ItemHasWindow(item) && !ItemIsClass(item)) {
    // The item moves up only once its own type has been tried. On the first pass the attribute is
    // usually another, so just the attribute changes.
    if (attribute == ItemGetType(item)) item = ItemParent(item);
    attribute = ItemGetType(item);
  }
}

}  // namespace parlotte
