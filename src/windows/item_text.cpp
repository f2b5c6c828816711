#include "windows/item_text.h"

#include "platform/user/user.h"
#include "windows/columns.h"
#include "windows/identity.h"
#include "windows/window_data.h"

namespace parlotte {
namespace {

// The compiler numbers the children of tool bars apart from those of the windows themselves.
constexpr uint16_t kFirstOwnToolId = 0x4001;
constexpr uint16_t kLastOwnToolId = 0x5FFF;
constexpr uint16_t kFirstFrameToolId = 0x6001;

bool IsCutToLength(const WindowData& data) {
  const bool isString = data.field.dataType == FieldDataType::kString ||
                        data.field.dataType == FieldDataType::kLongString;
  return data.type == ItemType::kComboBox || isString;
}

}  // namespace

std::optional<ItemRef> WndSplitItemRef(HWND window) {
  if (!IsWindow(window)) return std::nullopt;
  if (WndIsTopLevelType(WndGetItemType(window))) return ItemRef{window};
  return ItemRef{WndGetParentWindow(window), GetDlgCtrlID(window)};
}

HWND WndGetItemWindow(ItemRef item) {
  if (item.id == 0) return item.container;
  const bool onToolBar = (item.id >= kFirstOwnToolId && item.id <= kLastOwnToolId) ||
                         (item.id >= kFirstFrameToolId && item.id < kClientId);
  const HWND toolBar = onToolBar ? WndGetToolBar(item.container) : HWND{};
  return GetDlgItem(toolBar ? toolBar : item.container, item.id);
}

std::string WndGetItemText(HWND window) {
  return WndIsColumn(window) ? ColumnText(window) : GetWindowText(WndOuterWindow(window));
}

bool WndSetItemText(HWND window, std::string_view text) {
  if (!IsWindow(window)) return false;
  const int limit = WndGetMaxDataLength(window);
  if (IsCutToLength(WndData(window)) && limit > 0) text = text.substr(0, limit);
  if (WndIsColumn(window)) return SetColumnText(window, text);

  SetWindowText(WndOuterWindow(window), text);
  if (WndIsEditClass(window)) UpdateWindow(window);  // It may be a running count.
  return true;
}

}  // namespace parlotte
