// Where variables are kept: the blocks of the application and its windows, and the areas of running
// functions. All are plain bytes, which compiled code addresses by offset.
#pragma once

#include <array>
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
  ~Addressable();

  FarPtr AddressOf(Bytes bytes);
  // To be called when the bytes have moved or changed size.
  void Follow(Bytes bytes) const;

 private:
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
  LocalArea(size_t localsSize, size_t parametersSize);
  LocalArea(const LocalArea&) = delete;
  LocalArea& operator=(const LocalArea&) = delete;

  Bytes locals() const { return locals_; }
  Bytes parameters() const { return parameters_; }

  FarPtr LocalsAddress() {
    return address_.AddressOf({locals_.data(), locals_.size() + parameters_.size()});
  }
  FarPtr ParametersAddress() { return LocalsAddress() + static_cast<int>(locals_.size()); }

 private:
  std::array<uint8_t, 256> small_;  // spares most calls an allocation
  ByteVector large_;
  Bytes locals_;
  Bytes parameters_;
  Addressable address_;
};

}  // namespace parlotte::exec
