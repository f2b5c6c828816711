/*
 * Gives callers raw byte segments of the current outline to create, read and free, and keeps the
 * ids of its symbol segments by bucket; without a current outline nothing is changed, and results
 * are empty or kNone.
 */
#include "outline/segments.h"

#include "outline/storage/state.h"

namespace parlotte {

using namespace store;

namespace {

// The segments of items, strings and stored objects are not for callers to write or free.
Segment* FindPlain(SegmentId id) {
  Segment* segment = state.current ? state.current->Find(id) : nullptr;
  if (!segment || segment->holdsItems) return nullptr;
  // Read only once the segment is known to exist, since the descriptor is looked up by the same
  // id.
  const Field<SegmentFlag> flags = state.current->block().descriptor(id).flags();
  const bool isHeap = flags.Has(SegmentFlag::kStringHeap) || flags.Has(SegmentFlag::kBlobStore);
  return isHeap ? nullptr : segment;
}

}  // namespace

SegmentId OutSegCreatePlain(size_t dataSize) {
  return state.current ? state.current->Add(PlainSegmentImage(dataSize)) : SegmentId::kNone;
}

Bytes OutSegData(SegmentId id) {
  Segment* segment = FindPlain(id);
  // Skips the segment header, so byte 0 of the view is the first data byte.
  return segment ? Bytes(segment->image).From(SegmentHeader::kSize) : Bytes();
}

void OutSegFree(SegmentId id) {
  if (FindPlain(id)) state.current->Free(id);
}

SegmentId OutSymbolSegment(size_t bucket) {
  if (!state.current || bucket >= kSymbolSegmentCount) return SegmentId::kNone;
  return state.current->block().symbolSegment(bucket).get();
}

void OutSetSymbolSegment(size_t bucket, SegmentId segment) {
  if (!state.current || bucket >= kSymbolSegmentCount) return;
  state.current->block().symbolSegment(bucket).Set(segment);
  NoteChange();
}

}  // namespace parlotte
