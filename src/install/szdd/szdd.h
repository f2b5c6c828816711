// The expander of SZDD files: LZSS over a 4096-byte ring, behind a 14-byte header. Files that
// carry no such header are not compressed and pass through unchanged.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "base/bytes.h"

namespace parlotte {

inline constexpr size_t kSzddHeaderSize = 14;
inline constexpr size_t kSzddRingSize = 4096;
// A piece of output always has room for one more pair, which copies at most this many bytes.
inline constexpr size_t kSzddLongestPair = 18;

// The expanded length, when the header opens a file that can be expanded (mode 'A').
std::optional<uint32_t> ReadSzddHeader(ConstBytes header);

// Where compressed bytes come from, one at a time.
class SzddSource {
 public:
  static constexpr int kEnd = -1;
  static constexpr int kError = -2;

  virtual ~SzddSource() = default;
  // A byte, kEnd at the end of the data, or kError.
  virtual int NextByte() = 0;
};

// A source over bytes in memory.
class SzddMemorySource : public SzddSource {
 public:
  explicit SzddMemorySource(ConstBytes data) : data_(data) {}
  int NextByte() override { return next_ < data_.size() ? data_.U8(next_++) : kEnd; }

 private:
  ConstBytes data_;
  size_t next_ = 0;
};

// The state of one expansion between pieces: the ring and the flag byte being worked through.
class SzddDecoder {
 public:
  struct Piece {
    size_t size = 0;  // 0 at the end of the data.
    bool damaged = false;
  };

  SzddDecoder();

  // Expands until the data ends or fewer than kSzddLongestPair bytes of room are left; the output
  // must have at least that many. A pair cut off by the end of the data, or a failed read, is
  // damage.
  Piece Decode(SzddSource& source, Bytes output);

 private:
  void Put(uint8_t byte, Bytes output, size_t& produced);

  std::array<uint8_t, kSzddRingSize> ring_;
  size_t ringPosition_;
  unsigned flagBits_ = 0;  // The flags still to use, above a marker bit; 1 when a flag byte is due.
};

// A whole compressed file, header included, expanded; an uncompressed one as it is. Nothing when
// the compressed data is damaged, or gives more or fewer bytes than the header says.
std::optional<ByteVector> ExpandSzdd(ConstBytes file);

}  // namespace parlotte
