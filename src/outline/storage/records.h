// The stored records of an outline, as views with named fields. docs/file-format.md has their
// layouts.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>

#include "base/bytes.h"
#include "base/flags.h"
#include "base/words.h"
#include "outline/handles.h"
#include "outline/item_flags.h"
#include "outline/outlines.h"
#include "resources/item_type.h"

namespace parlotte::store {

// The bits of an item's flag word that only the store may change.
enum class RecordFlag : uint16_t {
  kFree = 0x0001,
  kEmbedded = 0x0004,  // The data lies in the record.
  kClone = 0x0040,     // The record stands for an item of another segment.
  kRoot = 0x0080,
  kPlaced = 0x2000,  // A clone stands for this item.
};

// One item, or a clone, as it lies in its segment.
class ItemRecord {
 public:
  static constexpr size_t kSize = 19;
  static constexpr size_t kUnits = 5;
  static constexpr size_t kMaxEmbedded = 3;

  explicit ItemRecord(Bytes bytes) : bytes_(bytes) {}

  ItemType type() const { return ItemType{bytes_.U16(kType)}; }
  uint16_t flags() const { return bytes_.U16(kFlags); }
  bool Has(RecordFlag flag) const { return flags() & Raw(flag); }
  bool Has(ItemFlag flag) const { return flags() & Raw(flag); }
  bool isFree() const { return Has(RecordFlag::kFree); }
  bool isClone() const { return Has(RecordFlag::kClone); }
  bool isEmbedded() const { return Has(RecordFlag::kEmbedded); }

  // The data field has one of three forms.
  Bytes embeddedData() const { return bytes_.Sub(kData + 1, kMaxEmbedded).First(bytes_.U8(kData)); }
  Unit dataBlock() const { return bytes_.U16(kData); }
  uint16_t dataLength() const { return bytes_.U16(kDataLength); }
  HITEM cloneTarget() const { return {bytes_.U32(kData)}; }

  uint8_t lineCount() const { return bytes_.U8(kLineCount); }
  Unit parent() const { return bytes_.U16(kParent); }
  Unit nextSibling() const { return bytes_.U16(kNextSibling); }
  Unit previousSibling() const { return bytes_.U16(kPreviousSibling); }
  Unit firstChild() const { return bytes_.U16(kFirstChild); }
  uint16_t childLines() const { return bytes_.U16(kChildLines); }

  void Clear() const { bytes_.Fill(0); }
  void SetType(ItemType type) const { bytes_.SetU16(kType, Raw(type)); }
  void SetFlags(uint16_t mask, uint16_t bits) const {
    bytes_.SetU16(kFlags, (flags() & ~mask) | (bits & mask));
  }
  template <typename Flag>
  void Set(Flag flag, bool on = true) const {
    SetFlags(Raw(flag), on ? Raw(flag) : 0);
  }

  void SetEmbeddedData(ConstBytes data) const {
    Set(RecordFlag::kEmbedded);
    bytes_.SetU32(kData, data.size());
    embeddedData().Put(0, data);
  }
  void SetDataBlock(Unit block, uint16_t length) const {
    Set(RecordFlag::kEmbedded, false);
    bytes_.SetU32(kData, MakeLong(block, length));
  }
  void SetCloneTarget(HITEM target) const {
    Set(RecordFlag::kEmbedded, false);
    Set(RecordFlag::kClone);
    bytes_.SetU32(kData, target.value);
  }

  void SetLineCount(uint8_t count) const { bytes_.SetU8(kLineCount, count); }
  void SetParent(Unit unit) const { bytes_.SetU16(kParent, unit); }
  void SetNextSibling(Unit unit) const { bytes_.SetU16(kNextSibling, unit); }
  void SetPreviousSibling(Unit unit) const { bytes_.SetU16(kPreviousSibling, unit); }
  void SetFirstChild(Unit unit) const { bytes_.SetU16(kFirstChild, unit); }
  void SetChildLines(uint16_t count) const { bytes_.SetU16(kChildLines, count); }

 private:
  static constexpr size_t kType = 0;
  static constexpr size_t kFlags = 2;
  static constexpr size_t kData = 4;
  static constexpr size_t kDataLength = 6;
  static constexpr size_t kLineCount = 8;
  static constexpr size_t kParent = 9;
  static constexpr size_t kNextSibling = 11;
  static constexpr size_t kPreviousSibling = 13;
  static constexpr size_t kFirstChild = 15;
  static constexpr size_t kChildLines = 17;

  Bytes bytes_;
};

// A field of a stored record that is read and written as a number, an enum or a handle.
template <typename T>
class Field {
 public:
  Field(Bytes record, size_t offset) : record_(record), offset_(offset) {}

  T get() const {
    if constexpr (sizeof(T) == 1) return static_cast<T>(record_.U8(offset_));
    if constexpr (sizeof(T) == 2) return static_cast<T>(record_.U16(offset_));
    if constexpr (sizeof(T) == 4) return std::bit_cast<T>(record_.U32(offset_));
  }
  void Set(T value) const {
    if constexpr (sizeof(T) == 1) record_.SetU8(offset_, static_cast<uint8_t>(value));
    if constexpr (sizeof(T) == 2) record_.SetU16(offset_, static_cast<uint16_t>(value));
    if constexpr (sizeof(T) == 4) record_.SetU32(offset_, std::bit_cast<uint32_t>(value));
  }
  void Add(int64_t amount) const { Set(static_cast<T>(get() + amount)); }

  // For a field of bits that an enum names.
  bool Has(T flag) const { return Raw(get()) & Raw(flag); }
  void Set(T flag, bool on) const {
    Set(static_cast<T>(on ? Raw(get()) | Raw(flag) : Raw(get()) & ~Raw(flag)));
  }

 private:
  Bytes record_;
  size_t offset_;
};

// The first 40 bytes of every segment. Its heap, if it has one, owns the first 16.
class SegmentHeader {
 public:
  static constexpr size_t kSize = 40;

  explicit SegmentHeader(Bytes image) : bytes_(image) {}

  Field<SegmentId> id() const { return {bytes_, 16}; }
  Field<uint16_t> itemCount() const { return {bytes_, 18}; }
  Field<Unit> firstItem() const { return {bytes_, 20}; }
  Field<Unit> itemLimit() const { return {bytes_, 22}; }  // One past the last record's unit.
  Field<Unit> freeItem() const { return {bytes_, 24}; }
  Field<HITEM> cloneItem() const { return {bytes_, 26}; }  // Stands for the segment's top item.

 private:
  Bytes bytes_;
};

enum class StorageMethod : uint8_t { kPlain = 0, kZeroRun = 1, kImploded = 2 };

enum class SegmentFlag : uint16_t {
  kInUse = 0x0001,
  kStringHeap = 0x0080,
  kOldImploded = 0x0100,
  kItems = 0x0200,
  kBlobStore = 0x0400,
};

class SegmentDescriptor {
 public:
  static constexpr size_t kSize = 20;

  explicit SegmentDescriptor(Bytes bytes) : bytes_(bytes.First(kSize)) {}

  Field<uint32_t> filePosition() const { return {bytes_, 0}; }
  Field<uint32_t> size() const { return {bytes_, 4}; }
  Field<SegmentFlag> flags() const { return {bytes_, kFlags}; }

  StorageMethod method() const {
    return static_cast<StorageMethod>((bytes_.U8(kFlags) & kMethodMask) >> 1);
  }
  void SetMethod(StorageMethod method) const {
    flags().Set(SegmentFlag::kOldImploded, false);
    bytes_.SetU8(kFlags, (bytes_.U8(kFlags) & ~kMethodMask) | Raw(method) << 1);
  }

  // An older writer marked imploded images apart from the method bits.
  void NormalizeMethod() const {
    if (flags().Has(SegmentFlag::kOldImploded)) SetMethod(StorageMethod::kImploded);
  }

  void Clear() const { bytes_.Fill(0); }

 private:
  static constexpr size_t kFlags = 12;
  static constexpr uint8_t kMethodMask = 0x06;

  Bytes bytes_;
};

enum class ItemCounter {
  kFunctions,
  kStatements,
  kDialogBoxes,
  kFormWindows,
  kTableWindows,
  kMdiWindows,
  kOtherWindows,
  kDeclarations,
  kComments,
};

enum class LoadFlag : uint8_t { kRecountLines = 0x08, kHasStartupList = 0x20 };

// The header of an outline, which ends in the descriptors of its segments.
class OutlineBlock {
 public:
  static constexpr size_t kMinSize = 526;
  static constexpr size_t kMaxSize = 0xFFFF;
  static constexpr size_t kFirstDescriptor = 398;
  static constexpr size_t kStringSegmentCount = 12;

  static constexpr SegmentId IdOf(size_t index) {
    return static_cast<SegmentId>(kFirstDescriptor + index * SegmentDescriptor::kSize);
  }

  explicit OutlineBlock(Bytes bytes) : bytes_(bytes) {}

  Field<HITEM> root() const { return {bytes_, 0}; }
  Field<HITEM> editedItem() const { return {bytes_, 4}; }
  Field<HITEM> markParent() const { return {bytes_, 8}; }
  Field<uint32_t> itemCount() const { return {bytes_, 12}; }
  Field<uint32_t> counter(ItemCounter kind) const { return {bytes_, 20 + size_t{4} * Raw(kind)}; }
  Field<int32_t> progressCount() const { return {bytes_, 56}; }
  Field<uint32_t> weightedCount() const { return {bytes_, 60}; }
  Field<uint16_t> descriptorsEnd() const { return {bytes_, 94}; }
  Field<uint16_t> size() const { return {bytes_, 96}; }
  Field<OutlineFlag> flags() const { return {bytes_, 100}; }
  Field<SegmentId> symbolSegment(size_t bucket) const { return {bytes_, 104 + 2 * bucket}; }
  Field<LoadFlag> loadFlags() const { return {bytes_, 203}; }
  Field<SegmentId> stringSegment(size_t heap) const { return {bytes_, 342 + 2 * heap}; }
  Field<SegmentId> blobStore() const { return {bytes_, 366}; }
  Field<HITEM> application() const { return {bytes_, 370}; }
  Field<int32_t> applicationChildLines() const { return {bytes_, 374}; }
  Field<int32_t> rootChildLines() const { return {bytes_, 378}; }

  SegmentDescriptor descriptor(SegmentId id) const {
    return SegmentDescriptor(bytes_.From(Raw(id)));
  }

 private:
  Bytes bytes_;
};

}  // namespace parlotte::store
