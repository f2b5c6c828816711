/*
 * Decodes the binary settings of a query table and builds changed copies of them. QueryDefinition
 * and QueryColumn hold views into the caller's bytes, so those bytes must outlive them. The
 * functions that edit columns first parse the records to find their bounds, then build a new
 * ByteVector and leave the input as it was; storing the result is up to the caller.
 */
#include "outline/query_definition.h"

#include <stdexcept>

#include "outline/item_data.h"

namespace parlotte {
namespace {

constexpr size_t kColumnCount = 4;
constexpr size_t kColumnsHeaderSize = 6;

struct TypeRange {
  uint8_t first;
  uint8_t last;
  QueryValueKind kind;
};

constexpr TypeRange kSqlTypes[] = {
    {1, 3, QueryValueKind::kNumber},   {4, 6, QueryValueKind::kString},
    {7, 7, QueryValueKind::kNumber},   {8, 10, QueryValueKind::kDateTime},
    {11, 12, QueryValueKind::kNumber}, {13, 18, QueryValueKind::kString},
    {19, 19, QueryValueKind::kNumber},
};

}  // namespace

QueryDefinition::QueryDefinition(ConstBytes bytes) : bytes_(bytes) {
  const ConstBytes keys = bytes_.Sub(kKeyColumns, kKeyColumnRoom);
  // The list ends at the first zero or after five entries, though the room is larger: bytes 3, 1,
  // 0, 2 give columns 3 and 1.
  for (size_t at = 0; at < kMostKeyColumns && keys.U8(at) != 0; ++at) keys_.push_back(keys.U8(at));

  ByteReader reader(bytes_.From(kTexts));
  if (reader.atEnd()) ThrowDamagedData();
  for (std::string_view& text : texts_) {
    if (reader.atEnd()) break;
    text = reader.Text();
  }
}

ByteVector QueryDefinition::WithFlags(bool isQuery, bool hasWhere) const {
  ByteVector changed = bytes_.ToVector();
  // Bits other than these two are carried over: flags 0x05 with both arguments false become 0x04.
  const uint8_t others = bytes_.U8(kFlags) & ~(kQueryFlag | kWhereFlag);
  changed.at(kFlags) = others | (isQuery ? kQueryFlag : 0) | (hasWhere ? kWhereFlag : 0);
  return changed;
}

QueryColumn::QueryColumn(ConstBytes from) {
  ByteReader reader(from);
  head_ = reader.Take(kHeadSize);
  title_ = reader.Text();
  sqlName_ = reader.Text();
  picture_ = reader.Text();
  extra_ = reader.Take(head_.U16(kExtraLength));
  // What the reader has consumed is the record's length: with 200 bytes given and 140 left it is
  // 60, and the next record starts there.
  size_ = from.size() - reader.rest().size();
  bytes_ = from.First(size_);
}

std::vector<QueryColumn> QryReadColumns(ConstBytes bytes) {
  if (bytes.empty()) return {};
  const uint16_t count = bytes.First(kColumnsHeaderSize).U16(kColumnCount);
  std::vector<QueryColumn> columns;
  columns.reserve(count);
  ConstBytes rest = bytes.From(kColumnsHeaderSize);
  for (uint16_t n = 0; n < count; ++n) {
    columns.emplace_back(rest);
    rest = rest.From(columns.back().size());
  }
  return columns;
}

ByteVector QryWithColumnWidth(ConstBytes bytes, size_t column, uint32_t thousandths) {
  const std::vector<QueryColumn> columns = QryReadColumns(bytes);
  ByteVector changed = bytes.ToVector();
  // The views point into `bytes`, so the difference is an offset that holds in the copy too. The
  // first record starts at 6, which puts its width at 8.
  const size_t at = columns.at(column).bytes().data() - bytes.data();
  Bytes(changed).SetU32(at + QueryColumn::kWidth, thousandths);
  return changed;
}

ByteVector QryWithColumnOrder(ConstBytes bytes, std::span<const size_t> order) {
  const std::vector<QueryColumn> columns = QryReadColumns(bytes);
  // The header keeps its count, so `order` must name each record once unless the caller corrects
  // the count afterwards, as QryWithoutColumn does.
  ByteVector changed = bytes.First(kColumnsHeaderSize).ToVector();
  size_t end = kColumnsHeaderSize;
  for (const QueryColumn& column : columns) end += column.size();
  for (size_t n : order) AppendBytes(changed, columns.at(n).bytes());
  AppendBytes(changed, bytes.From(end));
  return changed;
}

ByteVector QryWithoutColumn(ConstBytes bytes, size_t column) {
  const size_t count = QryReadColumns(bytes).size();
  // This also catches a count of 0, so the subtraction below cannot wrap.
  if (column >= count) throw std::out_of_range("no such column");
  std::vector<size_t> order;
  for (size_t n = 0; n < count; ++n) {
    if (n != column) order.push_back(n);
  }
  ByteVector changed = QryWithColumnOrder(bytes, order);
  Bytes(changed).SetU16(kColumnCount, static_cast<uint16_t>(count - 1));
  return changed;
}

QueryValueKind SqlTypeToDataType(uint8_t sqlType) {
  for (const TypeRange& range : kSqlTypes) {
    if (sqlType >= range.first && sqlType <= range.last) return range.kind;
  }
  return QueryValueKind::kNone;
}

std::optional<QueryDefinition> QryReadDefinition(HITEM table) {
  const std::optional<ConstBytes> bytes = ItemFindData(table, DataCode::kQueryDef);
  if (!bytes) return std::nullopt;
  return QueryDefinition(*bytes);
}

std::vector<QueryColumn> QryReadColumnsOf(HITEM table) {
  const std::optional<ConstBytes> bytes = ItemFindData(table, DataCode::kQueryColumnInfo);
  return bytes ? QryReadColumns(*bytes) : std::vector<QueryColumn>{};
}

QueryValueKind QryColumnGetDataType(HITEM table, size_t column) {
  const std::vector<QueryColumn> columns = QryReadColumnsOf(table);
  // A nonzero type outside kSqlTypes, such as 20, still gives kNone.
  if (column >= columns.size() || columns[column].sqlType() == 0) return QueryValueKind::kString;
  return SqlTypeToDataType(columns[column].sqlType());
}

}  // namespace parlotte
