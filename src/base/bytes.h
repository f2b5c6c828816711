// Bounds-checked, little-endian views of bytes: the only way that stored data is read or written.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <exception>
#include <span>
#include <string_view>
#include <type_traits>
#include <vector>

namespace parlotte {

// Thrown when data contradicts itself, such as an offset that lies outside its block.
class DamagedData : public std::exception {
 public:
  const char* what() const noexcept override { return "damaged data"; }
};

[[noreturn]] void ThrowDamagedData();

using ByteVector = std::vector<uint8_t>;

// A view that throws DamagedData in place of leaving its bounds. Use Bytes or ConstBytes.
template <typename Byte>
class ByteView {
  static constexpr bool kWritable = !std::is_const_v<Byte>;

 public:
  constexpr ByteView() = default;
  constexpr ByteView(Byte* data, size_t size) : data_(data), size_(size) {}

  // From a vector, array, span or writable view.
  template <typename Range>
  requires std::is_convertible_v<decltype(std::declval<Range&>().data()), Byte*>
  constexpr ByteView(Range&& range) : data_(range.data()), size_(range.size()) {}

  constexpr Byte* data() const { return data_; }
  constexpr size_t size() const { return size_; }
  constexpr bool empty() const { return size_ == 0; }
  constexpr Byte* begin() const { return data_; }
  constexpr Byte* end() const { return data_ + size_; }

  constexpr bool Holds(size_t offset, size_t count) const {
    return offset <= size_ && count <= size_ - offset;
  }

  ByteView Sub(size_t offset, size_t count) const { return {At(offset, count), count}; }
  ByteView First(size_t count) const { return Sub(0, count); }
  ByteView From(size_t offset) const { return {At(offset, 0), size_ - offset}; }

  uint8_t U8(size_t offset) const { return *At(offset, 1); }
  uint16_t U16(size_t offset) const {
    const Byte* place = At(offset, 2);
    return static_cast<uint16_t>(place[0] | place[1] << 8);
  }
  uint32_t U32(size_t offset) const {
    const Byte* place = At(offset, 4);
    return place[0] | place[1] << 8 | place[2] << 16 | uint32_t{place[3]} << 24;
  }
  int16_t I16(size_t offset) const { return static_cast<int16_t>(U16(offset)); }
  int32_t I32(size_t offset) const { return static_cast<int32_t>(U32(offset)); }

  // All of the bytes as characters.
  std::string_view Chars() const { return {reinterpret_cast<const char*>(data_), size_}; }

  // The characters from an offset up to the next zero, or to the end if there is none.
  std::string_view Text(size_t offset = 0) const {
    const std::string_view rest = From(offset).Chars();
    return rest.substr(0, rest.find('\0'));
  }

  ByteVector ToVector() const { return {begin(), end()}; }

  void SetU8(size_t offset, uint8_t value) const requires kWritable { *At(offset, 1) = value; }
  void SetU16(size_t offset, uint16_t value) const requires kWritable {
    Byte* place = At(offset, 2);
    place[0] = static_cast<uint8_t>(value);
    place[1] = static_cast<uint8_t>(value >> 8);
  }
  void SetU32(size_t offset, uint32_t value) const requires kWritable {
    Byte* place = At(offset, 4);
    place[0] = static_cast<uint8_t>(value);
    place[1] = static_cast<uint8_t>(value >> 8);
    place[2] = static_cast<uint8_t>(value >> 16);
    place[3] = static_cast<uint8_t>(value >> 24);
  }

  // Copies bytes to an offset. The source may overlap this view.
  void Put(size_t offset, ByteView<const uint8_t> source) const requires kWritable {
    Byte* place = At(offset, source.size());
    if (!source.empty()) std::memmove(place, source.data(), source.size());
  }

  void Fill(uint8_t value) const requires kWritable {
    if (!empty()) std::memset(data_, value, size_);
  }

 private:
  Byte* At(size_t offset, size_t count) const {
    if (!Holds(offset, count)) ThrowDamagedData();
    return data_ + offset;
  }

  Byte* data_ = nullptr;
  size_t size_ = 0;
};

using Bytes = ByteView<uint8_t>;
using ConstBytes = ByteView<const uint8_t>;

inline ConstBytes AsBytes(std::string_view text) {
  return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

inline bool SameBytes(ConstBytes a, ConstBytes b) { return a.Chars() == b.Chars(); }

void AppendU16(ByteVector& out, uint16_t value);
void AppendU32(ByteVector& out, uint32_t value);
void AppendBytes(ByteVector& out, ConstBytes bytes);

// Reads consecutive fields from the front of a view.
class ByteReader {
 public:
  explicit ByteReader(ConstBytes bytes) : rest_(bytes) {}

  bool atEnd() const { return rest_.empty(); }
  ConstBytes rest() const { return rest_; }

  uint8_t U8() { return Take(1).U8(0); }
  uint16_t U16() { return Take(2).U16(0); }
  uint32_t U32() { return Take(4).U32(0); }
  ConstBytes Take(size_t count);

  // A text and the zero that must end it.
  std::string_view Text();

 private:
  ConstBytes rest_;
};

}  // namespace parlotte
