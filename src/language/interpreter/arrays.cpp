#include "language/interpreter/arrays.h"

#include <algorithm>
#include <bit>

#include "base/scope.h"
#include "language/interpreter/machine.h"
#include "language/interpreter/storage.h"

namespace parlotte {
namespace exec {
namespace {

// Objects hold arrays of objects no deeper than this.
constexpr int kMaxArrayNesting = 100;
// The most that a far address can span.
constexpr size_t kMaxPageSize = 0xFFFF;
constexpr int32_t kEmptyUpperBound = -1;

std::shared_ptr<const Layout> LayoutOfElement(const VarDesc& element) {
  const auto make = [&](HITEM) {
    const auto layout = std::make_shared<Layout>(std::max<size_t>(element.elementSize, 1));
    layout->Add(element);
    return layout;
  };
  return element.valueClass == ValueClass::kObject
             ? Cached(vm.caches.classLayouts, element.classItem, make)
             : make({});
}

// Copies of the pattern from end to end, each copy doubling those made before.
void FillWith(Bytes bytes, ConstBytes pattern) {
  if (bytes.empty()) return;
  bytes.Put(0, pattern);
  for (size_t filled = pattern.size(); filled < bytes.size(); filled *= 2) {
    bytes.Put(filled, bytes.First(std::min(filled, bytes.size() - filled)));
  }
}

}  // namespace

// The elements lie in pages, so that each can have a far address that stays good as the array
// grows.
class Array {
 public:
  explicit Array(const VarDesc& element)
      : layout_(LayoutOfElement(element)),
        elementSize_(layout_->size()),
        pageShift_(static_cast<int>(std::bit_width(kMaxPageSize / elementSize_)) - 1),
        classItem_(element.classItem),
        info_{.kind = element.valueClass} {}

  ArrayInfo info() const {
    ArrayInfo info = info_;
    if (isEmpty_) info.count = 0;
    return info;
  }

  // A new dynamic array holds one element, and is empty until an element is used.
  bool SetBounds(int32_t lower, int32_t upper) {
    if (upper == ArrayBounds::kDynamic) {
      info_.isDynamic = true;
      if (info_.count > 0) return Reshape(lower, info_.count);
      return Empty(lower);
    }
    if (upper == kEmptyUpperBound && lower >= 0) return info_.isDynamic && Empty(0);
    if (upper < lower || !Reshape(lower, int64_t{upper} - lower + 1)) return false;
    isEmpty_ = false;
    return true;
  }

  void Clear() { Reshape(info_.lower, 0); }

  std::optional<Bytes> Element(int32_t index) {
    const auto position = Reach(index);
    return position ? std::optional(At(*position)) : std::nullopt;
  }

  // The same, without its size, which the shortcuts know from what they read. The elements that
  // are there are reached without a call.
  uint8_t* Place(int32_t index) {
    const int64_t position = int64_t{index} - info_.lower;
    if (position < 0 || position >= info_.count) return PlaceBeyond(index);
    CountAsUsed(index);
    return PlaceAt(position);
  }
  bool holdsNumbers() const { return elementSize_ >= NumberValue::kSize; }

  std::optional<ObjectReference> Object(int32_t index) {
    const auto position = Reach(index);
    if (!position) return std::nullopt;
    Page& page = PageOf(*position);
    const FarPtr start = page.address.AddressOf(page.bytes);
    return ObjectReference{start + static_cast<int>(OffsetInPage(*position)), classItem_};
  }

 private:
  struct Page {
    ByteVector bytes;
    Addressable address;
  };

  Page& PageOf(size_t position) { return pages_[position >> pageShift_]; }
  size_t OffsetInPage(size_t position) const {
    return (position & ((size_t{1} << pageShift_) - 1)) * elementSize_;
  }
  Bytes At(size_t position) {
    return Bytes(PageOf(position).bytes).Sub(OffsetInPage(position), layout_->size());
  }

  bool Empty(int32_t lower) {
    if (!Reshape(lower, 1)) return false;
    isEmpty_ = true;
    return true;
  }

  // The position of an index, to which a dynamic array grows, and which it then counts as used.
  std::optional<size_t> Reach(int32_t index) {
    const int64_t position = int64_t{index} - info_.lower;
    if (position < 0 || (position >= info_.count && !GrowTo(position))) return std::nullopt;
    CountAsUsed(index);
    return position;
  }

  void CountAsUsed(int32_t index) {
    if (!info_.isDynamic) return;
    info_.upper = isEmpty_ ? index : std::max(info_.upper, index);
    isEmpty_ = false;
  }

  uint8_t* PlaceAt(size_t position) {
    return PageOf(position).bytes.data() + OffsetInPage(position);
  }

  // Out of line, so that reaching an element that is there saves no registers for it.
  [[gnu::noinline]] uint8_t* PlaceBeyond(int32_t index) {
    const auto position = Reach(index);
    return position ? PlaceAt(*position) : nullptr;
  }

  bool GrowTo(int64_t position) {
    if (!info_.isDynamic) return false;
    const int32_t upper = info_.upper;
    if (!Reshape(info_.lower, position + 1 + kArrayGrowth)) return false;
    info_.upper = upper;
    return true;
  }

  bool Reshape(int32_t lower, int64_t count) {
    const int64_t upper = lower + std::max<int64_t>(count, 1) - 1;
    const size_t growth = std::max<int64_t>(count - info_.count, 0) * layout_->size();
    if (upper > std::numeric_limits<int32_t>::max()) return false;
    if (vm.arrayBytes + growth > vm.options.maxArrayBytes) return false;

    ++vm.changes;  // the elements may move
    const uint32_t oldCount = info_.count;
    if (!layout_->holdsReferences()) AppendPlain(count);
    while (info_.count < count) {
      if (!Append()) {
        while (info_.count > oldCount) RemoveLast();
        return false;
      }
    }
    if (!layout_->holdsReferences()) RemovePlain(count);
    while (info_.count > count) RemoveLast();
    info_.lower = lower;
    info_.upper = static_cast<int32_t>(upper);
    return true;
  }

  bool Append() {
    const size_t position = info_.count++;
    if (OffsetInPage(position) == 0) pages_.emplace_back();
    ResizeLastPage(OffsetInPage(position) + layout_->size());
    vm.arrayBytes += layout_->size();
    return layout_->Initialize(At(position));
  }

  // Elements without strings or arrays take their starting values, and no more, so a page grows
  // once for all of those that it gets.
  void AppendPlain(int64_t count) {
    const size_t size = layout_->size();
    const ConstBytes start = layout_->startingValues();
    while (info_.count < count) {
      const size_t position = info_.count;
      if (OffsetInPage(position) == 0) pages_.emplace_back();
      const size_t pageEnd = (position | ((size_t{1} << pageShift_) - 1)) + 1;
      const size_t added = std::min<size_t>(pageEnd, count) - position;
      ResizeLastPage(OffsetInPage(position) + added * size);
      FillWith(Bytes(PageOf(position).bytes).Sub(OffsetInPage(position), added * size), start);
      info_.count += static_cast<uint32_t>(added);
      vm.arrayBytes += added * size;
    }
  }

  // Likewise, a page shrinks once for all of those that it loses.
  void RemovePlain(int64_t count) {
    if (info_.count <= count) return;
    KeepLentStrings();  // as releasing any element does
    while (info_.count > count) {
      const size_t pageStart = (info_.count - 1) & ~((size_t{1} << pageShift_) - 1);
      const size_t kept = std::max<size_t>(pageStart, static_cast<size_t>(count));
      vm.arrayBytes -= (info_.count - kept) * layout_->size();
      info_.count = static_cast<uint32_t>(kept);
      ResizeLastPage(OffsetInPage(kept));
      if (pages_.back().bytes.empty()) pages_.pop_back();
    }
  }

  void RemoveLast() {
    const size_t position = --info_.count;
    layout_->Release(At(position));
    vm.arrayBytes -= layout_->size();
    ResizeLastPage(OffsetInPage(position));
    if (pages_.back().bytes.empty()) pages_.pop_back();
  }

  void ResizeLastPage(size_t size) {
    Page& page = pages_.back();
    page.bytes.resize(size);
    page.address.Follow(page.bytes);
  }

  std::shared_ptr<const Layout> layout_;
  size_t elementSize_;  // the layout's, which reaching an element needs at hand
  int pageShift_;
  HITEM classItem_;
  ArrayInfo info_;
  bool isEmpty_ = false;
  std::vector<Page> pages_;
};

namespace {

HARRAY Create(const VarDesc& element, ArrayBounds bounds) {
  const ScopedValue nesting(vm.arrayNesting, vm.arrayNesting + 1);
  if (vm.arrayNesting > kMaxArrayNesting) return HARRAY::kNone;
  const HARRAY number = vm.arrays.Emplace(element);
  if (ArrSetBounds(number, bounds.lower, bounds.upper)) return number;
  ArrFree(number);
  return HARRAY::kNone;
}

// The element as a value; those of objects have none.
std::optional<Bytes> ValueElement(HARRAY array, int32_t index) {
  const auto info = ArrGetInfo(array);
  return info && info->kind != ValueClass::kObject ? ArrElement(array, index) : std::nullopt;
}

}  // namespace

std::optional<ObjectReference> ArrObjectAt(HARRAY array, int32_t index) {
  const auto held = vm.arrays.Hold(array);
  return held ? held->Object(index) : std::nullopt;
}

Array* ArrHoldingNumbers(HARRAY array) {
  Array* found = vm.arrays.Find(array);
  return found && found->holdsNumbers() ? found : nullptr;
}

uint8_t* ArrNumberPlace(Array& array, int32_t index) { return array.Place(index); }

uint8_t* ArrElementPlace(HARRAY array, int32_t index) {
  Array* found = vm.arrays.Find(array);
  return found ? found->Place(index) : nullptr;
}

void ArrFreeAll() {
  for (const HARRAY array : vm.arrays.Handles()) ArrFree(array);
}

}  // namespace exec

using exec::vm;

HARRAY ArrCreate(ValueClass kind, ArrayBounds bounds) {
  return exec::Create({.valueClass = kind, .elementSize = static_cast<uint16_t>(ValueSize(kind))},
                      bounds);
}

HARRAY ArrCreateObjects(HITEM classItem, uint16_t objectSize, ArrayBounds bounds) {
  return exec::Create(
      {.valueClass = ValueClass::kObject, .elementSize = objectSize, .classItem = classItem},
      bounds);
}

void ArrFree(HARRAY array) {
  const auto held = vm.arrays.Hold(array);
  if (vm.arrays.Remove(array)) held->Clear();
}

std::optional<ArrayInfo> ArrGetInfo(HARRAY array) {
  const exec::Array* found = vm.arrays.Find(array);
  return found ? std::optional(found->info()) : std::nullopt;
}

bool ArrSetBounds(HARRAY array, int32_t lower, int32_t upper) {
  const auto held = vm.arrays.Hold(array);
  return held && held->SetBounds(lower, upper);
}

std::optional<Bytes> ArrElement(HARRAY array, int32_t index) {
  exec::Array* found = vm.arrays.Find(array);
  return found ? found->Element(index) : std::nullopt;
}

std::optional<Value> ArrGetElement(HARRAY array, int32_t index) {
  const auto element = exec::ValueElement(array, index);
  return element ? std::optional(LoadValue(*element, ArrGetInfo(array)->kind)) : std::nullopt;
}

bool ArrSetElement(HARRAY array, int32_t index, const Value& value) {
  const auto element = exec::ValueElement(array, index);
  if (element) StoreValue(*element, ArrGetInfo(array)->kind, value);
  return element.has_value();
}

}  // namespace parlotte
