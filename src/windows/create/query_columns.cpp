#include "windows/create/query_columns.h"

#include <algorithm>

#include "outline/query_definition.h"
#include "platform/gdi/dc.h"
#include "platform/gdi/font.h"
#include "platform/user/painting.h"
#include "platform/user/user.h"
#include "resources/string_id.h"
#include "services/message_box.h"
#include "windows/colors.h"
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

// Offsets in a stored LOGFONT.
constexpr size_t kFontHeight = 0;
constexpr size_t kFontWeight = 8;
constexpr size_t kFontItalic = 10;
constexpr size_t kFontUnderline = 11;
constexpr size_t kFontStrikeOut = 12;
constexpr size_t kFontFace = 18;
constexpr int kBoldWeight = 700;

int WidthInPixels(uint32_t thousandths) {
  const int dpi = GetDeviceCaps(HDC{}, LOGPIXELSX);
  const int64_t dots = dpi > 0 ? dpi : kFallbackDpi;
  return static_cast<int>((int64_t{thousandths} * dots + kThousandths / 2) / kThousandths);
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

FontDesc FontOf(ConstBytes font) {
  const int height = std::abs(font.I16(kFontHeight));
  return {.face = std::string(font.From(kFontFace).Text()),
          .points = height == 0 ? 0 : WndPixelsToPoints(ScreenDC(), height),
          .style = static_cast<uint16_t>((font.U8(kFontItalic) ? FONT_EnhItalic : 0) |
                                         (font.U8(kFontUnderline) ? FONT_EnhUnderline : 0) |
                                         (font.I16(kFontWeight) >= kBoldWeight ? FONT_EnhBold : 0) |
                                         (font.U8(kFontStrikeOut) ? FONT_EnhStrikeOut : 0))};
}

template <typename Body>
void ReportingDamage(Body&& body) {
  try {
    body();
  } catch (const DamagedData&) {
    ErrorBox(StringId::kCannotReadFile);
  }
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

}  // namespace parlotte
