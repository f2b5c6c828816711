// How a report's lists of names are read, and how a column's title becomes a report variable.
#include "print/reports/report_inputs.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "print/reports/table_inputs.h"

namespace parlotte {
namespace {

using Names = std::vector<std::string>;

TEST(ReportInputs, ListsAreReadAsTheyWereAlwaysWritten) {
  const struct {
    std::string_view list;
    Names names;
  } cases[] = {
      {"dfName, nTotal", {"dfName", "nTotal"}},
      {" :NAME,:TOTAL\r\n\t:DATE ", {"NAME", "TOTAL", "DATE"}},
      {"frm.tbl#1,frm.tbl#2", {"frm.tbl#1", "frm.tbl#2"}},
      {"a,,b", {"a", "b"}},
      {",a", {}},  // A comma cannot come before the first name.
      {"", {}},
  };
  for (const auto& c : cases) EXPECT_EQ(RptSplitInputNames(c.list), c.names) << c.list;

  EXPECT_FALSE(RptSplitInputNames(std::string(101, 'n')));
  std::string many;
  for (int n = 0; n < 500; ++n) many += "n,";
  EXPECT_EQ(RptSplitInputNames(many)->size(), 500u);
  EXPECT_FALSE(RptSplitInputNames(many + "n"));
}

TEST(ReportInputs, ColumnTitlesBecomeNames) {
  const struct {
    std::string_view title;
    int number;
    std::string_view name;
  } cases[] = {
      {"Customer name", 1, "Customername1"},
      {"Unit-price ($)", 12, "Unitprice12"},
      {"2nd amount", 3, "A3"},
      {"", 4, "A4"},
      {"&&", 5, "A5"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(RptColumnVariableName(c.title, c.number), c.name) << c.title;
  }
}

}  // namespace
}  // namespace parlotte
