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

// A live child is found through its container, of which there may be many instances.
bool IsKnownToItem(HWND window) {
  return !WndIsLive(window) || WndIsContainer(window) || WndIsColumn(window);
}

bool CountsInstances(HWND window) { return WndIsLive(window) && WndIsContainer(window); }

bool OwnsVariables(const WindowData& data) {
  return data.isLive() && WndIsTopLevelType(data.type) && data.type != ItemType::kAccessoryFrame;
}

void TellItem(HWND window) {
  WindowData& data = *WndFindData(window);
  if (!IsKnownToItem(window) || std::exchange(data.linked, true)) return;
  const OutlineScope outline(data.slot);
  int others = 0;
  if (CountsInstances(window)) {
    others = ItemGetInstanceCount(data.item);
    ItemSetInstanceCount(data.item, others + 1);
  }
  ItemSetHwnd(data.item, others == 0 ? window : HWND{});
}

void ForgetWindow(HWND window, const WindowData& data) {
  const OutlineScope outline(data.slot);
  if (CountsInstances(window)) {
    ItemSetInstanceCount(data.item, std::max(ItemGetInstanceCount(data.item) - 1, 0));
  }
  if (ItemGetHwnd(data.item) == window) ItemSetHwnd(data.item, {});
}

bool GiveVariables(HWND window) {
  WindowData& data = *WndFindData(window);
  if (data.type == ItemType::kChildTable)
    data.instanceVars = WndGetInstanceVars(WndGetParentWindow(window));
  if (!OwnsVariables(data) || data.instanceVars) return true;

  const std::optional<FarPtr> block = WndHooks().runtime.createInstanceVars(data.item);
  if (!block) return ErrorBox(StringId::kNoMemoryForWindowVariables);
  data.instanceVars = *block;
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
  if (!GiveVariables(window)) return false;
  TellItem(window);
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

void WndUnlinkItem(HWND window) {
  WindowData* data = WndFindData(window);
  if (!data) return;
  if (std::exchange(data->counted, false)) --Layer().appWindowCount;
  if (std::exchange(data->linked, false) && OutIsLoaded(data->slot)) ForgetWindow(window, *data);
  const FarPtr variables = std::exchange(data->instanceVars, {});
  if (variables && OwnsVariables(*data)) WndHooks().runtime.releaseInstanceVars(variables);
  if (!data->isLive()) WndHooks().design.windowDestroyed(window);
}

}  // namespace parlotte
