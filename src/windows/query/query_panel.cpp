// The query panel over a query table in design mode. A press on a button shows it pressed for as
// long as the pointer stays on it; letting go there carries the button out.

#include <algorithm>
#include <span>

#include "outline/item_data.h"
#include "outline/predicates.h"
#include "outline/query_definition.h"
#include "platform/gdi/image.h"
#include "platform/user/input.h"
#include "platform/user/painting.h"
#include "platform/user/placement.h"
#include "platform/user/user.h"
#include "platform/user/window_class.h"
#include "resources/query_panel_art.h"
#include "table/table.h"
#include "windows/identity.h"
#include "windows/layer_state.h"
#include "windows/query/query_objects.h"
#include "windows/window_data.h"

namespace parlotte {
namespace {

using enum QueryButton;

struct PanelButton {
  QueryButton button;
  RECT rect;
  const TextArt* normal;
  const TextArt* pressed;
};

constexpr PanelButton kInsertButtons[] = {
    {kInsertQuery, {4, 4, 26, 26}, &kQueryButton, &kQueryButtonPressed},
    {kInsertTable, {30, 4, 52, 26}, &kTableButton, &kTableButtonPressed},
};
constexpr PanelButton kOpenButtons[] = {
    {kQuery, {4, 4, 26, 26}, &kQueryButton, &kQueryButtonPressed},
    {kTable, {4, 4, 26, 26}, &kTableButton, &kTableButtonPressed},
};

// Zeroes but for its kind: the definition that a table has until its object's query arrives.
constexpr size_t kBlankDefinitionSize = 161;
constexpr size_t kDefinitionFlags = 118;
constexpr uint8_t kQueryFlag = 0x01;

HWND TableOf(HWND panel) { return GetParent(panel); }

bool HasObject(HWND table) { return WndGetOleObject(table) != ObjHandle::kNone; }

bool IsQueryObject(HWND table) {
  try {
    const std::optional<QueryDefinition> definition = QryReadDefinition(WndGetItem(table));
    return definition && definition->isQuery();
  } catch (const DamagedData&) {
    return false;
  }
}

std::span<const PanelButton> ButtonsOf(HWND table) {
  if (!HasObject(table)) return kInsertButtons;
  return std::span(&kOpenButtons[IsQueryObject(table) ? 0 : 1], 1);
}

const PanelButton* ButtonAt(HWND panel, POINT point) {
  for (const PanelButton& each : ButtonsOf(TableOf(panel))) {
    if (each.rect.Contains(point)) return &each;
  }
  return nullptr;
}

QueryPanelPress& Press() { return Layer().queryPanelPress; }

LResult Paint(HWND panel) {
  const PaintDC dc(panel);
  const HWND table = TableOf(panel);
  DrawImage(dc, POINT{0, 0}, ParseTextArt(HasObject(table) ? kQueryPanelFilled : kQueryPanelEmpty));
  for (const PanelButton& each : ButtonsOf(table)) {
    const bool isPressed =
        Press().panel == panel && Press().button == each.button && Press().inside;
    DrawImage(dc, POINT{each.rect.left, each.rect.top},
              ParseTextArt(isPressed ? *each.pressed : *each.normal));
  }
  return 0;
}

LResult ButtonDown(HWND panel, POINT point) {
  const PanelButton* button = ButtonAt(panel, point);
  if (!button) return 0;
  SetCapture(panel);
  Press() = {panel, button->button, true};
  InvalidateRect(panel, button->rect, false);
  return 0;
}

LResult MouseMove(HWND panel, POINT point) {
  if (Press().panel != panel) return 0;
  const PanelButton* button = ButtonAt(panel, point);
  const bool inside = button && button->button == Press().button;
  if (inside == Press().inside) return 0;
  Press().inside = inside;
  InvalidateRect(panel, std::nullopt, false);
  return 0;
}

void WriteBlankDefinition(HITEM item, QueryButton button) {
  if (ItemHasData(item, DataCode::kQueryDef)) return;
  ByteVector blank(kBlankDefinitionSize);
  if (button == kQuery || button == kInsertQuery) blank[kDefinitionFlags] = kQueryFlag;
  ItemWriteData(item, DataCode::kQueryDef, blank);
}

LResult ButtonUp(HWND panel) {
  if (Press().panel != panel) return 0;
  const QueryPanelPress press = std::exchange(Press(), {});
  ReleaseCapture();
  InvalidateRect(panel, std::nullopt, false);
  if (!press.inside) return 0;
  WriteBlankDefinition(WndGetItem(TableOf(panel)), press.button);
  QryActivateObject(panel, press.button);
  return 0;
}

}  // namespace

LResult QryPanelWndProc(HWND panel, Message message, WParam wParam, LParam lParam) {
  switch (message) {
    case WM_PAINT: return Paint(panel);
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK: return ButtonDown(panel, lParam.point());
    case WM_MOUSEMOVE: return MouseMove(panel, lParam.point());
    case WM_LBUTTONUP: return ButtonUp(panel);
    case WM_DESTROY:
      if (Press().panel == panel) Press() = {};
      return 0;
    default: return DefWindowProc(panel, message, wParam, lParam);
  }
}

bool QryRegisterPanelClass() {
  return RegisterClass({.name = std::string(kQueryPanelClass),
                        .procedure = QryPanelWndProc,
                        .style = CS_HREDRAW | CS_VREDRAW | CS_DBLCLKS,
                        .background = GetSysColorBrush(COLOR_WINDOW),
                        .cursor = LoadCursor(IDC_ARROW)});
}

// In the corner below the header with an object, else in the middle; never over the header.
void WndRefreshQueryPanel(HWND table) {
  if (!WndIsTableClass(table) || WndIsLive(table) || !ItemIsQueryTable(WndGetItem(table))) return;
  HWND panel = GetDlgItem(table, kQueryPanelId);
  if (!panel) {
    panel = CreateWindow({.className = kQueryPanelClass,
                          .style = WS_CHILD | WS_CLIPSIBLINGS | WS_VISIBLE,
                          .parent = table,
                          .id = kQueryPanelId});
  }
  if (!panel) return;
  const bool hasObject = HasObject(table);
  const SIZE size = ParseTextArt(hasObject ? kQueryPanelFilled : kQueryPanelEmpty).size;
  TableMetrics metrics;
  SendMessage(table, TBM_QueryMetrics, 0, &metrics);
  const RECT client = GetClientRect(table);
  const RECT area{client.left + SendMessage(table, TBM_QueryRowHeaderWidth).number(),
                  client.top + metrics.headerHeight, client.right, client.bottom};
  POINT at{area.right - size.cx, area.bottom - size.cy};
  if (!hasObject) {
    at = {area.left + (area.right - area.left - size.cx) / 2,
          area.top + (area.bottom - area.top - size.cy) / 2};
  }
  MoveWindow(panel, at.x, std::max(at.y, area.top), size.cx, size.cy, true);
  InvalidateRect(panel);
}

}  // namespace parlotte
