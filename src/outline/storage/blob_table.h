// The entries of an outline's object store, and the segments that hold their data. Views of them
// last until the next call that takes room.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "outline/storage/blob_records.h"
#include "outline/storage/outline.h"

namespace parlotte::store {

class BlobTable {
 public:
  // Nothing if the outline has no store yet.
  static std::optional<BlobTable> Of(Outline* outline);
  static std::optional<BlobTable> OfOrNew(Outline* outline);

  std::vector<BlobId> Entries() const;
  std::optional<BlobEntry> Find(BlobId blob) const;
  BlobId FindByName(std::string_view name, BlobKind kind) const;

  // An entry without references or data.
  BlobId Add(std::string_view name, BlobKind kind);
  void Remove(BlobId blob);

  // These take an entry that exists.
  std::optional<StoredObject> Object(BlobId blob) const;
  bool SetObject(BlobId blob, ConstBytes object);
  void DropObject(BlobId blob);

  void Compact();

 private:
  using Handle = MovableHeap::Handle;

  struct Place {
    Handle segment;
    Handle block;
  };

  BlobTable(Outline& outline, ByteVector& image) : outline_(&outline), image_(&image) {}

  MovableHeap heap() const { return MovableHeap(*image_); }
  BlobDirectory directory() const { return BlobDirectory(*image_); }
  BlobEntry Entry(BlobId blob) const { return BlobEntry(heap().Data(Raw(blob))); }
  DataSegmentRecord SegmentRecord(Handle record) const {
    return DataSegmentRecord(heap().Data(record));
  }

  std::vector<Handle> Chain(Handle first) const;
  void PushFront(Field<Handle> head, Handle record);
  void Unchain(Field<Handle> head, Handle record);

  ByteVector& DataImage(Handle record) const;
  Handle AddDataSegment(DataSegmentKind kind, ByteVector image);
  std::optional<Place> PlaceDedicated(ConstBytes object);
  std::optional<Place> PlaceShared(ConstBytes object);
  std::optional<Place> TryPlace(Handle record, ConstBytes object);

  Outline* outline_;
  ByteVector* image_;
};

}  // namespace parlotte::store
