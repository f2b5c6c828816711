#include "windows/create/item_link.h"

#include <algorithm>
#include <utility>

#include "outline/item_data.h"
#include "outline/outlines.h"
#include "outline/type_groups.h"
#include "platform/user/mdi.h"
#include "platform/user/user.h"
#include "resources/string_id.h"
#include "services/message_box.h"
#include "windows/formats/field_format.h"
#include "windows/identity.h"
#include "windows/item_attributes.h"
#include "windows/layer_state.h"
#include "windows/messaging.h"
#include "windows/window_data.h"

namespace parlotte {
namespace {

const ItemCreateRecord* CreateRecordOf(const MSG& message) {
  const auto* create = message.lParam.Get<const CREATESTRUCT>();
  if (!create) return nullptr;
  const auto* mdi = create->param.Get<const MDICREATESTRUCT>();
  return (mdi ? mdi->lParam : create->param).Get<const ItemCreateRecord>();
}

// What a window holds outside itself. A halt may cost a window its last messages, so the attachment
// lets go by itself if it has not been told to.
class ItemLink {
 public:
  explicit ItemLink(HWND window) : window_(window), item_(ItemAttributes::Of(window)) {}
  ~ItemLink() { Release(); }
  ItemLink(const ItemLink&) = delete;
  ItemLink& operator=(const ItemLink&) = delete;

  // Of several live instances of a container, the item knows none.
  void TellItem() {
    const OutlineScope outline(item_.slot());
    isInstance_ = WndIsLive(window_) && WndIsContainer(window_);
    const int others = isInstance_ ? ItemGetInstanceCount(item_.item()) : 0;
    if (isInstance_) ItemSetInstanceCount(item_.item(), others + 1);
    ItemSetHwnd(item_.item(), others == 0 ? window_ : HWND{});
  }

  void Rebind(HITEM item) { item_ = {item_.slot(), item}; }
  void Own(FarPtr variables) { variables_ = variables; }

  void Count() {
    if (!std::exchange(counted_, true)) ++Layer().appWindowCount;
  }

  void Release() {
    if (std::exchange(counted_, false)) --Layer().appWindowCount;
    if (const ItemAttributes item = std::exchange(item_, {})) LeaveItem(item);
    if (const FarPtr block = std::exchange(variables_, {}))
      WndHooks().runtime.releaseInstanceVars(block);
  }

 private:
  void LeaveItem(const ItemAttributes& link) const {
    const OutlineScope outline(link.slot());
    const HITEM item = link.item();
    if (isInstance_) ItemSetInstanceCount(item, std::max(ItemGetInstanceCount(item) - 1, 0));
    if (ItemGetHwnd(item) == window_) ItemSetHwnd(item, {});
  }

  HWND window_;
  ItemAttributes item_;
  bool isInstance_ = false;
  bool counted_ = false;
  FarPtr variables_{};
};

// A live child is found through its container, of which there may be many instances.
bool IsKnownToItem(HWND window) {
  return !WndIsLive(window) || WndIsContainer(window) || WndIsColumn(window);
}

bool GiveVariables(HWND window, ItemLink& link) {
  WindowData& data = *WndFindData(window);
  if (data.type == ItemType::kChildTable)
    data.instanceVars = WndGetInstanceVars(WndGetParentWindow(window));
  if (!data.isLive() || !WndIsTopLevelType(data.type)) return true;

  const OutlineScope outline(data.slot);
  const std::optional<FarPtr> block = WndHooks().runtime.createInstanceVars(data.item);
  if (!block) return ErrorBox(StringId::kNoMemoryForWindowVariables);
  data.instanceVars = *block;
  link.Own(*block);
  return true;
}

void ReadDataSettings(HWND window) {
  const ItemAttributes item = ItemAttributes::Of(window);
  WindowData& data = *WndFindData(window);
  data.messageActions = item.FirstAction();
  if (!TypeIsDataField(data.type)) return;

  const ItemType typeAttribute =
      item.Has(ItemType::kStringType) ? ItemType::kStringType : ItemType::kDataType;
  data.field.dataType = FieldDataType{item.Choice(typeAttribute)};
  data.field.editable = item.IsYes(ItemType::kEditable);
  data.field.maxLength = item.Number(ItemType::kMaximumDataLength);
  if (data.isLive()) FmtInitFieldWindow(window);
}

// A child table has had the message with the rest of its form, if that is going too.
bool HearsOfItsEnd(HWND window) {
  if (!WndIsContainer(window) || WndGetItemType(window) == ItemType::kToolBar) return false;
  return WndGetItemType(window) != ItemType::kChildTable ||
         !WndData(WndGetParentWindow(window)).tornDown;
}

}  // namespace

bool WndAdoptNewWindow(const MSG& message) {
  if (WndIsItemWindow(message.hwnd)) return true;
  const ItemCreateRecord* record = CreateRecordOf(message);
  return record && WndInitItemData(message.hwnd, *record) && WndSetupRuntimeData(message.hwnd);
}

bool WndSetupRuntimeData(HWND window) {
  if (!WndHasItem(window) || WndGetItemType(window) == ItemType::kAccessoryFrame) return true;
  if (IsKnownToItem(window)) {
    ItemLink& link = *AttachToWindow<ItemLink>(window, window);
    if (!GiveVariables(window, link)) return false;
    link.TellItem();
  }
  ReadDataSettings(window);
  return true;
}

void WndTeardownRuntimeData(HWND window) {
  window = WndInnerWindow(window);
  WindowData* data = WndFindData(window);
  if (!data || std::exchange(data->tornDown, true)) return;
  if (!data->isLive() || !HearsOfItsEnd(window)) return;

  if (data->type == ItemType::kMdiWindow) {
    WndSendAppMessage(window, VEM_Destroy);  // Its children speak for themselves.
  } else {
    WndSendAppMessageTree(window, VEM_Destroy);
  }
  WndSendToFrameChildren(window, VEM_Destroy);
}

void WndCountAppWindow(HWND window) {
  if (ItemLink* link = WindowAttachment<ItemLink>(window)) link->Count();
}

bool WndRebindWindow(HWND window, HITEM item) {
  if (!WndIsItemWindow(window)) return false;
  WndFindData(window)->item = item;
  WndFindData(WndOuterWindow(window))->item = item;
  if (ItemLink* link = WindowAttachment<ItemLink>(window)) link->Rebind(item);
  return true;
}

void WndUnlinkItem(HWND window) {
  WindowData* data = WndFindData(window);
  if (!data) return;
  data->instanceVars = {};
  if (ItemLink* link = WindowAttachment<ItemLink>(window)) link->Release();
}

}  // namespace parlotte
