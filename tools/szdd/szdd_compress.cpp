/*
 * Packs data greedily with LZSS: CompressSzdd asks MatchFinder for the longest earlier copy of
 * what comes next and writes either a two-byte pair or the plain byte. A flag byte precedes each
 * group of up to eight such items, with a set bit for a plain byte. Longest must run before Add
 * for the same position, or the position would find itself as its best match.
 */
#include "szdd/szdd_compress.h"

#include <algorithm>
#include <array>
#include <vector>

namespace parlotte {
namespace {

constexpr std::array<uint8_t, 8> kMagic = {0x53, 0x5A, 0x44, 0x44, 0x88, 0xF0, 0x27, 0x33};
constexpr uint8_t kModeA = 'A';
constexpr size_t kRingSize = 4096;
constexpr size_t kRingStart = 4080;
constexpr size_t kMinMatch = 3;
// A pair has four bits for the length, which hold 0 to 15 counted from kMinMatch, so 18 is the
// most.
constexpr size_t kMaxMatch = 18;
constexpr size_t kItemsPerFlag = 8;
constexpr size_t kHashSize = 1 << 16;
constexpr int kMaxChainSteps = 256;
constexpr int kNone = -1;

struct Match {
  size_t from = 0;
  size_t length = 0;
};

// Earlier positions of each three-byte prefix, newest first.
class MatchFinder {
 public:
  explicit MatchFinder(ConstBytes data)
      : data_(data), heads_(kHashSize, kNone), links_(data.size()) {}

  Match Longest(size_t position) const {
    Match best;
    if (position + kMinMatch > data_.size()) return best;
    int steps = 0;
    // Links lead to ever older positions, so the first one too far back ends the search, and among
    // equal lengths the nearest stays.
    for (int candidate = heads_[Hash(position)]; candidate != kNone && steps < kMaxChainSteps;
         candidate = links_[candidate], ++steps) {
      // The pair copies from the ring, which still holds every byte less than a ring back.
      if (position - candidate >= kRingSize - kMaxMatch) break;
      const size_t length = LengthAt(candidate, position);
      if (length > best.length) best = {size_t(candidate), length};
      if (length == kMaxMatch) break;
    }
    return best.length >= kMinMatch ? best : Match{};
  }

  void Add(size_t position) {
    if (position + kMinMatch > data_.size()) return;
    const size_t hash = Hash(position);
    // The old head must be linked before it is replaced, or the rest of the chain is lost.
    links_[position] = heads_[hash];
    heads_[hash] = int(position);
  }

 private:
  size_t Hash(size_t position) const {
    // Different prefixes can share a hash, as 0 1 0 and 0 0 16 both give 16, so LengthAt has to
    // compare from the first byte.
    return (data_.U8(position) << 8 ^ data_.U8(position + 1) << 4 ^ data_.U8(position + 2)) %
           kHashSize;
  }

  // Overlapping matches are fine: the expander copies byte by byte.
  size_t LengthAt(size_t from, size_t position) const {
    const size_t limit = std::min(kMaxMatch, data_.size() - position);
    size_t length = 0;
    while (length < limit && data_.U8(from + length) == data_.U8(position + length)) ++length;
    return length;
  }

  ConstBytes data_;
  std::vector<int> heads_;
  std::vector<int> links_;
};

void PutHeader(ByteVector& out, size_t size, char lastCharacter) {
  out.assign(kMagic.begin(), kMagic.end());
  out.push_back(kModeA);
  out.push_back(uint8_t(lastCharacter));
  // Low byte first: a size of 1000 becomes E8 03 00 00.
  for (int shift = 0; shift < 32; shift += 8) out.push_back(uint8_t(size >> shift));
}

}  // namespace

ByteVector CompressSzdd(ConstBytes data, char lastCharacter) {
  ByteVector out;
  PutHeader(out, data.size(), lastCharacter);
  MatchFinder finder(data);
  size_t flagAt = 0;
  // Starts as if a group were full, so that the first item opens a flag byte and empty data gives
  // the header alone.
  size_t items = kItemsPerFlag;
  for (size_t position = 0; position < data.size();) {
    if (items == kItemsPerFlag) {
      flagAt = out.size();
      out.push_back(0);
      items = 0;
    }
    const Match match = finder.Longest(position);
    if (match.length == 0) {
      out[flagAt] |= uint8_t(1 << items);
      out.push_back(data.U8(position));
    } else {
      // For a match from 300 with length 5, ring is 4380 % 4096 = 284, or 0x11C. The bytes are
      // 0x1C and 0x12: the position's top digit 1, then 5 - 3 = 2.
      const size_t ring = (kRingStart + match.from) % kRingSize;
      out.push_back(uint8_t(ring));
      out.push_back(uint8_t((ring >> 4 & 0xF0) | (match.length - kMinMatch)));
    }
    ++items;
    // Bytes inside a match are added too, so that later matches can begin there.
    for (size_t end = position + std::max<size_t>(match.length, 1); position < end; ++position)
      finder.Add(position);
  }
  return out;
}

}  // namespace parlotte
