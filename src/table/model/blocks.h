// The global blocks that a table holds, whether it made them itself or its owner's allocation hook
// gave them. Each is freed with what it belongs to.
#pragma once

#include <array>
#include <cstdint>
#include <utility>

#include "platform/kernel/global_memory.h"

namespace parlotte::table {

class TableBlock {
 public:
  TableBlock() = default;
  TableBlock(HGLOBAL handle, uint32_t size) : handle_(handle), size_(size) {}
  ~TableBlock() { Free(); }
  TableBlock(TableBlock&& other) noexcept
      : handle_(std::exchange(other.handle_, HGLOBAL{})), size_(std::exchange(other.size_, 0)) {}
  TableBlock& operator=(TableBlock&& other) noexcept {
    if (this != &other) {
      Free();
      handle_ = std::exchange(other.handle_, HGLOBAL{});
      size_ = std::exchange(other.size_, 0);
    }
    return *this;
  }

  explicit operator bool() const { return handle_ != HGLOBAL{}; }
  HGLOBAL handle() const { return handle_; }
  uint32_t size() const { return size_; }
  // The block has been given a new handle and size by a reallocation, which ended the old one.
  void Replace(HGLOBAL handle, uint32_t size) {
    handle_ = handle;
    size_ = size;
  }

 private:
  void Free() {
    if (handle_ != HGLOBAL{}) GlobalFree(handle_);
  }

  HGLOBAL handle_{};
  uint32_t size_ = 0;
};

// What the row store takes room in: its header, and the row entries and gap list of each pane.
struct RowStoreBlocks {
  TableBlock header;
  std::array<TableBlock, 2> entries;
  std::array<TableBlock, 2> gaps;
};

}  // namespace parlotte::table
