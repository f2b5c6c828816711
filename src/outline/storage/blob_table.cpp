/*
 * Keeps an outline's named objects: the store's own segment holds a directory and a heap of small
 * records, and further segments hold the objects themselves. Entries hang in one chain per name
 * bucket, and the records of data segments hang in a chain of their own, all linked by heap
 * handles. An entry leads to its object through a segment record, which says whether the object is
 * a block in a shared heap or fills a dedicated segment. Views are built anew from the image at
 * nearly every step, because taking room can invalidate them.
 */
#include "outline/storage/blob_table.h"

#include <algorithm>
#include <bit>

namespace parlotte::store {
namespace {

constexpr size_t kNewStoreSize = 318;
constexpr size_t kNewSharedSize = 256;
// Compared with the object's size without its header; from this many bytes on, an object gets a
// segment of its own.
constexpr size_t kDedicatedSize = 32768;

// The sum wraps at 16 bits. For "AB" the hash goes from 65 to 130 + 66 = 196, and 196 % 29 gives
// bucket 22. Stored entries sit in the chains this picks, so a change here would hide them from
// FindByName and Remove.
size_t BucketOf(std::string_view name) {
  if (name.empty()) return BlobDirectory::kUnnamedBucket;
  uint16_t hash = 0;
  for (const char character : name) hash = std::rotl(hash, 1) + static_cast<uint8_t>(character);
  return hash % BlobDirectory::kNamedBuckets;
}

}  // namespace

std::optional<BlobTable> BlobTable::Of(Outline* outline) {
  if (!outline) return std::nullopt;
  ByteVector* image =
      outline->FindImage(outline->block().blobStore().get(), SegmentFlag::kBlobStore);
  if (!image) return std::nullopt;
  // The heap must begin right after the directory, whose last bucket, number 29, lies at 42 + 2 *
  // 29 = 100 and ends at 102.
  if (MovableHeap(*image).arena() != BlobDirectory::kEnd) outline->FailDamaged();
  return BlobTable(*outline, *image);
}

std::optional<BlobTable> BlobTable::OfOrNew(Outline* outline) {
  if (outline && !Of(outline)) {
    ByteVector image = PlainSegmentImage(kNewStoreSize);
    MovableHeap::Format(image, BlobDirectory::kEnd);
    const SegmentId segment = outline->Add(std::move(image), SegmentFlag::kBlobStore);
    // Of finds the store through this id, so it has to be set before the call below.
    outline->block().blobStore().Set(segment);
  }
  return Of(outline);
}

// Handles are gathered before anyone acts on them, so a caller may relink or free a record while
// it goes through the result.
std::vector<BlobTable::Handle> BlobTable::Chain(Handle first) const {
  std::vector<Handle> chain;
  for (Handle record = first; record; record = NextInChain(heap().Data(record)).get()) {
    if (chain.size() > image_->size()) ThrowDamagedData();  // It runs in a ring.
    chain.push_back(record);
  }
  return chain;
}

void BlobTable::PushFront(Field<Handle> head, Handle record) {
  // The record takes over the old head before the head is overwritten; the other way round, the
  // rest of the chain would be lost.
  NextInChain(heap().Data(record)).Set(head.get());
  head.Set(record);
}

// `link` is the field that leads to the current member: the head at first, then the previous
// member's next field. The first member thus needs no case of its own. Taking 7 out of 5, 7, 9
// writes 9 into the link of 5. A record that is not in the chain changes nothing.
void BlobTable::Unchain(Field<Handle> head, Handle record) {
  Field<Handle> link = head;
  for (const Handle member : Chain(head.get())) {
    const Field<Handle> next = NextInChain(heap().Data(member));
    if (member == record) return link.Set(next.get());
    link = next;
  }
}

std::vector<BlobId> BlobTable::Entries() const {
  std::vector<BlobId> entries;
  for (size_t bucket = 0; bucket <= BlobDirectory::kUnnamedBucket; ++bucket) {
    for (const Handle entry : Chain(directory().bucket(bucket).get()))
      entries.push_back(BlobId{entry});
  }
  return entries;
}

// The heap's other blocks are too short to be taken for entries.
std::optional<BlobEntry> BlobTable::Find(BlobId blob) const {
  const std::optional<Bytes> block = heap().Find(Raw(blob));
  if (!block || block->size() <= BlobEntry::kName) return std::nullopt;
  return BlobEntry(*block);
}

// Different names can share a bucket, and a name can occur under several kinds, so both are
// compared. Add puts new entries in front and does not look for duplicates, so the latest match
// wins.
BlobId BlobTable::FindByName(std::string_view name, BlobKind kind) const {
  for (const Handle handle : Chain(directory().bucket(BucketOf(name)).get())) {
    const BlobEntry entry = Entry(BlobId{handle});
    if (entry.kind().get() == kind && entry.name() == name) return BlobId{handle};
  }
  return BlobId::kNone;
}

BlobId BlobTable::Add(std::string_view name, BlobKind kind) {
  // One byte more than the name, so even an unnamed entry takes 21 bytes, the least that Find
  // accepts as an entry.
  const Handle handle = heap().Allocate(BlobEntry::kName + name.size() + 1);
  if (!handle) return BlobId::kNone;
  heap().Data(handle).Put(BlobEntry::kName, AsBytes(name));
  Entry(BlobId{handle}).kind().Set(kind);
  Entry(BlobId{handle}).bucket().Set(BucketOf(name));
  PushFront(directory().bucket(BucketOf(name)), handle);
  return BlobId{handle};
}

void BlobTable::Remove(BlobId blob) {
  // The entry is still needed for its object and for the name that picks its bucket, so its own
  // block goes last.
  DropObject(blob);
  Unchain(directory().bucket(BucketOf(Entry(blob).name())), Raw(blob));
  heap().Free(Raw(blob));
}

// Checks a record's segment against its kind before anyone touches the bytes. A shared segment
// must carry the kBlobStore flag and a dedicated one must not. The store's own segment carries
// that flag too, hence the separate comparison with `image_`.
ByteVector& BlobTable::DataImage(Handle record) const {
  const SegmentId id = SegmentRecord(record).segment().get();
  const bool isShared = SegmentRecord(record).kind().get() == DataSegmentKind::kShared;
  Segment* segment = outline_->Find(id);
  if (!segment || segment->holdsItems || &segment->image == image_) ThrowDamagedData();
  const Field<SegmentFlag> flags = outline_->block().descriptor(id).flags();
  if (flags.Has(SegmentFlag::kStringHeap) || flags.Has(SegmentFlag::kBlobStore) != isShared) {
    ThrowDamagedData();
  }
  return segment->image;
}

std::optional<StoredObject> BlobTable::Object(BlobId blob) const {
  const Handle record = Entry(blob).dataSegment().get();
  if (!record) return std::nullopt;
  ByteVector& image = DataImage(record);
  if (SegmentRecord(record).kind().get() == DataSegmentKind::kShared) {
    // Only shared segments use the block handle; in a dedicated one the object starts right behind
    // the segment header.
    return StoredObject(MovableHeap(image).Data(Entry(blob).dataBlock().get()));
  }
  return StoredObject(Bytes(image).From(SegmentHeader::kSize));
}

// `object` must include its 18-byte header, or the subtraction wraps. With 32786 bytes it has
// 32768 of data and gets a dedicated segment; with 32785 it goes to a shared one. The new object
// is placed before the old one is dropped, so a failure leaves the entry as it was.
bool BlobTable::SetObject(BlobId blob, ConstBytes object) {
  const bool isLarge = object.size() - StoredObject::kHeaderSize >= kDedicatedSize;
  const std::optional<Place> place = isLarge ? PlaceDedicated(object) : PlaceShared(object);
  if (!place) return false;
  // Counted before the old object is dropped: if both lie in the same segment, its count goes 1,
  // 2, 1 and never reaches 0, which would free the segment with the new object in it.
  SegmentRecord(place->segment).objectCount().Add(1);
  DropObject(blob);
  Entry(blob).dataSegment().Set(place->segment);
  Entry(blob).dataBlock().Set(place->block);
  Entry(blob).flags().Set(BlobFlag::kHasData, true);
  return true;
}

void BlobTable::DropObject(BlobId blob) {
  const BlobEntry entry = Entry(blob);
  const Handle handle = entry.dataSegment().get();
  if (!handle) return;
  ByteVector& image = DataImage(handle);
  const DataSegmentRecord record = SegmentRecord(handle);
  record.objectCount().Add(-1);
  // The last object takes its whole segment along. The record is freed after Unchain, which still
  // reads its link.
  if (record.objectCount().get() == 0) {
    outline_->Free(record.segment().get());
    Unchain(directory().firstDataSegment(), handle);
    heap().Free(handle);
  } else if (record.kind().get() == DataSegmentKind::kShared) {
    MovableHeap(image).Free(entry.dataBlock().get());
    record.isCompact().Set(false);
  }
  entry.dataSegment().Set(0);
  entry.dataBlock().Set(0);
  entry.flags().Set(BlobFlag::kHasData, false);
}

// The new record counts no objects yet; SetObject raises the count. If the outline takes no
// segment, the record is given back and the result is 0.
BlobTable::Handle BlobTable::AddDataSegment(DataSegmentKind kind, ByteVector image) {
  const Handle record = heap().Allocate(DataSegmentRecord::kSize);
  if (!record) return 0;
  Flags<SegmentFlag> flags;
  flags.Set(SegmentFlag::kBlobStore, kind == DataSegmentKind::kShared);
  const SegmentId segment = outline_->Add(std::move(image), flags);
  if (segment == SegmentId::kNone) {
    heap().Free(record);
    return 0;
  }
  SegmentRecord(record).kind().Set(kind);
  SegmentRecord(record).segment().Set(segment);
  PushFront(directory().firstDataSegment(), record);
  return record;
}

std::optional<BlobTable::Place> BlobTable::PlaceDedicated(ConstBytes object) {
  ByteVector image = PlainSegmentImage(object.size());
  Bytes(image).Put(SegmentHeader::kSize, object);
  const Handle record = AddDataSegment(DataSegmentKind::kDedicated, std::move(image));
  return record ? std::optional(Place{record, 0}) : std::nullopt;
}

std::optional<BlobTable::Place> BlobTable::PlaceShared(ConstBytes object) {
  // The first shared segment with room wins; a new one is made only when all have refused.
  for (const Handle record : Chain(directory().firstDataSegment().get())) {
    if (const std::optional<Place> place = TryPlace(record, object)) return place;
  }
  ByteVector image = PlainSegmentImage(kNewSharedSize);
  MovableHeap::Format(image, SegmentHeader::kSize);
  const Handle record = AddDataSegment(DataSegmentKind::kShared, std::move(image));
  return record ? TryPlace(record, object) : std::nullopt;
}

// The segment that had room moves to the front, as the likeliest to have more.
std::optional<BlobTable::Place> BlobTable::TryPlace(Handle record, ConstBytes object) {
  if (SegmentRecord(record).kind().get() != DataSegmentKind::kShared) return std::nullopt;
  MovableHeap objects(DataImage(record));
  const Handle block = objects.Allocate(object.size());
  if (!block) return std::nullopt;
  objects.Data(block).Put(0, object);
  // Makes the next Compact visit this segment again.
  SegmentRecord(record).isCompact().Set(false);
  Unchain(directory().firstDataSegment(), record);
  PushFront(directory().firstDataSegment(), record);
  return Place{record, block};
}

// Shared segments that have not changed since the last pass are skipped. No handle is rewritten
// here, as handles stay valid when their blocks move. The store's own heap has no such flag and is
// compacted each time, last, because the record views above lie in it.
void BlobTable::Compact() {
  for (const Handle handle : Chain(directory().firstDataSegment().get())) {
    const DataSegmentRecord record = SegmentRecord(handle);
    if (record.kind().get() != DataSegmentKind::kShared || record.isCompact().get()) continue;
    MovableHeap(DataImage(handle)).Compact();
    record.isCompact().Set(true);
  }
  heap().Compact();
}

}  // namespace parlotte::store
