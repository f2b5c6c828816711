// The query panel over a query table in design mode. A press on a button shows it pressed for as
// long as the pointer stays on it; letting go there carries the button out.

#include <algorithm>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/text.h"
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
  TextArt glyph;
};

constexpr PanelButton kInsertButtons[] = {
    {kInsertQuery, {4, 4, 26, 26}, kQueryGlyph},
    {kInsertTable, {30, 4, 52, 26}, kTableGlyph},
};
constexpr PanelButton kOpenButtons[] = {
    {kQuery, {4, 4, 26, 26}, kQueryGlyph},
    {kTable, {4, 4, 26, 26}, kTableGlyph},
};

// The panel's backgrounds: room for the two buttons that insert an object, or for the one that
// opens it.
constexpr SIZE kEmptyPanel{56, 30};
constexpr SIZE kFilledPanel{30, 30};

// Both edges of a face are a light and a dark line; the dark one is two pixels wide.
constexpr int kEdgesWidth = 3;
constexpr char kFaceGrey = '-';

// A grey face lit from the top left, in text art, with a glyph from its top left corner. Pressed,
// the light falls the other way and the glyph moves one pixel down and to the right.
std::string Face(SIZE size, TextArt glyph, bool isPressed) {
  const auto width = static_cast<size_t>(size.cx);
  const auto height = static_cast<size_t>(size.cy);
  const char lit = isPressed ? '#' : 'W';
  const char shade = isPressed ? 'W' : '#';
  const std::string darkLine = lit + std::string(width - 2, '+') + shade + '\n';
  std::vector<std::string_view> glyphRows;
  for (std::string_view line : SplitLines(glyph.rows)) {
    if (!Trim(line).empty()) glyphRows.push_back(Trim(line));
  }
  std::string art = std::string(width - 1, lit) + shade + '\n';
  if (isPressed) art += darkLine;
  for (size_t line = 0; line + kEdgesWidth < height; ++line) {
    std::string row(line < glyphRows.size() ? glyphRows[line] : std::string_view());
    row.resize(width - kEdgesWidth, kFaceGrey);
    art += isPressed ? lit + std::string("+") + row + shade : lit + row + '+' + shade;
    art += '\n';
  }
  if (!isPressed) art += darkLine;
  return art + lit + std::string(width - 1, shade) + '\n';
}

Image FaceImage(SIZE size, TextArt glyph, bool isPressed) {
  return ParseTextArt(TextArt{Face(size, glyph, isPressed)});
}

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
  DrawImage(dc, POINT{0, 0}, FaceImage(HasObject(table) ? kFilledPanel : kEmptyPanel, {}, false));
  for (const PanelButton& each : ButtonsOf(table)) {
    const bool isPressed =
        Press().panel == panel && Press().button == each.button && Press().inside;
    DrawImage(dc, POINT{each.rect.left, each.rect.top},
              FaceImage(each.rect.size(), each.glyph, isPressed));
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
  const SIZE size = hasObject ? kFilledPanel : kEmptyPanel;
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
