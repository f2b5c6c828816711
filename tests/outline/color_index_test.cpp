/*
 * Checks the conversions of outline colour indexes: index to colour value, index to place in the
 * dialog order, and colour value back to index. Each test walks a table of pairs and streams the
 * input, so that a failure names its pair.
 */
#include "outline/color_index.h"

#include <gtest/gtest.h>

#include <optional>
#include <utility>
#include <vector>

namespace parlotte {
namespace {

TEST(ColorIndex, GivesTheNamedColours) {
  // The values hold blue in the high byte and red in the low one, so 0x0000FF is a red and
  // 0x800000 a dark blue.
  const std::vector<std::pair<uint16_t, uint32_t>> cases = {{1, kDefaultColorValue},
                                                            {399, kDefaultColorValue},
                                                            {2, 0x0000FF},
                                                            {7, 0x800000},
                                                            {28, 0x800000},
                                                            {18, kSystemWindowColorValue},
                                                            {20, kSystemFrameColorValue},
                                                            {36, 0x404040}};
  for (auto [index, rgb] : cases) EXPECT_EQ(ColorIndexToRgb(index), rgb) << index;
}

TEST(ColorIndex, PlacesBasicColoursInTheDialogOrder) {
  // The sixteen basic colours take the even places 0 to 30. The other indexes here, 0 among them,
  // get 1, an odd place that cannot clash with those.
  const std::vector<std::pair<uint16_t, uint16_t>> cases = {
      {2, 0},   {6, 2},   {4, 4},   {11, 6},  {3, 8},   {9, 10},  {7, 12},
      {14, 14}, {5, 16},  {10, 18}, {12, 20}, {16, 22}, {8, 24},  {13, 26},
      {15, 28}, {17, 30}, {1, 1},   {18, 1},  {28, 1},  {399, 1}, {0, 1}};
  for (auto [index, order] : cases) EXPECT_EQ(ColorIndexToOrder(index), order) << index;
}

// Dark Blue and Midnight Blue are the same colour: the first name serves.
TEST(ColorIndex, NamesAColourByItsFirstIndex) {
  const std::vector<std::pair<uint32_t, std::optional<uint16_t>>> cases = {
      {kDefaultColorValue, 1},     {0x0000FF, 2},           {0x800000, 7}, {0x404040, 36},
      {kSystemTextColorValue, 19}, {0x123456, std::nullopt}};
  for (auto [rgb, index] : cases) EXPECT_EQ(ColorRgbToIndex(rgb), index) << rgb;
}

}  // namespace
}  // namespace parlotte
