// The print parameters: their defaults, what each accepts, and the number that has none.
#include "print/print_params.h"

#include <gtest/gtest.h>

#include <vector>

namespace parlotte {
namespace {

class PrintParams : public testing::Test {
 protected:
  // The parameters are shared by the whole program, so they are reset before each test and again
  // after it.
  void SetUp() override { PrtSetParamDefaults(); }
  void TearDown() override { PrtSetParamDefaults(); }
};

TEST_F(PrintParams, StartAtTheirDefaults) {
  const std::vector<int16_t> expected = {0, 1, 0, 0, 1, 1, 1, 0};
  std::vector<int16_t> actual;
  // -99 marks a parameter without a value; it is not among the expected figures.
  for (int n : {1, 3, 4, 5, 6, 7, 8, 9}) actual.push_back(PrtGetParam(n).value_or(-99));
  EXPECT_EQ(actual, expected);
}

TEST_F(PrintParams, AcceptOnlyWhatFitsEachParameter) {
  struct Case {
    int n;
    int16_t value;
    bool accepted;
    int16_t stored;
  };
  // Parameters 1 and 9 store 1 for other nonzero values, such as 5 and 7, while 7 keeps -3 as it
  // is.
  for (const Case c : std::vector<Case>{
           {1, 5, true, 1},
           {3, 0, false, 1},
           {3, 4, true, 4},
           {4, 31999, true, 31999},
           {4, 32000, false, 0},
           {5, -1, false, 0},
           {6, 0, true, 0},
           {7, -3, true, -3},
           {9, 7, true, 1},
       }) {
    // Starting from the defaults each time, a refused value must leave the default: 3 turns down 0
    // and stays at 1.
    PrtSetParamDefaults();
    EXPECT_EQ(PrtSetParam(c.n, c.value), c.accepted) << c.n << " " << c.value;
    EXPECT_EQ(PrtGetParam(c.n), c.stored) << c.n << " " << c.value;
  }
}

TEST_F(PrintParams, NumberTwoAndThoseOutsideTheRangeNameNone) {
  for (int n : {0, 2, 10, -1}) {
    EXPECT_FALSE(PrtGetParam(n).has_value()) << n;
    EXPECT_FALSE(PrtSetParam(n, 1)) << n;
  }
}

}  // namespace
}  // namespace parlotte
