#include "support/objects/query_server.h"

#include <algorithm>
#include <array>

#include "base/text.h"
#include "platform/gdi/stored_font.h"
#include "platform/user/cursor.h"
#include "support/database/cursor.h"
#include "support/numbers/number.h"

namespace parlotte {
namespace {

// The definition block: three names, the table's font and colours, flags, the key column numbers,
// and from kTexts the texts, each ended by a zero. A font without a face, and two colours that are
// alike, leave the table its own.
constexpr size_t kNameSize = 20;
constexpr size_t kDatabase = 0;
constexpr size_t kUser = 20;
constexpr size_t kPassword = 40;
constexpr size_t kFont = 60;
constexpr size_t kTextColor = 110;
constexpr size_t kWindowColor = 114;
constexpr size_t kFlags = 118;
constexpr size_t kKeyColumns = 120;
constexpr size_t kKeyRoom = 40;
constexpr size_t kTexts = 160;
constexpr uint8_t kQueryFlag = 0x01;
constexpr uint8_t kWhereFlag = 0x02;
constexpr size_t kMostKeyColumns = 5;

// The column block: a header whose third word counts the records; each record a head, three texts
// and its extra data.
constexpr size_t kColumnsHeader = 6;
constexpr size_t kColumnCount = 4;
constexpr size_t kRecordHead = 48;
constexpr size_t kWidth = 2;
constexpr size_t kLeft = 12;
constexpr size_t kTop = 14;
constexpr size_t kExtraLength = 16;
constexpr size_t kSqlType = 28;
constexpr uint16_t kNoPosition = 0xFFFF;

constexpr std::string_view kSelect = "SELECT ";
constexpr std::string_view kFrom = "FROM ";
constexpr std::string_view kWhere = "WHERE ";
constexpr std::string_view kOrderBy = "ORDER BY ";
constexpr std::string_view kRowIdKey = "ROWID = :%s";
constexpr std::string_view kKeyCondition = " = :%s";
constexpr std::string_view kAnd = " AND ";
// The brands of database whose tables give each row a ROWID.
constexpr int kRowIdBrands[] = {1, 4, 5, 28};

// A cross for the corner that is placed, beside a small table.
constexpr CursorArt kToolCursor{{7, 7}, {R"(
  .......#........................
  .......#........................
  .......#........................
  .......#........................
  .......#........................
  .......#........................
  .......#........................
  #######.#######.................
  .......#........................
  .......#.#############..........
  .......#.#WWWW#WWWWWW#..........
  .......#.#############..........
  .......#.#WWWW#WWWWWW#..........
  .......#.#WWWW#WWWWWW#..........
  .........#WWWW#WWWWWW#..........
  .........#############..........
)"}};

void PutName(Bytes block, size_t offset, std::string_view name) {
  block.Put(offset, AsBytes(name.substr(0, kNameSize - 1)));
}

void AppendText(ByteVector& out, std::string_view text) {
  AppendBytes(out, AsBytes(text));
  out.push_back(0);
}

std::string Prefixed(std::string_view prefix, std::string_view text) {
  return text.empty() ? std::string() : std::string(prefix) + std::string(text);
}

std::string Unprefixed(std::string_view prefix, std::string_view text) {
  text = Trim(text);
  if (StartsWithIgnoringCase(text, Trim(prefix))) text = Trim(text.substr(Trim(prefix).size()));
  return std::string(text);
}

std::string KeyTemplate(const QsDocument& document) {
  if (document.keyColumns.empty()) return "";
  if (!document.isQuery && document.hasRowIds && document.keyColumns.size() == 1)
    return std::string(kRowIdKey);
  std::string conditions;
  for (uint8_t key : document.keyColumns) {
    if (key < 1 || key > document.columns.size()) continue;
    if (!conditions.empty()) conditions += kAnd;
    conditions += document.columns[key - 1].sqlName + std::string(kKeyCondition);
  }
  return conditions;
}

void ReadDefinition(ConstBytes block, QsDocument& document) {
  document.database = block.Sub(kDatabase, kNameSize).Text();
  document.user = block.Sub(kUser, kNameSize).Text();
  document.password = block.Sub(kPassword, kNameSize).Text();
  const LOGFONT font = ReadStoredLogFont(block.From(kFont));
  if (!font.lfFaceName.empty()) document.font = font;
  const QsColors colors{block.U32(kTextColor), block.U32(kWindowColor)};
  if (colors.text != colors.window) document.colors = colors;
  const ConstBytes keys = block.Sub(kKeyColumns, kKeyRoom);
  for (size_t at = 0; at < kMostKeyColumns && keys.U8(at) != 0; ++at)
    document.keyColumns.push_back(keys.U8(at));
  std::array<std::string, 5> texts;
  ByteReader reader(block.From(kTexts));
  for (std::string& text : texts) text = reader.atEnd() ? "" : std::string(reader.Text());
  document.selectList = Unprefixed(kSelect, texts[0]);
  document.from = Unprefixed(kFrom, texts[1]);
  document.where = Unprefixed(kWhere, texts[2]);
  document.hasRowIds = StartsWithIgnoringCase(texts[3], "ROWID");
  document.order = Unprefixed(kOrderBy, texts[4]);
}

void ReadColumns(ConstBytes block, QsDocument& document) {
  if (block.empty()) return;
  const uint16_t count = block.First(kColumnsHeader).U16(kColumnCount);
  ByteReader reader(block.From(kColumnsHeader));
  for (uint16_t n = 0; n < count; ++n) {
    const ConstBytes head = reader.Take(kRecordHead);
    QsColumn column{.widthInThousandths = head.U32(kWidth), .sqlType = head.U8(kSqlType)};
    column.title = reader.Text();
    column.sqlName = reader.Text();
    column.picture = reader.Text();
    reader.Take(head.U16(kExtraLength));
    document.columns.push_back(std::move(column));
  }
}

}  // namespace

ByteVector QsDocument::DefinitionBlock() const {
  ByteVector block(kTexts);
  PutName(block, kDatabase, database);
  PutName(block, kUser, user);
  PutName(block, kPassword, password);
  if (font) Bytes(block).Put(kFont, StoredLogFont(*font));
  if (colors) {
    Bytes(block).SetU32(kTextColor, colors->text);
    Bytes(block).SetU32(kWindowColor, colors->window);
  }
  block[kFlags] = (isQuery ? kQueryFlag : 0) | (where.empty() ? 0 : kWhereFlag);
  for (size_t n = 0; n < std::min(keyColumns.size(), kMostKeyColumns); ++n)
    block[kKeyColumns + n] = keyColumns[n];
  AppendText(block, Prefixed(kSelect, selectList));
  AppendText(block, Prefixed(kFrom, from));
  AppendText(block, Prefixed(kWhere, where));
  AppendText(block, KeyTemplate(*this));
  AppendText(block, Prefixed(kOrderBy, order));
  return block;
}

ByteVector QsDocument::ColumnBlock() const {
  ByteVector block(kColumnsHeader);
  Bytes(block).SetU16(kColumnCount, static_cast<uint16_t>(columns.size()));
  for (const QsColumn& column : columns) {
    ByteVector head(kRecordHead);
    Bytes(head).SetU32(kWidth, column.widthInThousandths);
    Bytes(head).SetU16(kLeft, kNoPosition);
    Bytes(head).SetU16(kTop, kNoPosition);
    head[kSqlType] = column.sqlType;
    AppendBytes(block, head);
    AppendText(block, column.title);
    AppendText(block, column.sqlName);
    AppendText(block, column.picture);
  }
  return block;
}

ByteVector QsNativeData(ConstBytes definition, ConstBytes columns) {
  ByteVector native;
  AppendU32(native, static_cast<uint32_t>(definition.size()));
  AppendBytes(native, definition);
  AppendBytes(native, columns);
  return native;
}

ByteVector QsDocument::NativeData() const { return QsNativeData(DefinitionBlock(), ColumnBlock()); }

std::optional<QsDocument> QsDocument::FromNativeData(ConstBytes native, bool isQuery) {
  QsDocument document{.isQuery = isQuery};
  if (native.empty()) return document;
  try {
    ByteReader reader(native);
    ReadDefinition(reader.Take(reader.U32()), document);
    ReadColumns(reader.rest(), document);
  } catch (const DamagedData&) {
    return std::nullopt;
  }
  return document;
}

bool QsIsServerClass(std::string_view className) {
  return EqualsIgnoringCase(className, kQueryServerClass) ||
         EqualsIgnoringCase(className, kTableServerClass);
}

std::vector<ServerClass> QsServerClasses() {
  return {{.name = std::string(kQueryServerClass), .description = "Fennick Query"},
          {.name = std::string(kTableServerClass), .description = "Fennick Table"}};
}

std::vector<QsColumn> QsDescribeColumns(QsDocument& document) {
  DbCursor cursor(document.database + "/" + document.user + "/" + document.password, false);
  const int brand =
      static_cast<int>(NumToLong(DbToNumber(cursor.GetParameter(DbParameter::kBrand))));
  document.hasRowIds = std::ranges::find(kRowIdBrands, brand) != std::end(kRowIdBrands);
  cursor.Compile(Prefixed(kSelect, document.selectList) + " " + Prefixed(kFrom, document.from));
  std::vector<QsColumn> described;
  for (const DbColumn& each : cursor.columns()) {
    QsColumn column{
        .sqlName = each.name, .title = each.name, .sqlType = static_cast<uint8_t>(each.type)};
    const auto known = std::ranges::find_if(document.columns, [&](const QsColumn& earlier) {
      return EqualsIgnoringCase(earlier.sqlName, each.name);
    });
    if (known != document.columns.end()) {
      column.title = known->title;
      column.widthInThousandths = known->widthInThousandths;
      column.picture = known->picture;
    }
    described.push_back(std::move(column));
  }
  cursor.Disconnect();
  return described;
}

HCURSOR QsToolCursor() { return LoadCursor(kToolCursor); }

}  // namespace parlotte
