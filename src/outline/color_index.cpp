#include "outline/color_index.h"

#include <algorithm>
#include <array>

namespace parlotte {
namespace {

constexpr std::array<uint32_t, 37> kColors = {
    kDefaultColorValue,
    kDefaultColorValue,  // Default
    0x0000FF,            // Red
    0x000080,            // Dark Red
    0x00FF00,            // Green
    0x008000,            // Dark Green
    0xFF0000,            // Blue
    0x800000,            // Dark Blue
    0x00FFFF,            // Yellow
    0x008080,            // Chartreuse
    0xFF00FF,            // Magenta
    0x800080,            // Purple
    0xFFFF00,            // Cyan
    0x808000,            // Teal
    0xFFFFFF,            // White
    0xC0C0C0,            // Gray
    0x808080,            // Dark Gray
    0x000000,            // Black
    kSystemWindowColorValue,
    kSystemTextColorValue,
    kSystemFrameColorValue,
    0xE2E2E2,  // Light Gray
    0xBFFFBF,  // Light Green
    0xFFFFBF,  // Sky
    0x80FFFF,  // Maize
    0x7F7FFF,  // Salmon
    0x5D0000,  // Royal Blue
    0x007FFF,  // Marigold
    0x800000,  // Midnight Blue
    0x404000,  // Jade
    0xFFFF7F,  // Light Aqua
    0xBFBF25,  // Dark Aqua
    0x000050,  // Burgundy
    0xFF7FFF,  // Orchid
    0xFF7F7F,  // Periwinkle
    0xFFBFBF,  // Light Periwinkle
    0x404040,  // Charcoal
};

// The basic colours by their place in the colour choice dialog: Red, Blue, Green, Purple, Dark Red,
// Chartreuse, Dark Blue, White, Dark Green, Magenta, Cyan, Dark Gray, Yellow, Teal, Gray, Black.
constexpr std::array<uint16_t, 16> kBasicColorOrder = {2, 6,  4,  11, 3, 9,  7,  14,
                                                       5, 10, 12, 16, 8, 13, 15, 17};
constexpr uint16_t kOrderStep = 2;
// Index 0 is no choice at all.
constexpr ptrdiff_t kFirstNamedIndex = 1;

}  // namespace

uint16_t ColorIndexToOrder(uint16_t index) {
  const auto* found = std::find(kBasicColorOrder.begin(), kBasicColorOrder.end(), index);
  if (found == kBasicColorOrder.end()) return kNotBasicColorOrder;
  return static_cast<uint16_t>((found - kBasicColorOrder.begin()) * kOrderStep);
}

uint32_t ColorIndexToRgb(uint16_t index) {
  return index < kColors.size() ? kColors[index] : kDefaultColorValue;
}

std::optional<uint16_t> ColorRgbToIndex(uint32_t color) {
  const auto* found = std::find(kColors.begin() + kFirstNamedIndex, kColors.end(), color);
  if (found == kColors.end()) return std::nullopt;
  return static_cast<uint16_t>(found - kColors.begin());
}

}  // namespace parlotte
