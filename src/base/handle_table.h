// Objects named by 16-bit handles. A handle is never 0 or 0xFFFF and is reused as late as
// possible, so that a stale one finds nothing.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <utility>
#include <vector>

namespace parlotte {

// Hands out each number from 1 to 0xFFFE once, and then those given back, oldest first.
class HandleNumbers {
 public:
  // Answers 0 when all are in use.
  uint16_t Take();
  void GiveBack(uint16_t number) { free_.push_back(number); }
  size_t taken() const { return highest_ - free_.size(); }

 private:
  uint16_t highest_ = 0;
  std::deque<uint16_t> free_;
};

template <typename Handle, typename T>
class HandleTable {
 public:
  // Answers the null handle when the table is full.
  Handle Add(std::shared_ptr<T> object) {
    const uint16_t number = numbers_.Take();
    if (number == 0) return Handle{};
    if (number >= objects_.size()) objects_.resize(number + size_t{1});
    objects_[number] = std::move(object);
    return static_cast<Handle>(number);
  }

  template <typename... Arguments>
  Handle Emplace(Arguments&&... arguments) {
    return Add(std::make_shared<T>(std::forward<Arguments>(arguments)...));
  }

  // Null for a handle that names nothing.
  T* Find(Handle handle) const {
    const auto number = static_cast<uint16_t>(handle);
    return number < objects_.size() ? objects_[number].get() : nullptr;
  }

  // Keeps the object alive across a call that may remove it.
  std::shared_ptr<T> Hold(Handle handle) const {
    return Find(handle) ? objects_[static_cast<uint16_t>(handle)] : nullptr;
  }

  bool Remove(Handle handle) {
    if (!Find(handle)) return false;
    const auto number = static_cast<uint16_t>(handle);
    numbers_.GiveBack(number);
    const std::shared_ptr<T> removed = std::move(objects_[number]);
    return true;
  }

  size_t size() const { return numbers_.taken(); }

  // The handles in use, in ascending order.
  std::vector<Handle> Handles() const {
    std::vector<Handle> handles;
    for (size_t number = 1; number < objects_.size(); ++number) {
      if (objects_[number]) handles.push_back(static_cast<Handle>(number));
    }
    return handles;
  }

 private:
  HandleNumbers numbers_;
  std::vector<std::shared_ptr<T>> objects_;
};

}  // namespace parlotte
