// Where each value lies in the window-attribute record of an item type. The layouts follow from the
// item-type table alone.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "base/bytes.h"
#include "outline/win_attr.h"
#include "resources/data_code.h"
#include "resources/item_type.h"

namespace parlotte::store {

// A slot of a code of any length holds the unit of a block, which holds a length and the bytes.
inline constexpr size_t kLengthSize = 2;

class WinAttrLayout {
 public:
  // Null for a type that has no record.
  static const WinAttrLayout* Of(ItemType type);
  // The layout that a record names; null for an empty record.
  static const WinAttrLayout* Of(ConstBytes record);

  explicit WinAttrLayout(ItemType type);

  size_t size() const { return defaults_.size(); }
  std::span<const ItemType> attributes() const { return attributes_; }
  std::span<const uint16_t> variableSlots() const { return variableSlots_; }
  std::span<const uint16_t> resourceSlots() const { return resourceSlots_; }

  // A new record: for an item that stands alone, and for one that may take values from a class.
  ConstBytes defaults() const { return defaults_; }
  ConstBytes classDefaults() const { return classDefaults_; }

  bool Has(ItemType attribute) const;
  std::optional<size_t> SlotOf(ItemType attribute, DataCode code) const;

  struct Bit {
    size_t offset;
    uint8_t mask;
  };
  std::optional<Bit> BitOf(ItemType attribute, WinAttrBitmap bitmap) const;

 private:
  void AddAttribute(ItemType attribute);
  void AddSlot(ItemType attribute, DataCode code);

  std::array<uint16_t, kLastItemType + 1> offsets_ = {};  // By attribute; 0 where there is none.
  std::vector<ItemType> attributes_;
  std::vector<uint16_t> variableSlots_;
  std::vector<uint16_t> resourceSlots_;
  ByteVector defaults_;
  ByteVector classDefaults_;
  size_t firstBitmap_ = 0;
  size_t bitmapSize_ = 0;
};

// Whether objects take the attribute from their class, and whether only class children do.
bool IsInheritable(ItemType attribute);
bool IsPositionAttribute(ItemType attribute);

}  // namespace parlotte::store
