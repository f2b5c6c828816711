#include "windows/create/query_columns.h"

#include <algorithm>

#include "outline/item_data.h"
#include "outline/outlines.h"
#include "outline/query_definition.h"
#include "platform/gdi/dc.h"
#include "platform/gdi/font.h"
#include "platform/gdi/stored_font.h"
#include "platform/user/painting.h"
#include "platform/user/user.h"
#include "resources/string_id.h"
#include "services/message_box.h"
#include "windows/colors.h"
#include "windows/columns.h"
#include "windows/fonts.h"
#include "windows/formats/field_format.h"
#include "windows/identity.h"
#include "windows/window_data.h"

namespace parlotte {
namespace {

constexpr int kThousandths = 1000;
constexpr int kFallbackDpi = 20;
constexpr int kColumnLength = 100;
constexpr size_t kMaxTitleLength = 254;
constexpr uint16_t kRadioButtonList = 2;
constexpr uint16_t kCheckBoxList = 3;
constexpr uint32_t kButtonFlags = COL_RadioButtons | COL_CheckBox | COL_MultiLine | COL_IgnoreCase;

int64_t DisplayDpi() {
  const int dpi = GetDeviceCaps(HDC{}, LOGPIXELSX);
  return dpi > 0 ? dpi : kFallbackDpi;
}

int WidthInPixels(uint32_t thousandths) {
  return static_cast<int>((int64_t{thousandths} * DisplayDpi() + kThousandths / 2) / kThousandths);
}

uint32_t WidthInThousandths(int pixels) {
  const int64_t dpi = DisplayDpi();
  return static_cast<uint32_t>((int64_t{std::max(pixels, 0)} * kThousandths + dpi / 2) / dpi);
}

TableColumnDesc Describe(const QueryColumn& column, bool editable) {
  TableColumnDesc desc{.width = WidthInPixels(column.widthInThousandths()),
                       .maxLength = kColumnLength,
                       .flags = COL_Visible | (editable ? COL_Editable : 0),
                       .title = std::string(column.title().substr(0, kMaxTitleLength))};
  if (column.left() != QueryColumn::kNoPosition && column.top() != QueryColumn::kNoPosition) {
    desc.flags |= COL_HasFormPos;
    desc.formPos = {column.left(), column.top()};
  }
  if (column.listKind() == kRadioButtonList || column.listKind() == kCheckBoxList) {
    desc.flags |= column.flags() & kButtonFlags;
    desc.buttonData = std::string(column.extraData().Chars());
  }
  return desc;
}

FieldDataType FieldTypeOf(QueryValueKind kind) {
  switch (kind) {
    case QueryValueKind::kNumber: return FieldDataType::kNumber;
    case QueryValueKind::kString: return FieldDataType::kString;
    case QueryValueKind::kDateTime: return FieldDataType::kDateTime;
    case QueryValueKind::kNone: break;
  }
  return FieldDataType::kNone;
}

FontDesc FontOf(ConstBytes stored) {
  const LOGFONT font = ReadStoredLogFont(stored);
  const int height = std::abs(font.lfHeight);
  return {.face = font.lfFaceName,
          .points = height == 0 ? 0 : WndPixelsToPoints(ScreenDC(), height),
          .style = static_cast<uint16_t>((font.lfItalic ? FONT_EnhItalic : 0) |
                                         (font.lfUnderline ? FONT_EnhUnderline : 0) |
                                         (font.lfWeight >= FW_BOLD ? FONT_EnhBold : 0) |
                                         (font.lfStrikeOut ? FONT_EnhStrikeOut : 0))};
}

template <typename Body>
void ReportingDamage(Body&& body) {
  try {
    body();
  } catch (const DamagedData&) {
    ErrorBox(StringId::kCannotReadFile);
  }
}

bool IsEachRecordOnce(std::span<const size_t> order, size_t records) {
  std::vector<bool> seen(records);
  for (size_t record : order) {
    if (record >= records || seen[record]) return false;
    seen[record] = true;
  }
  return order.size() == records;
}

bool WriteColumnSettings(HITEM table, ConstBytes stored, const ByteVector& changed) {
  if (std::ranges::equal(changed, stored)) return false;
  if (!ItemWriteData(table, DataCode::kQueryColumnInfo, changed)) return false;
  AppMarkModified(table);
  return true;
}

void WriteColumnWidth(HWND table, ConstBytes stored, HWND column) {
  const std::optional<uint16_t> record = WndData(column).queryColumn;
  if (!record || *record >= QryReadColumns(stored).size()) return;
  const uint32_t width = WidthInThousandths(ColumnWidth(column));
  WriteColumnSettings(WndGetItem(table), stored, QryWithColumnWidth(stored, *record, width));
}

// The column that holds the row's key is not stored, and may show anywhere.
void WriteColumnOrder(HWND table, ConstBytes stored) {
  std::vector<HWND> shown;
  std::vector<size_t> order;
  const int count = SendMessage(table, TBM_QueryColumnCount).number();
  for (int position = 0; position < count; ++position) {
    const uint16_t index = SendMessage(table, TBM_GetColumnId, position).low();
    const HWND column{SendMessage(table, TBM_GetColumnWindow, index).low()};
    if (const std::optional<uint16_t> record = WndData(column).queryColumn) {
      shown.push_back(column);
      order.push_back(*record);
    }
  }
  if (!IsEachRecordOnce(order, QryReadColumns(stored).size())) return;
  if (!WriteColumnSettings(WndGetItem(table), stored, QryWithColumnOrder(stored, order))) return;
  for (size_t n = 0; n < shown.size(); ++n) WndFindData(shown[n])->queryColumn = n;
}

}  // namespace

std::vector<TableColumnDesc> QryBuildTableColumns(const ItemAttributes& table) {
  std::vector<TableColumnDesc> columns;
  ReportingDamage([&] {
    const std::optional<QueryDefinition> definition = QryReadDefinition(table.item());
    const bool editable = definition && !definition->isQuery();
    for (const QueryColumn& column : QryReadColumnsOf(table.item())) {
      columns.push_back(Describe(column, editable));
    }
  });
  columns.push_back({.width = WidthInPixels(kThousandths), .maxLength = kColumnLength});
  return columns;
}

// Damaged settings have been reported when the columns were built from them.
void QryApplyColumnFormats(HWND table) try {
  const std::vector<QueryColumn> columns = QryReadColumnsOf(WndGetItem(table));
  for (size_t n = 0; n < columns.size(); ++n) {
    const HWND column{SendMessage(table, TBM_GetColumnWindow, n).low()};
    WindowData* data = WndFindData(column);
    if (!data) continue;
    data->queryColumn = static_cast<uint16_t>(n);
    data->field.dataType = FieldTypeOf(SqlTypeToDataType(columns[n].sqlType()));
    if (!columns[n].picture().empty()) FmtSetPicture(column, columns[n].picture());
  }
} catch (const DamagedData&) {
}

// A definition whose colours are alike has not had them from the query tool: the table keeps its
// own.
void QryApplyTableLook(HWND table) {
  ReportingDamage([&] {
    const std::optional<QueryDefinition> definition = QryReadDefinition(WndGetItem(table));
    if (!definition) return;
    const FontDesc font = FontOf(definition->font());
    if (!font.face.empty()) WndSetItemFont(table, font, FontChange::kQuiet);
    if (definition->textColor() == definition->windowColor()) return;
    WndSetItemColors(table, {definition->textColor(), definition->windowColor()}, true);
  });
}

void QryColumnDesignChange(HWND table, TableNotification code, HWND column) {
  ReportingDamage([&] {
    const std::optional<ConstBytes> stored =
        ItemFindData(WndGetItem(table), DataCode::kQueryColumnInfo);
    if (!stored) return;
    if (code == TBN_ColumnSized) return WriteColumnWidth(table, *stored, column);
    if (code == TBN_ColumnMoved) return WriteColumnOrder(table, *stored);
  });
}

}  // namespace parlotte
