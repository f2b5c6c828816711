// The stored definition of a query table: the query that fills it and the settings of its columns,
// as the query tool left them in the table's item. Both are read in place and checked on use.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "base/bytes.h"
#include "outline/handles.h"

namespace parlotte {

// The five texts of a definition, in their stored order.
enum class QueryText : uint8_t { kSelectList, kFrom, kWhere, kKeyTemplate, kTrailing };
inline constexpr size_t kQueryTextCount = 5;

// Item data FENNICKQUERYDEF: three names, the table's look, the key columns, then the texts, each
// ended by a zero. Any further texts belong to the query tool and are kept unread.
class QueryDefinition {
 public:
  static constexpr size_t kNameSize = 20;
  static constexpr size_t kFontSize = 50;
  static constexpr size_t kMostKeyColumns = 5;
  static constexpr size_t kTexts = 160;

  // Throws DamagedData unless the fixed part and the texts are whole. Texts that are missing from
  // the end are empty.
  explicit QueryDefinition(ConstBytes bytes);

  std::string_view database() const { return Name(kDatabase); }
  std::string_view user() const { return Name(kUser); }
  // A secret: it goes to the database and nowhere else.
  std::string_view password() const { return Name(kPassword); }
  ConstBytes font() const { return bytes_.Sub(kFont, kFontSize); }
  uint32_t textColor() const { return bytes_.U32(kTextColor); }
  uint32_t windowColor() const { return bytes_.U32(kWindowColor); }
  // A query shows its rows; else the object is a table, whose rows can be written back.
  bool isQuery() const { return bytes_.U8(kFlags) & kQueryFlag; }
  bool hasWhere() const { return bytes_.U8(kFlags) & kWhereFlag; }
  // Column numbers from 1.
  const std::vector<uint8_t>& keyColumns() const { return keys_; }
  std::string_view text(QueryText which) const { return texts_[static_cast<size_t>(which)]; }

  // The bytes with the kind of object and the WHERE mark set as given.
  ByteVector WithFlags(bool isQuery, bool hasWhere) const;

 private:
  static constexpr size_t kDatabase = 0;
  static constexpr size_t kUser = 20;
  static constexpr size_t kPassword = 40;
  static constexpr size_t kFont = 60;
  static constexpr size_t kTextColor = 110;
  static constexpr size_t kWindowColor = 114;
  static constexpr size_t kFlags = 118;
  static constexpr size_t kKeyColumns = 120;
  static constexpr size_t kKeyColumnRoom = 40;
  static constexpr uint8_t kQueryFlag = 0x01;
  static constexpr uint8_t kWhereFlag = 0x02;

  std::string_view Name(size_t offset) const { return bytes_.Sub(offset, kNameSize).Text(); }

  ConstBytes bytes_;
  std::vector<uint8_t> keys_;
  std::array<std::string_view, kQueryTextCount> texts_{};
};

// One record of the column settings.
class QueryColumn {
 public:
  static constexpr size_t kHeadSize = 48;
  static constexpr int16_t kNoPosition = -1;
  static constexpr size_t kWidth = 2;

  // Throws DamagedData unless the head, the three texts and the extra data are whole.
  explicit QueryColumn(ConstBytes from);

  // The bytes that the record takes.
  size_t size() const { return size_; }
  ConstBytes bytes() const { return bytes_; }
  uint32_t widthInThousandths() const { return head_.U32(kWidth); }
  int16_t left() const { return head_.I16(kLeft); }
  int16_t top() const { return head_.I16(kTop); }
  uint32_t flags() const { return head_.U32(kFlags); }
  uint16_t listKind() const { return head_.U16(kListKind); }
  bool isHidden() const { return head_.U8(kHidden) != 0; }
  uint8_t sqlType() const { return head_.U8(kSqlType); }
  std::string_view title() const { return title_; }
  std::string_view sqlName() const { return sqlName_; }
  std::string_view picture() const { return picture_; }
  ConstBytes extraData() const { return extra_; }

 private:
  static constexpr size_t kLeft = 12;
  static constexpr size_t kTop = 14;
  static constexpr size_t kExtraLength = 16;
  static constexpr size_t kFlags = 18;
  static constexpr size_t kListKind = 22;
  static constexpr size_t kHidden = 24;
  static constexpr size_t kSqlType = 28;

  ConstBytes bytes_;
  ConstBytes head_;
  std::string_view title_;
  std::string_view sqlName_;
  std::string_view picture_;
  ConstBytes extra_;
  size_t size_ = 0;
};

// Item data FENNICKCOLUMNINFO: a 6-byte header whose third word counts the records.
std::vector<QueryColumn> QryReadColumns(ConstBytes bytes);

// The settings as the designer changed them: one column's width, or the records in a new order,
// given by their present numbers. Whatever follows the records is kept. Throws DamagedData, and
// std::out_of_range for a column that the settings lack.
ByteVector QryWithColumnWidth(ConstBytes bytes, size_t column, uint32_t thousandths);
ByteVector QryWithColumnOrder(ConstBytes bytes, std::span<const size_t> order);
// The settings less one column's record.
ByteVector QryWithoutColumn(ConstBytes bytes, size_t column);

// The value that a column's SQL type byte gives; the numbers are those of compiled code.
enum class QueryValueKind : uint8_t { kNone = 0, kNumber = 1, kString = 2, kDateTime = 4 };
QueryValueKind SqlTypeToDataType(uint8_t sqlType);

// What a query table's item holds; nothing where it holds no definition. Throws DamagedData.
std::optional<QueryDefinition> QryReadDefinition(HITEM table);
std::vector<QueryColumn> QryReadColumnsOf(HITEM table);

// Columns counted from 0. The column after the described ones holds the row's key of the
// database; it, and a column of no known type, hold Strings.
QueryValueKind QryColumnGetDataType(HITEM table, size_t column);

}  // namespace parlotte
