#include "windows/create/creation.h"

#include "base/scope.h"
#include "platform/controls/controls.h"
#include "platform/user/mdi.h"
#include "platform/user/user.h"
#include "resources/string_id.h"
#include "services/message_box.h"
#include "windows/create/appliers.h"
#include "windows/create/control_libraries.h"
#include "windows/create/item_link.h"
#include "windows/create/placement.h"
#include "windows/create/setup.h"
#include "windows/create/table_setup.h"
#include "windows/destruction.h"
#include "windows/form/extent.h"
#include "windows/form/scrolling.h"
#include "windows/frames.h"
#include "windows/geometry.h"
#include "windows/identity.h"
#include "windows/layer_state.h"
#include "windows/menus/menus.h"
#include "windows/messaging.h"
#include "windows/status_bar.h"
#include "windows/type_defaults.h"
#include "windows/vbx/property_text.h"
#include "windows/vbx/vbx_host.h"

namespace parlotte {
namespace {

// Design windows are numbered below the ids that have a meaning.
constexpr uint16_t kFirstDesignId = 0x0010;
constexpr uint16_t kLastDesignId = 0x3FFF;

// What the window inside an accessory frame keeps of the style that the frame takes over.
constexpr uint32_t kInnerStyles = WS_CLIPCHILDREN | WS_HSCROLL | WS_VSCROLL;

uint16_t NextDesignId() {
  uint16_t& last = Layer().lastDesignId;
  last = last < kFirstDesignId || last >= kLastDesignId ? kFirstDesignId : last + 1;
  return last;
}

bool CanGoWithoutWindow(ItemType type) {
  return type == ItemType::kBackgroundText || type == ItemType::kFrame || type == ItemType::kLine;
}

// The system gives every overlapped window one.
void RemoveCaption(HWND window) {
  const uint32_t style = GetWindowStyle(window);
  if (!(style & WS_DLGFRAME)) return;
  SetWindowStyle(window, style & ~WS_DLGFRAME);
  SetWindowPos(window, {}, 0, 0, 0, 0,
               SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// Makes one window of an item class. An MDI child's parent is the MDI client.
HWND MakeWindow(const ItemCreateRecord& record, CREATESTRUCT create) {
  const bool threeD = WndTestFormFlag(create.parent, FormFlag::k3dLook);
  const bool isTable =
      record.type == ItemType::kTableWindow || record.type == ItemType::kChildTable;
  std::optional<TableCreateParams> table;
  if (isTable) table = WndBuildTableCreateBlock({record.slot, record.item}, record.mode);
  if (create.className.empty()) create.className = WndGetClassNameByType(record.type, threeD);
  create.param = table ? LParam(&*table) : LParam(&record);

  HWND window{};
  if (WndIsMdiClientClass(create.parent) && (create.style & WS_CHILD)) {
    MDICREATESTRUCT mdi{.className = create.className,
                        .style = (create.style & ~WS_MAXIMIZE) | (table ? TBS_MDICHILD : 0),
                        .x = create.x,
                        .y = create.y,
                        .cx = create.cx,
                        .cy = create.cy,
                        .lParam = create.param};
    window = HWND{SendMessage(create.parent, WM_MDICREATE, 0, &mdi).low()};
  } else {
    window = CreateWindow(create);
  }

  if (!(create.style & WS_DLGFRAME)) RemoveCaption(window);
  if (!window) {
    const bool parentClosed = create.parent && !IsWindow(create.parent);
    if (!parentClosed) ErrorBox(StringId::kNoResourcesForWindow);
  } else if (table && !WndConnectTable(window, record)) {
    WndDestroyItemWindow(std::exchange(window, HWND{}));
  }
  return window;
}

CREATESTRUCT Describe(const WndCreateParams& params, const RECT& rect, HWND parent, uint16_t id) {
  return {.style = params.style,
          .exStyle = params.exStyle,
          .x = rect.left,
          .y = rect.top,
          .cx = rect.width(),
          .cy = rect.height(),
          .parent = parent,
          .id = id};
}

// The superclass of the library class that a custom control names; empty for the placeholder,
// which stands in when the library does not load or has no such class.
std::string CustomControlClass(const ItemAttributes& item) {
  const std::string library = item.Text(ItemType::kDllName);
  if (library.empty()) return {};
  const ModuleLoad load = WndLoadControlLibrary(item.slot(), library);
  const std::string className = item.Text(ItemType::kWindowsClassName);
  if (load.error != LoadError::kNone ||
      !WndRegisterCustomClass(item.slot(), load.module, className)) {
    return {};
  }
  return WndCustomClassName(item.slot(), className);
}

// A VBX item's window is the host of its control, which its saved properties are applied to.
void HostVbxControl(const ItemAttributes& item, HWND host) {
  constexpr uint16_t kControlId = 1;
  const std::string library = item.Text(ItemType::kDllName);
  if (!WndIsVbxFileName(library)) return;
  const ModuleLoad load = WndLoadControlLibrary(item.slot(), library);
  const std::string className = item.Text(ItemType::kWindowsClassName);
  const std::string caption = item.Text(ItemType::kTitle);
  const ByteVector text = WndReadVbxPropertyText(item.item());
  WndCreateVbxControl(load.module, {.fileName = library,
                                    .className = className,
                                    .caption = caption,
                                    .host = host,
                                    .id = kControlId,
                                    .propertyText = text});
}

ItemCreateRecord RecordFor(const ItemAttributes& item, WindowMode mode) {
  return {.type = item.windowType(),
          .mode = mode,
          .selected = mode == WindowMode::kDesign && item.IsMarked(),
          .hollow = item.type() == ItemType::kCustomControl && item.IsYes(ItemType::kHollow),
          .slot = item.slot(),
          .item = item.item()};
}

// Builds the children of one form, dialog box or tool bar, in outline order.
class ChildBuilder {
 public:
  ChildBuilder(HWND form, WindowMode mode)
      : form_(form),
        mode_(mode),
        windowless_(mode == WindowMode::kRun && !WndHooks().runtime.staticsAsWindows()) {}

  // Nothing after a failure; null for an item that gets no window.
  std::optional<HWND> Add(const ItemAttributes& item) {
    const bool startsGroup =
        !std::exchange(inRadioRun_, WndIsRadioGroupMember(item.slot(), item.item()));
    if (WndGetClassNameByType(item.windowType()).empty()) return HWND{};

    WndCreateParams params = ParamsFor(item);
    if (inRadioRun_) {
      params.style = startsGroup ? params.style | WS_GROUP | WS_TABSTOP : params.style & ~WS_GROUP;
    }
    if (windowless_ && CanGoWithoutWindow(item.type())) {
      AddWindowless(item, params);
      return HWND{};
    }
    const HWND child = AddWindow(item, params);
    return child ? std::optional(child) : std::nullopt;
  }

 private:
  WndCreateParams ParamsFor(const ItemAttributes& item) const {
    const SIZE cell = WndCellForItem(item, form_);
    WndCreateParams params = WndGetCreateParams(item.slot(), item.item(), false, cell);
    if (mode_ == WindowMode::kDesign) {
      params.exStyle &= ~WS_EX_TRANSPARENT;
    } else if (item.type() == ItemType::kBackgroundText &&
               !(params.style & (SS_CENTER | SS_RIGHT)) && 2 * params.rect.height() < 3 * cell.cy) {
      params.style |= SS_LEFTNOWORDWRAP;  // There is no room for a second line.
    }
    return params;
  }

  void AddWindowless(const ItemAttributes& item, const WndCreateParams& params) {
    WindowlessItem made = WndMakeWindowlessItem(item, params, form_);
    made.anchor = lastShape_;
    WndAddWindowlessItem(form_, std::move(made));
  }

  HWND AddWindow(const ItemAttributes& item, const WndCreateParams& params) {
    const RECT rect = params.rect.Moved(-WndGetScrollOffset(form_));
    const uint16_t id = mode_ == WindowMode::kRun ? item.ControlId() : NextDesignId();
    CREATESTRUCT create = Describe(params, rect.Normalized(), form_, id);
    const std::string customClass =
        item.type() == ItemType::kCustomControl ? CustomControlClass(item) : std::string();
    create.className = customClass;
    const HWND child = MakeWindow(RecordFor(item, mode_), create);
    if (!child) return {};

    WndSetUpItemWindow(child, rect);
    if (!customClass.empty()) HostVbxControl(item, child);
    if (!IsWindow(child)) return {};
    if (mode_ == WindowMode::kDesign) {
      SetWindowPos(child, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    }
    if (item.IsYes(ItemType::kVisible)) ShowWindow(child, SW_SHOWNA);
    NoteWindow(child);
    return child;
  }

  void NoteWindow(HWND child) {
    if (WndIsShapeItem(child) && !WndIsTransparent(child)) lastShape_ = child;
    for (WindowlessItem& item : WndWindowlessItems(form_)) {
      if (item.isText() && !item.labelled) item.labelled = child;
    }
  }

  HWND form_;
  WindowMode mode_;
  bool windowless_;
  bool inRadioRun_ = false;
  HWND lastShape_{};
};

bool CreateChildren(HWND form) {
  ChildBuilder builder(form, WndData(form).mode);
  for (const ItemAttributes& item : ItemAttributes::Of(form).Contents()) {
    if (!IsWindow(form) || !builder.Add(item)) return false;
  }
  WndRestackChildren(form);
  WndUpdateFormExtent(form);
  return true;
}

// One more child for a form that is complete.
HWND CreateLoneChild(const ItemAttributes& item, HWND form, WindowMode mode) {
  if (!WndIsFormClass(form)) return {};
  const HWND child = ChildBuilder(form, mode).Add(item).value_or(HWND{});
  if (!child) return {};
  WndRestackChild(child);
  if (mode == WindowMode::kDesign) WndHooks().design.applySampleText(child);
  WndRepaintArea(child);
  return child;
}

bool CreateToolBar(HWND frame, const ItemAttributes& item, WindowMode mode) {
  const WndCreateParams params = WndGetCreateParams(item.slot(), item.item(), false, {});
  const HWND toolBar = MakeWindow(RecordFor(item, mode), Describe(params, {}, frame, kToolBarId));
  if (!toolBar) return false;
  WndSetUpItemWindow(toolBar, {});
  return CreateChildren(toolBar);
}

// Builds a form, table window, dialog box or MDI window, with its frame and its contents.
class TopLevelBuilder {
 public:
  TopLevelBuilder(const ItemAttributes& item, HWND parent, WindowMode mode,
                  const CreateOptions& options)
      : item_(item),
        type_(item.windowType()),
        parent_(parent),
        mode_(mode),
        options_(options),
        mdiChild_(WndGetItemType(parent) == ItemType::kMdiWindow &&
                  (type_ == ItemType::kFormWindow || type_ == ItemType::kTableWindow)),
        params_(WndGetCreateParams(item.slot(), item.item(), mdiChild_,
                                   WndCellForItem(item, parent))) {}

  HWND Build() {
    const HWND focusBefore = GetFocus();
    if (!MakeWindows() || !Furnish()) {
      WndDestroyItemWindow(outer_);
      return {};
    }
    if (isLive()) Announce();
    if (WndData(window_).dialog.endValue) return window_;
    if (IsWindow(window_)) Present(focusBefore);
    if (IsWindow(window_)) Complete();
    return IsWindow(window_) ? window_ : HWND{};
  }

 private:
  bool isLive() const { return mode_ == WindowMode::kRun; }
  bool isMdiWindow() const { return type_ == ItemType::kMdiWindow; }

  bool MakeWindows() {
    const ItemCreateRecord record = RecordFor(item_, mode_);
    const HWND parent = mdiChild_ ? WndGetClientChild(parent_) : WndOuterWindow(parent_);
    const RECT rect = WndPlaceTopLevel(item_, params_, parent_, mode_, options_.cascade);
    CREATESTRUCT create = Describe(params_, rect, parent, 0);
    if (isMdiWindow()) create.style &= ~WS_MINIMIZE;  // Its children need room while they are made.
    if (isMdiWindow() || !WndHasAccessories(item_.slot(), item_.item())) {
      window_ = outer_ = MakeWindow(record, create);
      return window_;
    }

    create.style = (create.style & ~(WS_HSCROLL | WS_VSCROLL)) | WS_CLIPCHILDREN;
    outer_ = MakeWindow({ItemType::kAccessoryFrame, mode_, false, false, record.slot, record.item},
                        create);
    if (!outer_) return false;
    const WndCreateParams inner{.style = WS_CHILD | WS_CLIPSIBLINGS | WS_BORDER |
                                         (params_.style & kInnerStyles)};
    window_ = MakeWindow(record, Describe(inner, GetClientRect(outer_), outer_, kClientId));
    return window_;
  }

  bool Furnish() {
    if (!IsWindow(window_)) return false;
    WindowData& data = *WndFindData(window_);
    if (options_.storeParameters) options_.storeParameters(data.instanceVars);
    if (type_ == ItemType::kDialogBox && WndIsMdiChild(WndOuterWindow(parent_))) {
      data.dialog.mdiOwner = WndOuterWindow(parent_);
    }
    WndSetUpItemWindow(window_, {});
    if (!IsWindow(window_)) return false;
    if (!WndIsChildStyle(outer_) && !WndBuildMenuBar(window_)) {
      return ErrorBox(StringId::kNoMemoryForWindowMenu);
    }
    if (WndIsFrameWindow(outer_) && !CreateAccessories()) return false;
    if (isMdiWindow()) return CreateMdiChildren();
    return !WndIsFormClass(window_) || CreateChildren(window_);
  }

  // In design mode the bars exist even while they are switched off, ready to be shown.
  bool CreateAccessories() const {
    if (!isLive() || WndHasAccessories(item_.slot(), item_.item())) {
      const ItemAttributes toolBar = item_.Child(ItemType::kToolBar);
      if (toolBar && !CreateToolBar(outer_, toolBar, mode_)) return false;
      if (!mdiChild_ && !WndCreateStatusBar(outer_))
        return ErrorBox(StringId::kNoResourcesForWindow);
    }
    // Each bar's edge lies over the border of what is beside it, whose colour would hide its etched
    // line: the tool bar's over the client's, the status bar's over both.
    for (HWND bar : {WndGetToolBar(outer_), GetDlgItem(outer_, kStatusBarId)}) {
      if (bar) SetWindowPos(bar, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    }
    WndShowAccessories(outer_);
    return true;
  }

  bool CreateMdiChildren() const {
    SendIfLive(VEM_Create);
    const ItemType wanted =
        isLive() ? ItemType::kAutomaticallyCreated : ItemType::kVisibleAtDesignTime;
    for (const ItemAttributes& child : item_.Contents()) {
      if (!IsWindow(window_)) return false;
      if (child.IsYes(wanted)) WndCreateItemWindow(child.slot(), child.item(), window_, mode_);
    }
    return IsWindow(window_);
  }

  void SendIfLive(Message message) const {
    if (isLive()) WndSendAppMessage(window_, message);
  }

  void Announce() const {
    if (!mdiChild_) WndCountAppWindow(window_);
    if (!isMdiWindow()) WndSendAppMessageTree(window_, VEM_Create);
    WndSendToFrameChildren(window_, VEM_Create);
  }

  void Present(HWND focusBefore) const {
    if (isLive() && !WndIsChildStyle(outer_)) WndDrawMenuBar(window_);
    if (WndIsFrameWindow(outer_)) WndLayoutAccessories(outer_);
    WndSetFormScrollRanges(window_);
    if (outer_ != window_) ShowWindow(window_, SW_SHOWNA);
    if (WndData(window_).stayHidden) return;

    WndShowNewWindow(outer_, params_.style, isLive() || options_.activate);
    const HWND focus = GetFocus();
    const bool focusUnclaimed = focus == focusBefore || focus == window_ || focus == outer_;
    if (isLive() && WndIsFormClass(window_) && focusUnclaimed && !IsIconic(outer_)) {
      if (const HWND first = WndFirstTabStopChild(window_))
        SendMessage(window_, WM_NEXTDLGCTL, first, true);
    }
    if (WndIsActiveMdiChild(outer_)) WndBuildMenuBar(parent_);
  }

  // A modal dialog box is complete only when its loop has shut the other windows out.
  void Complete() const {
    if (!isLive()) WndHooks().design.applySampleText(window_);
    UpdateWindow(outer_);
    const bool modal = type_ == ItemType::kDialogBox &&
                       WndGetDialogKind(item_.slot(), item_.item()) != DialogKind::kModeless;
    if (!modal && IsWindow(window_)) SendIfLive(VEM_CreateComplete);
  }

  const ItemAttributes item_;
  const ItemType type_;
  const HWND parent_;
  const WindowMode mode_;
  const CreateOptions& options_;
  const bool mdiChild_;
  const WndCreateParams params_;
  HWND window_{};
  HWND outer_{};  // Its accessory frame, or the window itself.
};

// What a window's replacement has to be given as its parent.
HWND CreationParentOf(HWND window) {
  const HWND outer = WndOuterWindow(window);
  if (WndIsMdiChild(outer)) return WndGetOuterFrame(outer);
  return WndIsChildStyle(outer) ? GetParent(outer) : GetWindow(outer, GW_OWNER);
}

}  // namespace

HWND WndCreateItemWindow(OutlineSlot slot, HITEM handle, HWND parent, WindowMode mode,
                         const CreateOptions& options) {
  const ItemAttributes item(slot == OutlineSlot{} ? WndGetOutlineSlot(parent) : slot, handle);
  if (!item) return {};

  const ScopedValue applying(Layer().applyingAttributes, mode == WindowMode::kDesign);
  if (WndIsTopLevelType(item.type())) return TopLevelBuilder(item, parent, mode, options).Build();
  return CreateLoneChild(item, parent, mode);
}

bool WndHasAccessories(OutlineSlot slot, HITEM handle) {
  const ItemAttributes item(slot, handle);
  return item.IsYes(item.Has(ItemType::kTableAccessoriesEnabled)
                        ? ItemType::kTableAccessoriesEnabled
                        : ItemType::kAccessoriesEnabled);
}

HWND WndRecreateItemWindow(HWND window) {
  window = WndGetItemType(window) == ItemType::kToolBar ? WndGetToolBarForm(window)
                                                        : WndInnerWindow(window);
  const ItemAttributes item = ItemAttributes::Of(window);
  if (!item) return {};
  const HWND outer = WndOuterWindow(window);
  const HWND parent = CreationParentOf(window);
  const bool activate = outer == GetActiveWindow() || WndIsActiveMdiChild(outer) ||
                        (WndIsTopLevel(outer) && WndIsOwnedTopLevel(outer));

  if (WndIsChildOfForm(window)) WndRepaintArea(window);
  WndDestroyItemWindow(window);
  const HWND replacement = WndCreateItemWindow(item.slot(), item.item(), parent,
                                               WindowMode::kDesign, {.activate = activate});
  WndHooks().design.windowRecreated(window, replacement);
  return replacement;
}

}  // namespace parlotte
