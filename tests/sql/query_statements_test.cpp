// The statements that a query table generates from its stored definition.
#include "sql/query_statements.h"

#include <gtest/gtest.h>

namespace parlotte {
namespace {

// Columns are numbered from 1 here: key column 1 is "id", and it is bound as :tblParts#1. The
// template's %s is the place that receives such a bind name.
QuerySource Parts(int brand, bool isQuery = false) {
  return {.table = "tblParts",
          .selectList = "SELECT id, name, price",
          .from = "FROM part",
          .keyTemplate = "id = :%s",
          .trailing = "ORDER BY id",
          .sqlNames = {"id", "name", "price"},
          .keyColumns = {1},
          .isQuery = isQuery,
          .brand = brand};
}

TEST(QueryStatements, SelectIntoTheColumnsAndTheRowIdOfATable) {
  // The row id takes the place after the last column, so three columns make it #4.
  EXPECT_EQ(QryBuildSelect(Parts(1), ""),
            "SELECT id, name, price , ROWID  INTO :tblParts#1, :tblParts#2, :tblParts#3, "
            ":tblParts#4 FROM part  ORDER BY id");
  for (const int brand : {4, 5, 28}) EXPECT_TRUE(QryUsesRowId(Parts(brand))) << brand;
  // The same brand as above, but a query selects no row id, so the fourth target goes too.
  EXPECT_EQ(QryBuildSelect(Parts(1, /*isQuery=*/true), ""),
            "SELECT id, name, price   INTO :tblParts#1, :tblParts#2, :tblParts#3 FROM part  "
            "ORDER BY id");
  EXPECT_FALSE(QryUsesRowId(Parts(2)));
}

TEST(QueryStatements, JoinTheWhereTextAndTheLinkedConditions) {
  QuerySource source = Parts(2);
  // Links give a column by its number, so 3 becomes price and 2 becomes name, joined in the order
  // of the list.
  const std::vector<QueryCondition> links = {{3, "> 10"}, {2, "LIKE 'b%'"}};
  const std::optional<std::string> conditions = QryJoinConditions(source, links);
  ASSERT_TRUE(conditions);
  EXPECT_EQ(*conditions, "  price > 10  AND name LIKE 'b%' ");
  EXPECT_EQ(QryBuildSelect(source, *conditions),
            "SELECT id, name, price   INTO :tblParts#1, :tblParts#2, :tblParts#3 FROM part  "
            "WHERE    price > 10  AND name LIKE 'b%'  ORDER BY id");

  // A stored text already begins with WHERE, so linked conditions follow it after AND. Without
  // one, as above, the statement adds its own WHERE.
  source.where = "WHERE id > 0";
  EXPECT_EQ(QryBuildSelect(source, " price > 10 "),
            "SELECT id, name, price   INTO :tblParts#1, :tblParts#2, :tblParts#3 FROM part "
            " WHERE id > 0 AND  price > 10    ORDER BY id");
  EXPECT_EQ(QryBuildSelect(source, ""),
            "SELECT id, name, price   INTO :tblParts#1, :tblParts#2, :tblParts#3 FROM part "
            "WHERE id > 0 ORDER BY id");

  // Just outside the range 1 to 3 on either side: no name can be found, so there is no text at all
  // instead of a partial condition.
  for (const size_t column : {0u, 4u}) {
    EXPECT_FALSE(QryJoinConditions(source, std::vector<QueryCondition>{{column, "= 1"}}));
  }
}

TEST(QueryStatements, WriteEachColumnBackByItsKey) {
  const QuerySource source = Parts(2);
  EXPECT_EQ(QryBuildInsert(source),
            "INSERT INTO part (id ,name ,price ) VALUES ( :tblParts#1 ,:tblParts#2 ,:tblParts#3 )");
  // The key shares bind #1 with the first column, so SET and WHERE receive the same value for id.
  EXPECT_EQ(QryBuildUpdate(source),
            "UPDATE part SET id = :tblParts#1 ,name = :tblParts#2 ,price = :tblParts#3  WHERE "
            "id = :tblParts#1 ");
  EXPECT_EQ(QryBuildDelete(source), "DELETE FROM part WHERE id = :tblParts#1 ");
}

TEST(QueryStatements, KeyARowByEachKeyColumnOrByItsRowId) {
  QuerySource source = Parts(1);
  // With a single key on a brand that has row ids, the place gets #4, the row id. With two keys,
  // each place gets its own column's number.
  EXPECT_EQ(QryBuildKeyWhere(source), "id = :tblParts#4");
  source.keyColumns = {1, 2};
  source.keyTemplate = "id = :%s AND name = :%s";
  EXPECT_EQ(QryBuildKeyWhere(source), "id = :tblParts#1 AND name = :tblParts#2");

  source.keyTemplate = "id = :%s";  // Fewer places than keys.
  EXPECT_EQ(QryBuildKeyWhere(source), "");
  source.keyColumns = {};
  EXPECT_EQ(QryBuildKeyWhere(source), "");
  source.keyColumns = {1};
  // The template has 198 characters, and 206 once the bind name is in. Text of this length gives
  // an empty condition, as a mismatch of places and keys does.
  source.keyTemplate = std::string(190, ' ') + "id = :%s";
  EXPECT_EQ(QryBuildKeyWhere(source), "");
}

// What the definition names can only ever be names.
TEST(QueryStatements, QuoteNamesThatAreNotPlain) {
  QuerySource source = Parts(2);
  source.from = "FROM stock.part";
  // A name that is not plain goes inside double quotes, and a quote within it is doubled.
  source.sqlNames = {"id", "unit \"price\"", "x); DROP TABLE part; --"};
  EXPECT_EQ(QryBuildInsert(source),
            "INSERT INTO stock.part (id ,\"unit \"\"price\"\"\" ,\"x); DROP TABLE part; --\" ) "
            "VALUES ( :tblParts#1 ,:tblParts#2 ,:tblParts#3 )");
  // Everything after FROM counts as one name, so the semicolon ends up inside the quotes. A plain
  // name with a dot, as above, stays unquoted.
  source.from = "FROM part; DELETE FROM part";
  EXPECT_EQ(QryBuildDelete(source),
            "DELETE FROM \"part; DELETE FROM part\" WHERE id = :tblParts#1 ");
}

}  // namespace
}  // namespace parlotte
