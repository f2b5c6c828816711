/*
 * Compresses bytes into a two-byte header and a bit stream of literals and matches, closed by an
 * end mark. At each place the longest match found is taken at once, and a literal is written if
 * there is none. Every place passed is then added to the finder, so a search sees only places
 * before its own.
 */
#include "support/implode/implode.h"

#include <algorithm>

#include "support/implode/codes.h"

namespace parlotte {
namespace implode {
namespace {

class BitWriter {
 public:
  explicit BitWriter(std::vector<uint8_t>& out) : out_(out) {}

  // Fewer than 8 bits wait between calls, and `bits` must have none set above `count`, or they
  // would spoil what follows. After a 0 flag, the byte 0x41 is sent out as 0x82 and one bit waits.
  void Put(unsigned bits, unsigned count) {
    pending_ |= bits << pendingCount_;
    for (pendingCount_ += count; pendingCount_ >= 8; pendingCount_ -= 8, pending_ >>= 8) {
      out_.push_back(static_cast<uint8_t>(pending_));
    }
  }
  void Put(Code code) { Put(code.bits, code.width); }

  // Seven zeros complete a begun byte but add none when nothing waits. Nothing may be put
  // afterwards.
  void FillLastByte() { Put(0, 7); }

 private:
  std::vector<uint8_t>& out_;
  unsigned pending_ = 0;
  unsigned pendingCount_ = 0;
};

struct Match {
  size_t length = 0;
  size_t distance = 0;
};

// Chains of the earlier places that begin with the same two bytes, the nearest first.
class MatchFinder {
 public:
  MatchFinder(std::span<const uint8_t> data, size_t dictionarySize)
      : data_(data), earlier_(dictionarySize, kNowhere) {}

  // The longest match for a place, among the places that were added. Length 0 if none can be coded.
  Match Find(size_t at) const {
    const size_t longest = std::min<size_t>(kLongestMatch, data_.size() - at);
    if (longest < kShortestMatch) return {};
    Match best;
    size_t from = latest_[Hash(at)];
    for (int tries = 0; tries < kMostTries && from != kNowhere; ++tries) {
      // Beyond the dictionary size the ring slot belongs to a newer place, so the chain ends here.
      // At exactly that distance the slot is still intact, because `at` is added only after its
      // search.
      if (at - from > earlier_.size() || best.length == longest) break;
      const size_t length = CommonLength(from, at, longest);
      // Equal lengths keep the nearer place, so if a match of two is too far to code, no other of
      // that length would do.
      if (length > best.length) best = {length, at - from};
      from = earlier_[from % earlier_.size()];
    }
    return IsCodable(best) ? best : Match{};
  }

  void Add(size_t at) {
    if (at + kShortestMatch > data_.size()) return;
    size_t& latest = latest_[Hash(at)];
    earlier_[at % earlier_.size()] = latest;
    latest = at;
  }

 private:
  static constexpr size_t kNowhere = SIZE_MAX;
  static constexpr size_t kChains = 4096;
  static constexpr int kMostTries = 64;

  static bool IsCodable(const Match& match) {
    if (match.length != kShortestMatch) return match.length > kShortestMatch;
    return match.distance <= kDistanceSymbols << kShortestMatchLowBits;
  }

  // Different pairs can share a chain, such as 10 00 and 11 10 in hex; CommonLength then gives 0.
  size_t Hash(size_t at) const { return (data_[at] << 4 ^ data_[at + 1]) % kChains; }

  size_t CommonLength(size_t from, size_t at, size_t longest) const {
    // The source may run into the place itself: in "aaaaa" the second byte matches 4 at distance
    // 1.
    size_t length = 0;
    while (length < longest && data_[from + length] == data_[at + length]) ++length;
    return length;
  }

  std::span<const uint8_t> data_;
  std::vector<size_t> latest_ = std::vector<size_t>(kChains, kNowhere);
  std::vector<size_t> earlier_;
};

void PutLiteral(BitWriter& bits, uint8_t byte) {
  bits.Put(0, 1);
  bits.Put(byte, 8);
}

void PutLength(BitWriter& bits, size_t length) {
  // The ranges cover 2 to 519 without a gap, so one is always found. Length 13 falls in the range
  // from 12 and puts 1 in two plain bits.
  const auto range = std::ranges::find_if(kLengthRanges, [=](LengthRange candidate) {
    return length >= candidate.base && length < candidate.base + (1U << candidate.extraBits);
  });
  bits.Put(1, 1);
  bits.Put(kLengthCodes[range - kLengthRanges.begin()]);
  bits.Put(length - range->base, range->extraBits);
}

void PutMatch(BitWriter& bits, const Match& match, unsigned lowBits) {
  const unsigned shift = match.length == kShortestMatch ? kShortestMatchLowBits : lowBits;
  // With 4 low bits, distance 300 gives 299: high part 18, low part 11. The length goes first
  // because the reader needs it to know the shift.
  const size_t back = match.distance - 1;
  PutLength(bits, match.length);
  bits.Put(kDistanceCodes[back >> shift]);
  bits.Put(back % (1U << shift), shift);
}

}  // namespace
}  // namespace implode

std::vector<uint8_t> Implode(std::span<const uint8_t> data, ImplodeDictionary dictionary) {
  using namespace implode;
  const auto lowBits = static_cast<uint8_t>(dictionary);
  std::vector<uint8_t> out = {kBinaryMode, lowBits};
  BitWriter bits(out);
  // This size keeps the high part of a distance below the number of distance symbols.
  MatchFinder finder(data, kDistanceSymbols << lowBits);

  for (size_t at = 0; at < data.size();) {
    const Match match = finder.Find(at);
    if (match.length == 0) {
      PutLiteral(bits, data[at]);
    } else {
      PutMatch(bits, match, lowBits);
    }
    for (const size_t end = at + std::max<size_t>(match.length, 1); at < end; ++at) finder.Add(at);
  }
  // Empty data still gets this mark, and comes to four bytes with the header.
  PutLength(bits, kEndMark);
  bits.FillLastByte();
  return out;
}

}  // namespace parlotte
