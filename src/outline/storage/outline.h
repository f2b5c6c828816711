// An outline in memory: its block and its segments, which are read from its file on first use.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "base/bytes.h"
#include "outline/storage/records.h"
#include "platform/kernel/files.h"
#include "platform/user/handles.h"

namespace parlotte::store {

// What is known of an item only while the program runs.
struct LiveWindow {
  HWND window = {};
  int instances = 0;
};

// What the first record of an item segment tells of the segment's top item.
struct SegmentTop {
  ItemType type = ItemType::kNone;
  HITEM clone;  // The record that stands for it in its parent's segment.
};

struct Segment {
  ByteVector image;  // Empty until it is read.
  bool holdsItems = false;
  std::vector<LiveWindow> windows = {};  // By record, as far as any has one.
  // The start of the image, decoded before the rest: nothing until then, or when it holds no top
  // item placed through a clone.
  std::optional<std::optional<SegmentTop>> unreadTop = {};
};

// What the outline's file had besides the outline.
struct FileOrigin {
  bool isRunOnly = false;
  bool isExecutable = false;
  ByteVector prefix = {};
  std::optional<std::vector<HITEM>> startupWindows = {};
};

class Outline {
 public:
  // An outline without segments.
  Outline();
  // An outline whose segments lie in a file. Throws DamagedData if the block is not sound.
  Outline(ByteVector block, File file);

  // A copy that needs no file and has no windows.
  std::unique_ptr<Outline> Duplicate();

  OutlineBlock block() { return OutlineBlock(block_); }
  ConstBytes blockImage() const { return block_; }
  FileOrigin& origin() { return origin_; }

  std::vector<SegmentId> SegmentIds() const;

  // Reads the segment if need be. Null for one that is not in use.
  Segment* Find(SegmentId id) {
    Segment* segment = Peek(id);
    return segment && segment->image.empty() ? Read(id, *segment) : segment;
  }
  bool IsInMemory(SegmentId id) const { return Peek(id) && !Peek(id)->image.empty(); }
  // The top item of an item segment that is not in memory, from the start of its image alone, so
  // that its parent's children can be told apart without reading them all. Nothing where it does
  // not tell, or where the segment is in memory.
  std::optional<SegmentTop> PeekTop(SegmentId id);

  // The image of a segment that has the flag, or else null.
  ByteVector* FindImage(SegmentId id, SegmentFlag kind);

  // kNone when the descriptor table is full.
  SegmentId Add(ByteVector image, Flags<SegmentFlag> kind = {});
  void Free(SegmentId id);

  // Tells the user that the file is damaged and abandons what is being done.
  [[noreturn]] void FailDamaged();
  bool isDamaged() const { return isDamaged_; }

 private:
  Segment* Peek(SegmentId id) const {
    const size_t offset = Raw(id) - OutlineBlock::kFirstDescriptor;
    const size_t index = offset / SegmentDescriptor::kSize;
    const bool exists = offset % SegmentDescriptor::kSize == 0 && index < segments_.size();
    return exists ? segments_[index].get() : nullptr;
  }

  void CheckTable();
  void DecodeLastImage();
  Segment* Read(SegmentId id, Segment& segment);
  ByteVector ReadImage(SegmentDescriptor descriptor);
  // `size` = 0 reads the whole image, else no more of the stored image than its first `size`
  // bytes take.
  ByteVector ReadImage(SegmentDescriptor descriptor, size_t size);
  std::optional<SegmentTop> ReadTop(SegmentId id);
  void CheckSegment(SegmentId id, Segment& segment);
  void CheckDepth(HITEM item, size_t depth) const;

  ByteVector block_;
  std::vector<std::unique_ptr<Segment>> segments_;  // By descriptor; null where none is in use.
  size_t firstMaybeFree_ = 0;
  std::optional<File> file_;
  int64_t fileSize_ = 0;  // Nothing writes to the file while it is open.
  FileOrigin origin_;
  bool isDamaged_ = false;
  bool isReportingDamage_ = false;
};

// The image of a plain segment with that many bytes of data.
ByteVector PlainSegmentImage(size_t dataSize);

}  // namespace parlotte::store
