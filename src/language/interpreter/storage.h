// Where variables are kept: the blocks of the application and its windows, and the areas of running
// functions. All are plain bytes, which compiled code addresses by offset.
#pragma once

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>
#include <vector>

#include "base/far_ptr.h"
#include "language/model/variable_records.h"

namespace parlotte::exec {

// What it takes to give the variables of a block their starting values, and to release them.
class Layout {
 public:
  explicit Layout(size_t size) : image_(size) {}

  size_t size() const { return image_.size(); }

  // An object adds its members. Throws DamagedData for a variable that lies outside the block.
  void Add(VarDesc variable, uint16_t homeOffset = 0);
  // Adds the declarations under an item.
  void AddSection(HITEM section);

  // False, with nothing left to release, when an array cannot be made.
  bool Initialize(Bytes block) const;
  void Release(Bytes block) const;
  // A block without strings or arrays needs no releasing, and its starting values are all that
  // Initialize gives it.
  bool holdsReferences() const { return !strings_.empty() || !arrays_.empty(); }
  ConstBytes startingValues() const { return image_; }

 private:
  void AddMembers(HITEM classItem, uint16_t offset);

  ByteVector image_;
  std::vector<uint16_t> strings_;
  std::vector<VarDesc> arrays_;
  size_t objectCount_ = 0;
  int objectDepth_ = 0;
};

// Bytes that have a far address from the moment one is asked for, until they go.
class Addressable {
 public:
  Addressable() = default;
  Addressable(Addressable&& other) noexcept : id_(std::exchange(other.id_, BlockId::kNone)) {}
  ~Addressable() {
    if (id_ != BlockId::kNone) Forget();
  }

  FarPtr AddressOf(Bytes bytes);
  // To be called when the bytes have moved or changed size.
  void Follow(Bytes bytes) const;

 private:
  void Forget() const;

  BlockId id_ = BlockId::kNone;
};

// The global variables, or those of a window.
class VariableBlock {
 public:
  explicit VariableBlock(Layout layout) : layout_(std::move(layout)), bytes_(layout_.size()) {}

  // Makes a block that lasts until it is freed. Null when memory is short.
  static FarPtr Create(Layout layout);
  static void Free(BlockId block);

 private:
  Layout layout_;
  ByteVector bytes_;
  Addressable address_;
};

// Frees the blocks of closed windows that no context names any more.
void FreeRetiredBlocks();

// The local variables of a running function, and after them its parameters.
class LocalArea {
 public:
  LocalArea(size_t localsSize, size_t parametersSize) {
    const size_t size = localsSize + parametersSize;
    uint8_t* start = size > kSmallSize ? Large(size) : small_.data();
    locals_ = Bytes(start, localsSize);
    parameters_ = Bytes(start + localsSize, parametersSize);
    if (start == large_.get()) {
      parameters_.Fill(0);
      return;
    }
    // A few steps of a fixed size clear the usual small area faster than a library call.
    for (size_t offset = 0; offset < parametersSize; offset += kClearingStep) {
      std::memset(parameters_.data() + offset, 0, kClearingStep);
    }
  }
  LocalArea(const LocalArea&) = delete;
  LocalArea& operator=(const LocalArea&) = delete;

  Bytes locals() const { return locals_; }
  Bytes parameters() const { return parameters_; }
  // The starting values of locals that hold no strings or arrays, which are all they need.
  void PutLocals(ConstBytes startingValues) const {
    const size_t size = std::min(locals_.size(), startingValues.size());
    if (size != 0) std::memcpy(locals_.data(), startingValues.data(), size);
  }

  FarPtr LocalsAddress() {
    return address_.AddressOf({locals_.data(), locals_.size() + parameters_.size()});
  }
  FarPtr ParametersAddress() { return LocalsAddress() + static_cast<int>(locals_.size()); }

 private:
  static constexpr size_t kSmallSize = 256;
  static constexpr size_t kClearingStep = 16;

  uint8_t* Large(size_t size) {
    large_ = std::make_unique<uint8_t[]>(size);
    return large_.get();
  }

  // Spares most calls an allocation. The last clearing step may reach beyond the area.
  std::array<uint8_t, kSmallSize + kClearingStep> small_;
  std::unique_ptr<uint8_t[]> large_;
  Bytes locals_;
  Bytes parameters_;
  Addressable address_;
};

}  // namespace parlotte::exec
