/*
 * Works out, once for each item type, where every window attribute lies in that type's record, and
 * answers lookups from the result. Building walks the item-type table depth first, appending slots
 * to two default images of equal length, then the bitmaps. The size of those images is therefore
 * the record size, and one offset serves both of them. Lookups by attribute rely on the offsets
 * noted during that walk and on the attribute list being sorted afterwards.
 */
#include "outline/storage/win_attr_layout.h"

#include <algorithm>
#include <climits>
#include <memory>

#include "base/words.h"
#include "outline/attributes.h"
#include "outline/type_groups.h"

namespace parlotte::store {
namespace {

size_t SlotSize(DataCode code) {
  const size_t fixedSize = DescribeDataCode(code).fixedSize;
  return fixedSize ? fixedSize : sizeof(Unit);
}

// A form's record is the exception among those of the windows with contents.
bool HasSecondBitmap(ItemType type) {
  return ItemTypeIsClass(type) || (TypeHasContents(type) && type != ItemType::kFormWindow);
}

}  // namespace

bool IsInheritable(ItemType attribute) {
  return ItemTypeHasFlag(attribute, TypeFlag::kInheritable) || TypeIsLabelItem(attribute);
}

bool IsPositionAttribute(ItemType attribute) {
  using enum ItemType;
  return TypeIsOneOf(attribute, kBeginX, kBeginY, kEndX, kEndY, kLeft, kTop);
}

const WinAttrLayout* WinAttrLayout::Of(ItemType type) {
  static std::array<std::unique_ptr<WinAttrLayout>, kLastItemType + 1> layouts;
  if (!IsValidItemType(type)) return nullptr;
  std::unique_ptr<WinAttrLayout>& layout = layouts[Raw(type)];
  // A layout is built on first request and kept, so the pointers given out stay valid. A type
  // without a record leaves its entry null.
  if (!layout && ItemTypeHasFlag(type, TypeFlag::kWinAttrRecord)) {
    layout = std::make_unique<WinAttrLayout>(type);
  }
  return layout.get();
}

const WinAttrLayout* WinAttrLayout::Of(ConstBytes record) {
  return record.size() < sizeof(ItemType) ? nullptr : Of(ItemType{record.U16(0)});
}

WinAttrLayout::WinAttrLayout(ItemType type) {
  // The type comes first, which lets a record name its own layout. It also puts the first slot
  // past offset 0, so 0 can mean that an attribute is absent.
  AppendU16(defaults_, Raw(type));
  AppendU16(classDefaults_, Raw(type));
  for (const ItemType attribute : DescribeItemType(type).attributes) AddAttribute(attribute);
  std::ranges::sort(attributes_);

  firstBitmap_ = defaults_.size();
  // Gives at least one byte, and a spare one when the count divides evenly: 15 attributes take 2
  // bytes, 16 take 3.
  bitmapSize_ = attributes_.size() / CHAR_BIT + 1;
  defaults_.resize(firstBitmap_ + bitmapSize_ * (HasSecondBitmap(type) ? 2 : 1));
  classDefaults_.resize(defaults_.size());
}

void WinAttrLayout::AddAttribute(ItemType attribute) {
  const ItemTypeInfo& info = DescribeItemType(attribute);
  attributes_.push_back(attribute);
  // Noted before any slot is added, so an attribute without data codes still gets a nonzero offset
  // and counts as present.
  offsets_.at(Raw(attribute)) = defaults_.size();
  for (const DataCode code : info.dataCodes) AddSlot(attribute, code);
  for (const ItemType member : info.attributes) AddAttribute(member);
  for (const ItemType member : info.defaultChildren) AddAttribute(member);
}

void WinAttrLayout::AddSlot(ItemType attribute, DataCode code) {
  const uint16_t slot = defaults_.size();
  defaults_.resize(slot + SlotSize(code));
  classDefaults_.resize(defaults_.size());
  if (DescribeDataCode(code).fixedSize == 0) variableSlots_.push_back(slot);
  if (code == DataCode::kResource) resourceSlots_.push_back(slot);
  if (code != DataCode::kList) return;

  const bool isChoice = DescribeItemType(attribute).display == DisplayClass::kChoice;
  // Only the class image differs here: an attribute that can come from a class starts with the
  // choice that defers to it.
  const bool followsClass =
      isChoice && (IsInheritable(attribute) || IsPositionAttribute(attribute));
  const uint16_t choice = isChoice ? ItemTypeDefault(attribute) : 1;
  Bytes(defaults_).SetU16(slot, choice);
  Bytes(classDefaults_).SetU16(slot, followsClass ? kClassDefaultChoice : choice);
}

bool WinAttrLayout::Has(ItemType attribute) const {
  return IsValidItemType(attribute) && offsets_[Raw(attribute)] != 0;
}

std::optional<size_t> WinAttrLayout::SlotOf(ItemType attribute, DataCode code) const {
  if (!Has(attribute)) return std::nullopt;
  size_t slot = offsets_[Raw(attribute)];
  for (const DataCode carried : DescribeItemType(attribute).dataCodes) {
    if (carried == code) return slot;
    // The slots of one attribute are adjacent, in table order. With an offset of 40 and codes of 2
    // and 4 bytes, the second is at 42.
    slot += SlotSize(carried);
  }
  return std::nullopt;
}

std::optional<WinAttrLayout::Bit> WinAttrLayout::BitOf(ItemType attribute,
                                                       WinAttrBitmap bitmap) const {
  const size_t start = firstBitmap_ + (bitmap == WinAttrBitmap::kFromBase ? bitmapSize_ : 0);
  // Without a second bitmap, its start equals the record size, and the request gives nothing.
  if (!Has(attribute) || start >= size()) return std::nullopt;
  const size_t index = std::ranges::lower_bound(attributes_, attribute) - attributes_.begin();
  // Index 11 gives the second byte of the bitmap and mask 8.
  return Bit{start + index / CHAR_BIT, static_cast<uint8_t>(1 << index % CHAR_BIT)};
}

}  // namespace parlotte::store
