#include "outline/strings.h"

#include <cstring>

#include "outline/storage/movable_heap.h"
#include "outline/storage/state.h"

namespace parlotte {

using namespace store;

namespace {

constexpr size_t kStoredHeapCount = OutlineBlock::kStringSegmentCount;
constexpr size_t kRunHeapCount = 20;
constexpr size_t kMaxRunStrings = kRunHeapCount * 0x7FFF;
constexpr uint32_t kDefaultLength = 10;
constexpr uint32_t kMaxLength = 1 << 30;
constexpr uint32_t kMaxCompiledLength = 10231;
constexpr size_t kKeptCapacity = 256;  // A dead string keeps this much room for the next one.

// A string of heaps 0 to 11, as it lies in its block.
class StringBlock {
 public:
  static constexpr size_t kHeaderSize = 8;

  explicit StringBlock(Bytes block) : block_(block) {}

  Field<uint32_t> length() const { return {block_, 0}; }
  Field<int16_t> references() const { return {block_, 4}; }
  bool isSound() const {
    return block_.size() >= kHeaderSize && block_.Holds(kHeaderSize, length().get());
  }
  Bytes bytes() const { return block_.Sub(kHeaderSize, length().get()); }

 private:
  Bytes block_;
};

// Run strings take their heaps in turn.
HSTRING RunHandle(size_t index) {
  return {MakeLong(2 * (index / kRunHeapCount + 1), kStoredHeapCount + index % kRunHeapCount)};
}

inline RunString* FindRun(HSTRING string) {
  const size_t heap = HighWord(string.value) - kStoredHeapCount;
  const size_t local = LowWord(string.value);
  if (heap >= kRunHeapCount || local == 0 || local % 2 != 0) return nullptr;
  const size_t index = (local / 2 - 1) * kRunHeapCount + heap;
  std::vector<RunString>& run = state.strings.run;
  return index < run.size() && run[index].isLive ? &run[index] : nullptr;
}

inline ByteVector* StoredHeap(Outline& outline, size_t heap) {
  return outline.FindImage(outline.block().stringSegment(heap).get(), SegmentFlag::kStringHeap);
}

ByteVector* HeapOf(HSTRING string) {
  const size_t heap = HighWord(string.value);
  if (heap >= kStoredHeapCount) return nullptr;
  if (state.strings.detached) return &(*state.strings.detached)[heap];
  return state.strings.storedIn ? StoredHeap(*state.strings.storedIn, heap) : nullptr;
}

std::optional<StringBlock> FindBlock(HSTRING string) {
  ByteVector* heap = string ? HeapOf(string) : nullptr;
  if (!heap) return std::nullopt;
  const std::optional<Bytes> block = MovableHeap(*heap).Find(LowWord(string.value));
  if (!block || !StringBlock(*block).isSound()) return std::nullopt;
  return StringBlock(*block);
}

// A block whose references are counted.
std::optional<StringBlock> FindDetached(HSTRING string) {
  return state.strings.detached ? FindBlock(string) : std::nullopt;
}

bool UsesStoredStrings() { return state.strings.storedIn && !state.strings.detached; }

// A stored string moves only when its outline changes, or when a string of its heap is resized.
// A compile makes its strings in the heaps in turn, so the order of their making spreads them over
// the lookups.
StoredLookup& LookupOf(HSTRING string) {
  StringHeaps& heaps = state.strings;
  const size_t order = LowWord(string.value) / 2 * kStoredHeapCount + HighWord(string.value);
  return heaps.lookups[order % heaps.lookups.size()];
}

// Where a stored string was found last, if that still holds.
inline const Bytes* KnownStored(HSTRING string) {
  const StoredLookup& lookup = LookupOf(string);
  const bool holds = lookup.handle == string.value && string &&
                     lookup.changeCount == state.changeCount &&
                     lookup.outline == state.strings.storedIn && !state.strings.detached;
  return holds ? &lookup.bytes : nullptr;
}

std::optional<Bytes> FindStored(HSTRING string) {
  if (const Bytes* bytes = KnownStored(string)) return *bytes;
  const std::optional<StringBlock> block = FindBlock(string);
  if (!block) return std::nullopt;
  StoredLookup& lookup = LookupOf(string);
  lookup = {string.value, state.changeCount, state.strings.storedIn, block->bytes()};
  return lookup.bytes;
}

// The string starts with `head` and `tail`, and zeros fill the rest of its length.
HSTRING CreateRun(size_t length, ConstBytes head, ConstBytes tail) {
  StringHeaps& heaps = state.strings;
  if (length > kMaxLength) return {};
  if (heaps.freeRun.empty()) {
    if (heaps.run.size() == kMaxRunStrings) return {};
    heaps.run.emplace_back();
    heaps.freeRun.push_back(heaps.run.size() - 1);
  }
  const size_t index = heaps.freeRun.back();
  RunString& string = heaps.run[index];
  string.bytes.resize(length);
  const Bytes bytes = string.bytes;
  bytes.Put(0, head);
  bytes.Put(head.size(), tail);
  bytes.From(head.size() + tail.size()).Fill(0);
  string.references = 0;
  string.isLive = true;
  heaps.freeRun.pop_back();
  return RunHandle(index);
}

[[gnu::noinline]] void FreeRun(RunString& string) {
  string.isLive = false;
  if (string.bytes.capacity() > kKeptCapacity) string.bytes = ByteVector();
  state.strings.freeRun.push_back(&string - state.strings.run.data());
}

HSTRING CreateDetached(size_t length) {
  if (length > kMaxCompiledLength) return {};
  for (size_t tries = 0; tries < kStoredHeapCount; ++tries) {
    const size_t number = state.strings.nextDetached++ % kStoredHeapCount;
    MovableHeap heap((*state.strings.detached)[number]);
    if (const MovableHeap::Handle handle = heap.Allocate(StringBlock::kHeaderSize + length)) {
      StringBlock(heap.Data(handle)).length().Set(length);
      return {MakeLong(handle, number)};
    }
  }
  return {};
}

ByteVector EmptyHeap() {
  ByteVector image = PlainSegmentImage(0);
  MovableHeap::Format(image, SegmentHeader::kSize);
  return image;
}

void FreeStoredHeaps(Outline& outline) {
  for (size_t heap = 0; heap < kStoredHeapCount; ++heap) {
    const Field<SegmentId> segment = outline.block().stringSegment(heap);
    if (StoredHeap(outline, heap)) outline.Free(segment.get());
    segment.Set(SegmentId::kNone);
  }
}

void Detach(bool keepStrings) {
  std::array<ByteVector, kStoredHeapCount> heaps;
  for (size_t heap = 0; heap < kStoredHeapCount; ++heap) {
    const ByteVector* stored =
        keepStrings && state.current ? StoredHeap(*state.current, heap) : nullptr;
    heaps[heap] = stored ? *stored : EmptyHeap();
  }
  if (state.current) FreeStoredHeaps(*state.current);
  state.strings.detached = std::move(heaps);
  state.strings.nextDetached = 0;
}

// Stores bytes and then `zeros` zero bytes. The bytes may be the string's own, or a neighbour's.
bool Assign(HSTRING string, ConstBytes bytes, size_t zeros) {
  const size_t length = bytes.size() + zeros;
  if (length > kMaxLength) return false;
  RunString* run = FindRun(string);
  const bool bytesStay = run && length <= run->bytes.size();
  if (bytesStay || (run && length <= run->bytes.capacity())) {
    if (!bytesStay) run->bytes.resize(length);
    Bytes(run->bytes).Put(0, bytes);
    run->bytes.resize(bytes.size());
    run->bytes.resize(length);
    return true;
  }
  ByteVector copy;
  copy.reserve(length);
  AppendBytes(copy, bytes);
  copy.resize(length);
  if (run) {
    run->bytes = std::move(copy);
    return true;
  }
  if (!StrSetLength(string, length)) return false;
  StrLock(string).Put(0, copy);
  return true;
}

// Making a string may move those of heaps 0 to 11, where the bytes may lie.
[[gnu::noinline]] HSTRING CreateDetachedFrom(size_t length, ConstBytes head, ConstBytes tail) {
  ByteVector copy = head.ToVector();
  AppendBytes(copy, tail);
  const HSTRING string = CreateDetached(length);
  if (string) StrLock(string).Put(0, copy);
  return string;
}

HSTRING CreateFrom(size_t length, ConstBytes head, ConstBytes tail = {}) {
  return state.strings.detached ? CreateDetachedFrom(length, head, tail)
                                : CreateRun(length, head, tail);
}

// Nearly all strings in use are run strings, so the work for the others is kept out of their way.

[[gnu::noinline]] Bytes LockOutsideRun(HSTRING string) {
  if (string && UsesStoredStrings()) {
    if (const std::optional<Bytes> bytes = FindStored(string)) return *bytes;
  } else if (const std::optional<StringBlock> block = FindBlock(string)) {
    return block->bytes();
  }
  state.strings.emptyText = 0;  // Whatever the last caller wrote there.
  return {&state.strings.emptyText, string ? 0u : 1u};
}

// Outside the run, only the strings of detached heaps are counted, and the empty string while no
// stored heaps are in use. Running code shares the strings of its literals all the time.
inline bool IsUncounted(HSTRING string) { return string && !state.strings.detached; }

[[gnu::noinline]] void AddRefOutsideRun(HSTRING string) {
  if (const std::optional<StringBlock> block = FindDetached(string)) {
    block->references().Add(1);
  } else if (!string && !UsesStoredStrings()) {
    ++state.strings.emptyReferences;
  }
}

[[gnu::noinline]] HSTRING ReleaseOutsideRun(HSTRING string) {
  if (const std::optional<StringBlock> block = FindDetached(string)) {
    block->references().Add(-1);
    if (block->references().get() != 0) return string;
    MovableHeap(*HeapOf(string)).Free(LowWord(string.value));
    return {};
  }
  if (!string && !UsesStoredStrings()) --state.strings.emptyReferences;
  return string;
}

// Whether the bytes lie in the room that the string has, used or not.
bool LiesIn(const RunString& run, ConstBytes bytes) {
  const auto room = reinterpret_cast<uintptr_t>(run.bytes.data());
  const auto start = reinterpret_cast<uintptr_t>(bytes.data());
  return !bytes.empty() && start < room + run.bytes.capacity() && room < start + bytes.size();
}

// The run string that one place alone holds.
[[gnu::always_inline]] inline RunString* HeldByOne(HSTRING string) {
  RunString* run = FindRun(string);
  return run && run->references == 1 ? run : nullptr;
}

// The run string that one place alone holds, made `length` long, if neither piece lies in its room.
[[gnu::always_inline]] inline RunString* OwnRoom(HSTRING string, size_t length, ConstBytes first,
                                                 ConstBytes second) {
  RunString* run = HeldByOne(string);
  if (!run || length > kMaxLength) return nullptr;
  if (LiesIn(*run, first) || LiesIn(*run, second)) return nullptr;
  if (run->bytes.size() != length) run->bytes.resize(length);
  return run;
}

// Copies `size` bytes, from one word to two, as two words that may overlap.
template <typename Word>
void CopyAsTwoWords(uint8_t* place, const uint8_t* from, size_t size) {
  Word first;
  Word last;
  std::memcpy(&first, from, sizeof(Word));
  std::memcpy(&last, from + size - sizeof(Word), sizeof(Word));
  std::memcpy(place, &first, sizeof(Word));
  std::memcpy(place + size - sizeof(Word), &last, sizeof(Word));
}

// Most texts are short, and copying them a word or two at a time is quicker than a library call.
[[gnu::always_inline]] inline void CopyInto(uint8_t* place, ConstBytes bytes) {
  const size_t size = bytes.size();
  if (size >= sizeof(uint64_t) && size <= 2 * sizeof(uint64_t)) {
    CopyAsTwoWords<uint64_t>(place, bytes.data(), size);
  } else if (size >= sizeof(uint32_t) && size < sizeof(uint64_t)) {
    CopyAsTwoWords<uint32_t>(place, bytes.data(), size);
  } else if (size >= sizeof(uint16_t) && size < sizeof(uint32_t)) {
    CopyAsTwoWords<uint16_t>(place, bytes.data(), size);
  } else if (size == 1) {
    place[0] = bytes.data()[0];
  } else if (size != 0) {
    std::memcpy(place, bytes.data(), size);
  }
}

[[gnu::always_inline]] inline Bytes Lock(HSTRING string) {
  if (RunString* run = FindRun(string)) return run->bytes;
  if (const Bytes* bytes = KnownStored(string)) return *bytes;
  return LockOutsideRun(string);
}

[[gnu::always_inline]] inline void JoinIn(RunString& run, ConstBytes head, ConstBytes tail) {
  CopyInto(run.bytes.data(), head);
  CopyInto(run.bytes.data() + head.size(), tail);
}

}  // namespace

HSTRING StrCreate(uint32_t length) { return CreateFrom(length ? length : kDefaultLength, {}); }

HSTRING StrFromText(std::string_view text) { return CreateFrom(text.size() + 1, AsBytes(text)); }

HSTRING StrJoin(ConstBytes head, ConstBytes tail) {
  return CreateFrom(head.size() + tail.size(), head, tail);
}

bool StrJoinInto(HSTRING string, ConstBytes head, ConstBytes tail) {
  RunString* run = OwnRoom(string, head.size() + tail.size(), head, tail);
  if (!run) return false;
  JoinIn(*run, head, tail);
  return true;
}

// Only a string's own room holds its bytes, so a string other than both pieces holds neither.
bool StrJoinTextInto(HSTRING string, HSTRING head, HSTRING tail) {
  RunString* run = HeldByOne(string);
  if (!run || string == head || string == tail) return false;
  const ConstBytes text = Lock(head);
  const ConstBytes end = Lock(tail);
  if (text.empty() || end.empty()) return false;
  const size_t length = text.size() - 1 + end.size();
  if (length > kMaxLength) return false;
  if (run->bytes.size() != length) run->bytes.resize(length);
  JoinIn(*run, text.First(text.size() - 1), end);
  return true;
}

bool StrSetTextInto(HSTRING string, std::string_view text) {
  RunString* run = OwnRoom(string, text.size() + 1, AsBytes(text), {});
  if (!run) return false;
  CopyInto(run->bytes.data(), AsBytes(text));
  run->bytes.back() = 0;
  return true;
}

HSTRING StrDuplicate(HSTRING string) {
  const ConstBytes bytes = StrLock(string);
  const HSTRING copy = CreateFrom(std::max<size_t>(bytes.size(), 1), bytes);
  if (copy) StrAddRef(copy);
  return copy;
}

uint32_t StrGetLength(HSTRING string) { return StrLock(string).size(); }

Bytes StrLock(HSTRING string) { return Lock(string); }

bool StrSetLength(HSTRING string, uint32_t length) {
  if (RunString* run = FindRun(string)) {
    if (length > kMaxLength) return false;
    run->bytes.resize(length);
    return true;
  }
  if (!FindBlock(string) || (state.strings.detached && length > kMaxCompiledLength)) return false;
  MovableHeap heap(*HeapOf(string));
  const MovableHeap::Handle handle = LowWord(string.value);
  NoteChange();  // Its neighbours in the heap may move too.
  if (!heap.Resize(handle, StringBlock::kHeaderSize + size_t{length})) return false;
  StringBlock(heap.Data(handle)).length().Set(length);
  return true;
}

bool StrSetText(HSTRING string, std::string_view text) { return Assign(string, AsBytes(text), 1); }

void StrAddRef(HSTRING string) {
  if (RunString* run = FindRun(string)) {
    ++run->references;
  } else if (!IsUncounted(string)) {
    AddRefOutsideRun(string);
  }
}

HSTRING StrRelease(HSTRING string) {
  RunString* run = FindRun(string);
  if (!run) return IsUncounted(string) ? string : ReleaseOutsideRun(string);
  if (--run->references != 0) return string;
  FreeRun(*run);
  return {};
}

int HSGetRef(HSTRING string) {
  if (const RunString* run = FindRun(string)) return run->references;
  if (UsesStoredStrings() && HighWord(string.value) < kStoredHeapCount) return -1;
  if (const std::optional<StringBlock> block = FindDetached(string)) {
    return block->references().get();
  }
  return string ? 0 : state.strings.emptyReferences;
}

void StrCreateRunHeaps() {
  state.strings.run.clear();
  state.strings.freeRun.clear();
}

void StrHeapsUseAppSegments() {
  state.strings.detached.reset();
  state.strings.storedIn = state.current;
  NoteChange();
}

void StrCheckStoredHeaps() {
  Outline& outline = *state.current;
  for (size_t heap = 0; heap < kStoredHeapCount; ++heap) {
    if (outline.block().stringSegment(heap).get() == SegmentId::kNone) continue;
    ByteVector* image = StoredHeap(outline, heap);
    if (!image) outline.FailDamaged();
    const MovableHeap strings(*image);
    for (const MovableHeap::Handle handle : strings.Handles()) {
      if (!StringBlock(strings.Data(handle)).isSound()) outline.FailDamaged();
    }
  }
}

void StrAttachAppHeaps() {
  StrHeapsUseAppSegments();
  StrCreateRunHeaps();
}

void StrResetHeaps() {
  Detach(false);
  StrCreateRunHeaps();
}

void StrHeapsDetachFromApp() {
  if (!state.strings.detached) Detach(true);
}

bool StrHeapsStoreInApp() {
  if (!state.current || !state.strings.detached) return false;
  Outline& outline = *state.current;
  for (size_t heap = 0; heap < kStoredHeapCount; ++heap) {
    ByteVector& image = (*state.strings.detached)[heap];
    MovableHeap(image).Compact();
    const SegmentId segment = outline.Add(image, SegmentFlag::kStringHeap);
    outline.block().stringSegment(heap).Set(segment);
    if (segment == SegmentId::kNone) {
      FreeStoredHeaps(outline);
      return false;
    }
  }
  StrHeapsUseAppSegments();
  return true;
}

void StrHeapsDropDetached() {
  state.strings.detached.reset();
  NoteChange();
}

}  // namespace parlotte
