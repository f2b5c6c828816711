// The query definition and column settings that a query table's item stores.
#include "outline/query_definition.h"

#include <gtest/gtest.h>

#include "harness/outline/query_bytes.h"

namespace parlotte {
namespace {

// Six key numbers go in and the first five come back, in their order. The flags 0x03 make both
// isQuery and hasWhere true. A text is found by its place in the list: kFrom is the second string,
// kKeyTemplate the fourth and kTrailing the fifth.
TEST(QueryDefinition, ReadsItsNamesFlagsKeysAndTexts) {
  const ByteVector bytes =
      QueryDefinitionBytes({.database = "depot",
                            .user = "ann",
                            .password = "s3cret",
                            .textColor = 0x0000FF,
                            .windowColor = 0xFFFFFF,
                            .flags = 0x03,
                            .keys = {2, 1, 3, 4, 5, 6},
                            .texts = {"SELECT id, name", "FROM part", "WHERE id > 0", "id = :%s",
                                      "ORDER BY id", "tool's own"}});
  const QueryDefinition definition(bytes);
  EXPECT_EQ(definition.database(), "depot");
  EXPECT_EQ(definition.user(), "ann");
  EXPECT_EQ(definition.password(), "s3cret");
  EXPECT_EQ(definition.textColor(), 0x0000FFu);
  EXPECT_EQ(definition.windowColor(), 0xFFFFFFu);
  EXPECT_TRUE(definition.isQuery());
  EXPECT_TRUE(definition.hasWhere());
  EXPECT_EQ(definition.keyColumns(), (std::vector<uint8_t>{2, 1, 3, 4, 5}));
  EXPECT_EQ(definition.text(QueryText::kFrom), "FROM part");
  EXPECT_EQ(definition.text(QueryText::kKeyTemplate), "id = :%s");
  EXPECT_EQ(definition.text(QueryText::kTrailing), "ORDER BY id");
}

// The panel writes a zeroed definition before any query exists.
TEST(QueryDefinition, TakesMissingTextsAsEmpty) {
  // This length is accepted, while 160 bytes, one fewer, are refused as damage in the next test.
  const ByteVector bytes(161);
  const QueryDefinition definition(bytes);
  EXPECT_FALSE(definition.isQuery());
  EXPECT_TRUE(definition.keyColumns().empty());
  EXPECT_EQ(definition.text(QueryText::kSelectList), "");
  EXPECT_EQ(definition.text(QueryText::kTrailing), "");
}

TEST(QueryDefinition, RefusesDamage) {
  ByteVector unended = QueryDefinitionBytes({.texts = {"SELECT id"}});
  // The byte removed is the zero that closes the last text. Without it the text has no end within
  // the data.
  unended.pop_back();
  for (const ByteVector& bytes : {ByteVector(160), ByteVector(100), unended}) {
    EXPECT_THROW(QueryDefinition{bytes}, DamagedData) << bytes.size();
  }
}

TEST(QueryColumns, ReadEachRecordWithItsTextsAndExtraData) {
  // The middle column has extra data with zero bytes inside, so its length cannot come from a
  // terminator. The third column reads correctly only if the reader steps over exactly those five
  // bytes.
  const ByteVector bytes =
      QueryColumnBytes({{.title = "Id", .sqlName = "id", .sqlType = 1, .thousandths = 750},
                        {.title = "Size",
                         .sqlName = "size",
                         .sqlType = 4,
                         .picture = "",
                         .extra = std::string("S\0M\0\0", 5)},
                        {.title = "Price", .sqlName = "price", .sqlType = 2, .picture = "0.00"}});
  const std::vector<QueryColumn> columns = QryReadColumns(bytes);
  ASSERT_EQ(columns.size(), 3u);
  EXPECT_EQ(columns[0].widthInThousandths(), 750u);
  EXPECT_EQ(columns[0].left(), QueryColumn::kNoPosition);
  EXPECT_EQ(columns[1].extraData().size(), 5u);
  EXPECT_EQ(columns[2].title(), "Price");
  EXPECT_EQ(columns[2].sqlName(), "price");
  EXPECT_EQ(columns[2].picture(), "0.00");
  EXPECT_EQ(columns[2].sqlType(), 2);
  // No bytes at all mean no columns, not damage.
  EXPECT_TRUE(QryReadColumns({}).empty());
}

TEST(QueryColumns, RefuseDamage) {
  const ByteVector whole = QueryColumnBytes({{.title = "Id", .sqlName = "id", .extra = "xy"}});
  ByteVector overcounted = whole;
  // This raises the record count to 2, so the reader expects a second record where the data ends.
  overcounted[4] = 2;
  // One copy lacks its last byte and the other stops after five bytes. The reader must throw for
  // both instead of returning the part that it could read.
  const ByteVector cut(whole.begin(), whole.end() - 1);
  const ByteVector header(whole.begin(), whole.begin() + 5);
  for (const ByteVector& bytes : {overcounted, cut, header}) {
    EXPECT_THROW(QryReadColumns(bytes), DamagedData);
  }
}

TEST(QueryColumns, TakeTheValueOfTheirSqlType) {
  using enum QueryValueKind;
  // The cases lie at the ends of runs of types, such as 4 and 6 for strings or 8 and 10 for dates
  // and times. Types 0, 20 and 255, the largest that a byte holds, have no value kind.
  const std::pair<uint8_t, QueryValueKind> cases[] = {
      {0, kNone},    {1, kNumber},   {3, kNumber},    {4, kString},  {6, kString},
      {7, kNumber},  {8, kDateTime}, {10, kDateTime}, {11, kNumber}, {12, kNumber},
      {13, kString}, {18, kString},  {19, kNumber},   {20, kNone},   {255, kNone}};
  // A stream would print the byte as a character; int{type} prints its number.
  for (auto [type, kind] : cases) EXPECT_EQ(SqlTypeToDataType(type), kind) << int{type};
}

}  // namespace
}  // namespace parlotte
