// The stored records of the object store, as views with named fields.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "outline/blob_store.h"
#include "outline/storage/movable_heap.h"
#include "outline/storage/records.h"

namespace parlotte::store {

// The part of the store's segment that precedes its heap.
class BlobDirectory {
 public:
  static constexpr size_t kNamedBuckets = 29;
  static constexpr size_t kUnnamedBucket = kNamedBuckets;
  static constexpr size_t kEnd = 102;

  explicit BlobDirectory(Bytes image) : bytes_(image) {}

  Field<MovableHeap::Handle> firstDataSegment() const { return {bytes_, 40}; }
  Field<MovableHeap::Handle> bucket(size_t number) const { return {bytes_, 42 + 2 * number}; }

 private:
  Bytes bytes_;
};

// Entries and data-segment records both begin with the handle of the next one in their chain.
inline Field<MovableHeap::Handle> NextInChain(Bytes record) { return {record, 0}; }

enum class BlobFlag : uint8_t { kHasData = 0x01, kUser = 0x02 };

class BlobEntry {
 public:
  static constexpr size_t kName = 20;

  explicit BlobEntry(Bytes bytes) : bytes_(bytes) {}

  Field<MovableHeap::Handle> next() const { return NextInChain(bytes_); }
  Field<BlobKind> kind() const { return {bytes_, 2}; }
  Field<uint16_t> references() const { return {bytes_, 4}; }
  Field<uint32_t> userValue() const { return {bytes_, 6}; }
  Field<MovableHeap::Handle> dataSegment() const { return {bytes_, 10}; }
  Field<MovableHeap::Handle> dataBlock() const { return {bytes_, 12}; }
  Field<uint16_t> bucket() const { return {bytes_, 14}; }
  Field<BlobFlag> flags() const { return {bytes_, 16}; }
  std::string_view name() const { return bytes_.Text(kName); }

 private:
  Bytes bytes_;
};

// A shared segment is a heap of objects; a dedicated one holds a single large object.
enum class DataSegmentKind : uint16_t { kShared = 0, kDedicated = 1 };

class DataSegmentRecord {
 public:
  static constexpr size_t kSize = 10;

  explicit DataSegmentRecord(Bytes bytes) : bytes_(bytes) {}

  Field<MovableHeap::Handle> next() const { return NextInChain(bytes_); }
  Field<DataSegmentKind> kind() const { return {bytes_, 2}; }
  Field<SegmentId> segment() const { return {bytes_, 4}; }
  Field<uint16_t> objectCount() const { return {bytes_, 6}; }
  Field<bool> isCompact() const { return {bytes_, 8}; }

 private:
  Bytes bytes_;
};

enum class ObjectCoding : uint16_t { kPlain = 0, kImploded = 1 };

class StoredObject {
 public:
  static constexpr size_t kHeaderSize = 18;

  explicit StoredObject(Bytes bytes) : bytes_(bytes) {}

  Field<uint32_t> size() const { return {bytes_, 0}; }
  Field<uint32_t> storedSize() const { return {bytes_, 4}; }
  Field<uint32_t> fileTime() const { return {bytes_, 8}; }
  Field<uint32_t> fileCrc() const { return {bytes_, 12}; }
  Field<ObjectCoding> coding() const { return {bytes_, 16}; }

  Bytes whole() const { return bytes_.First(kHeaderSize + size_t{storedSize().get()}); }
  Bytes payload() const { return whole().From(kHeaderSize); }

 private:
  Bytes bytes_;
};

}  // namespace parlotte::store
