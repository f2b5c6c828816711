/*
 * Checks with a table of cases how sizes given in hundredths of a cell become pixels, each axis by
 * itself.
 */
#include "windows/type_defaults.h"

#include <gtest/gtest.h>

namespace parlotte {
namespace {

TEST(TypeDefaults, ScaleHundredthsOfACellAndKeepNone) {
  // Halves round up: 150 hundredths of 7 are 10.5 and give 11. The mark for no size passes through
  // unscaled.
  const struct {
    SIZE hundredths, cell, pixels;
  } cases[] = {
      {{100, 100}, {8, 16}, {8, 16}},
      {{825, 150}, {8, 16}, {66, 24}},
      {{150, 150}, {7, 15}, {11, 23}},
      {{0, 100}, {8, 16}, {0, 16}},
      {{kNoScaledSize, kNoScaledSize}, {8, 16}, {kNoScaledSize, kNoScaledSize}},
  };
  for (const auto& [hundredths, cell, pixels] : cases) {
    EXPECT_EQ(WndScaleSize(hundredths, cell), pixels) << hundredths.cx << " " << hundredths.cy;
  }
}

}  // namespace
}  // namespace parlotte
