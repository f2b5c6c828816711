#include "outline/storage/outline.h"

#include <algorithm>
#include <memory>

#include "base/scope.h"
#include "outline/segments.h"
#include "outline/storage/item_segment.h"
#include "outline/storage/movable_heap.h"
#include "outline/storage/segment_coding.h"
#include "outline/storage/state.h"
#include "resources/string_id.h"
#include "services/message_box.h"
#include "services/non_local_exit.h"
#include "services/services.h"

namespace parlotte::store {
namespace {

constexpr size_t kBlockGrowth = 256;

// Only a stored object has a segment that is larger than the items' segments can be.
constexpr size_t kMaxPlainSegmentSize = 16 << 20;

// No coding makes more than this of one stored byte.
constexpr size_t kMaxExpansion = 256;

// The segment header and the first record.
constexpr size_t kTopSize = kFirstRecord * kUnitSize + ItemRecord::kSize;
// Reading the stored bytes of this many times a start's size covers the start with room to spare:
// imploding takes at most nine bits a byte, and a match that reaches past the start is cut.
constexpr size_t kStartExpansion = 4;

size_t IndexOf(SegmentId id) {
  return (Raw(id) - OutlineBlock::kFirstDescriptor) / SegmentDescriptor::kSize;
}

constexpr SegmentFlag kKinds[] = {SegmentFlag::kItems, SegmentFlag::kStringHeap,
                                  SegmentFlag::kBlobStore};

// No segment is of two kinds, nor stored in a way that no writer has.
bool IsSoundInUse(SegmentDescriptor descriptor) {
  const auto flags = descriptor.flags();
  const auto kinds =
      std::ranges::count_if(kKinds, [&](SegmentFlag kind) { return flags.Has(kind); });
  const bool isOldImploded = flags.Has(SegmentFlag::kOldImploded);
  return kinds <= 1 && (isOldImploded || Raw(descriptor.method()) <= Raw(StorageMethod::kImploded));
}

bool IsPlain(SegmentDescriptor descriptor) {
  return descriptor.method() == StorageMethod::kPlain &&
         !descriptor.flags().Has(SegmentFlag::kOldImploded);
}

}  // namespace

ByteVector PlainSegmentImage(size_t dataSize) {
  ByteVector image(SegmentHeader::kSize + dataSize);
  SegmentHeader(image).firstItem().Set(SegmentHeader::kSize);
  SegmentHeader(image).itemLimit().Set(SegmentHeader::kSize);
  return image;
}

Outline::Outline() : block_(OutlineBlock::kMinSize) {
  block().size().Set(OutlineBlock::kMinSize);
  block().descriptorsEnd().Set(OutlineBlock::kFirstDescriptor);
}

Outline::Outline(ByteVector image, File file)
    : block_(std::move(image)), file_(std::move(file)), fileSize_(file_->Size()) {
  const size_t end = block().descriptorsEnd().get();
  if (block_.size() < OutlineBlock::kMinSize || block().size().get() != block_.size() ||
      end < OutlineBlock::kFirstDescriptor || end > block_.size()) {
    ThrowDamagedData();
  }
  segments_.resize(IndexOf(static_cast<SegmentId>(end)));
  for (size_t index = 0; index < segments_.size(); ++index) {
    const auto flags = block().descriptor(OutlineBlock::IdOf(index)).flags();
    if (!flags.Has(SegmentFlag::kInUse)) continue;
    segments_[index] = std::make_unique<Segment>();
    segments_[index]->holdsItems = flags.Has(SegmentFlag::kItems);
  }
  CheckTable();
  DecodeLastImage();
}

// What the block says of its segments must hold before any is read, since one that a slot names
// but that is missing or of another kind comes to light only when that slot's work is done.
void Outline::CheckTable() {
  const auto require = [](bool holds) { holds ? void() : ThrowDamagedData(); };
  for (const SegmentId id : SegmentIds()) {
    const SegmentDescriptor descriptor = block().descriptor(id);
    require(IsSoundInUse(descriptor));
    const int64_t position = descriptor.filePosition().get();
    const int64_t size = descriptor.size().get();
    require(position < fileSize_);
    if (IsPlain(descriptor)) require(size <= fileSize_ - position);
  }
  const auto requireSlot = [&](SegmentId id, std::optional<SegmentFlag> kind) {
    if (id == SegmentId::kNone) return;
    require(Peek(id) != nullptr);
    const auto flags = block().descriptor(id).flags();
    for (const SegmentFlag other : kKinds) require(flags.Has(other) == (kind == other));
  };
  for (size_t bucket = 0; bucket < kSymbolSegmentCount; ++bucket) {
    requireSlot(block().symbolSegment(bucket).get(), std::nullopt);
  }
  for (size_t heap = 0; heap < OutlineBlock::kStringSegmentCount; ++heap) {
    requireSlot(block().stringSegment(heap).get(), SegmentFlag::kStringHeap);
  }
  requireSlot(block().blobStore().get(), SegmentFlag::kBlobStore);
}

// The images lie one after another, so a file that was cut short has lost the end of the last of
// them, or the whole of those after it, which the table has already shown. The image is decoded to
// tell, and read again when it is needed: segments are checked against those read before them.
void Outline::DecodeLastImage() {
  const std::vector<SegmentId> ids = SegmentIds();
  const auto last = std::ranges::max_element(
      ids, {}, [&](SegmentId id) { return block().descriptor(id).filePosition().get(); });
  if (last != ids.end()) ReadImage(block().descriptor(*last));
}

std::unique_ptr<Outline> Outline::Duplicate() {
  auto copy = std::make_unique<Outline>();
  copy->block_ = block_;
  copy->origin_ = origin_;
  copy->segments_.resize(segments_.size());
  for (const SegmentId id : SegmentIds()) {
    const Segment* segment = Find(id);
    if (!segment) FailDamaged();
    copy->segments_[IndexOf(id)] =
        std::make_unique<Segment>(Segment{segment->image, segment->holdsItems});
  }
  return copy;
}

std::vector<SegmentId> Outline::SegmentIds() const {
  std::vector<SegmentId> ids;
  for (size_t index = 0; index < segments_.size(); ++index) {
    if (segments_[index]) ids.push_back(OutlineBlock::IdOf(index));
  }
  return ids;
}

ByteVector* Outline::FindImage(SegmentId id, SegmentFlag kind) {
  Segment* segment = Find(id);
  if (!segment || segment->holdsItems) return nullptr;
  return block().descriptor(id).flags().Has(kind) ? &segment->image : nullptr;
}

SegmentId Outline::Add(ByteVector image, Flags<SegmentFlag> kind) {
  size_t index = firstMaybeFree_;
  while (index < segments_.size() && segments_[index]) ++index;
  const size_t end = OutlineBlock::kFirstDescriptor + (index + 1) * SegmentDescriptor::kSize;
  if (end > OutlineBlock::kMaxSize || image.size() > kMaxPlainSegmentSize) return SegmentId::kNone;
  if (end > block_.size()) {
    block_.resize(std::min(block_.size() + kBlockGrowth, OutlineBlock::kMaxSize));
    block().size().Set(block_.size());
  }
  if (index == segments_.size()) {
    segments_.emplace_back();
    block().descriptorsEnd().Set(end);
  }

  const SegmentId id = OutlineBlock::IdOf(index);
  SegmentHeader(image).id().Set(id);
  segments_[index] =
      std::make_unique<Segment>(Segment{std::move(image), kind.Has(SegmentFlag::kItems)});
  block().descriptor(id).Clear();
  block().descriptor(id).flags().Set(static_cast<SegmentFlag>((kind | SegmentFlag::kInUse).bits()));
  firstMaybeFree_ = index + 1;
  NoteChange();
  return id;
}

void Outline::Free(SegmentId id) {
  if (!Peek(id)) return;
  segments_[IndexOf(id)].reset();
  block().descriptor(id).Clear();
  firstMaybeFree_ = std::min(firstMaybeFree_, IndexOf(id));
  NoteChange();
}

Segment* Outline::Read(SegmentId id, Segment& segment) {
  try {
    segment.image = ReadImage(block().descriptor(id));
    CheckSegment(id, segment);
    return &segment;
  } catch (const DamagedData&) {
    segment.image.clear();
  }
  if (isReportingDamage_) return nullptr;  // For the windows that repaint behind the message.
  FailDamaged();
}

ByteVector Outline::ReadImage(SegmentDescriptor descriptor) { return ReadImage(descriptor, 0); }

ByteVector Outline::ReadImage(SegmentDescriptor descriptor, size_t startSize) {
  descriptor.NormalizeMethod();
  const size_t size = descriptor.size().get();
  const bool holdsItems = descriptor.flags().Has(SegmentFlag::kItems);
  const int64_t position = descriptor.filePosition().get();
  if (size < SegmentHeader::kSize || size > (holdsItems ? kMaxSegmentSize : kMaxPlainSegmentSize) ||
      fileSize_ - position < static_cast<int64_t>(size / kMaxExpansion)) {
    ThrowDamagedData();
  }
  // Never more than the file holds, since a stored image may be far smaller than its bound.
  const size_t wanted = startSize == 0 ? size : std::min(size, startSize * kStartExpansion);
  const auto bound =
      std::min<int64_t>(MaxStoredSize(wanted, descriptor.method()), fileSize_ - position);
  const auto buffer = std::make_unique_for_overwrite<uint8_t[]>(bound);  // No need to clear it.
  const Bytes stored(buffer.get(), bound);
  const size_t read = file_->ReadAt(position, stored).value_or(0);
  if (startSize != 0) {
    return DecodeSegmentStart(stored.First(read), descriptor.method(), size, startSize);
  }
  return DecodeSegment(stored.First(read), descriptor.method(), size);
}

std::optional<SegmentTop> Outline::PeekTop(SegmentId id) {
  Segment* segment = Peek(id);
  if (!segment || !segment->holdsItems || !segment->image.empty()) return std::nullopt;
  if (!segment->unreadTop) segment->unreadTop = ReadTop(id);
  return *segment->unreadTop;
}

std::optional<SegmentTop> Outline::ReadTop(SegmentId id) {
  ByteVector start;
  try {
    start = ReadImage(block().descriptor(id), kTopSize);
  } catch (const DamagedData&) {
    return std::nullopt;  // Reading the whole segment reports it.
  }
  const ItemSegment items(start);
  if (start.size() < kTopSize || items.header().id().get() != id ||
      !items.HasRecordAt(kFirstRecord)) {
    return std::nullopt;
  }
  const ItemRecord top = items.Record(kFirstRecord);
  if (top.isFree() || top.isClone() || top.Has(RecordFlag::kRoot) ||
      !top.Has(RecordFlag::kPlaced) || top.type() == ItemType::kNone) {
    return std::nullopt;
  }
  return SegmentTop{.type = top.type(), .clone = items.header().cloneItem().get()};
}

void Outline::CheckSegment(SegmentId id, Segment& segment) {
  if (SegmentHeader(segment.image).id().get() != id) ThrowDamagedData();
  const auto flags = block().descriptor(id).flags();
  if (segment.holdsItems) {
    for (const ItemSegment::Top& top : ItemSegment(segment.image).Check()) {
      CheckDepth(HITEM::At(id, top.unit), top.height);
    }
  } else if (flags.Has(SegmentFlag::kStringHeap) || flags.Has(SegmentFlag::kBlobStore)) {
    MovableHeap(segment.image).Check();
  }
}

// Climbs from an item that lies `depth` above its deepest descendant, as far as segments are in
// memory. A ring of clones is found when its last segment is read.
void Outline::CheckDepth(HITEM item, size_t depth) const {
  for (size_t hops = 0; item && IsInMemory(item.segment()); ++hops) {
    Segment& segment = *Peek(item.segment());
    const ItemSegment items(segment.image);
    if (!segment.holdsItems || !items.HasRecordAt(item.unit())) return;
    Unit top = item.unit();
    if (items.Record(top).isFree()) return;
    for (; items.Record(top).parent(); top = items.Record(top).parent()) ++depth;
    if (std::max(depth, hops) > kMaxDepth) ThrowDamagedData();
    item = items.CloneOf(top);
  }
}

void Outline::FailDamaged() {
  isDamaged_ = true;
  if (!isReportingDamage_) {
    const ScopedValue reporting(isReportingDamage_, true);
    ErrorBox(StringId::kCannotReadFile);
  }
  const bool isApplication = this == FindOutline(state.applicationSlot);
  if (isApplication && Services().hooks.isApplicationRunning()) Services().hooks.haltApplication();
  ExcThrow(Raw(StringId::kCannotReadFile));
}

}  // namespace parlotte::store
