#include "install/szdd/szdd.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "szdd/szdd_compress.h"

namespace parlotte {
namespace {

ByteVector Bytes(std::string_view text) { return {text.begin(), text.end()}; }

// A header for `length` expanded bytes, then the data as given.
ByteVector Compressed(ByteVector data, uint32_t length) {
  ByteVector file = {0x53, 0x5A, 0x44, 0x44, 0x88, 0xF0, 0x27, 0x33, 'A', '_'};
  for (int shift = 0; shift < 32; shift += 8) file.push_back(uint8_t(length >> shift));
  file.insert(file.end(), data.begin(), data.end());
  return file;
}

ByteVector Mixed() {
  std::mt19937 random(7);
  ByteVector data;
  for (int run = 0; run < 3000; ++run) {
    const size_t size = random() % 40;
    if (run % 3 == 0 && data.size() > 5000) {
      const size_t from = data.size() - 1 - random() % 5000;
      for (size_t i = 0; i < size; ++i) data.push_back(data[from + i]);
    } else {
      for (size_t i = 0; i < size; ++i) data.push_back(uint8_t(random() % 7 + 'a'));
    }
  }
  return data;
}

TEST(Szdd, ExpandsWhatTheCompressorMade) {
  for (const ByteVector& data : {ByteVector{}, Bytes("a"), Bytes("abcabcabcabcabcabcabcabc"),
                                 ByteVector(10000, 0), Mixed()}) {
    const ByteVector compressed = CompressSzdd(data, 'T');
    EXPECT_LE(compressed.size(), kSzddHeaderSize + data.size() * 9 / 8 + 1);
    EXPECT_EQ(ExpandSzdd(compressed), data) << data.size();
  }
}

TEST(Szdd, PassesOtherFilesThrough) {
  ByteVector modeB = Compressed(Bytes("\xFF"
                                      "abc"),
                                3);
  modeB[8] = 'B';
  const ByteVector header = Compressed({}, 0);
  const ByteVector short13(header.begin(), header.begin() + 13);
  for (const ByteVector& file : {modeB, short13, Bytes("plain text")})
    EXPECT_EQ(ExpandSzdd(file), file);
}

TEST(Szdd, CopiesPairsFromTheRing) {
  struct Case {
    ByteVector data;
    std::string expanded;
  };
  const Case cases[] = {
      // Positions 4080-4095 hold zeros before they are written, those below spaces.
      {{0x00, 0xFA, 0xF0, 0xFA, 0xF0}, std::string(6, '\0')},
      {{0x00, 0x00, 0x00}, std::string(3, ' ')},
      // A literal at 4080, then 18 bytes from 4080 while they are being written.
      {{0x01, 'x', 0xF0, 0xFF}, std::string(19, 'x')},
      // "ab", then a pair of 5 from 4080 that repeats the pattern.
      {{0x03, 'a', 'b', 0xF0, 0xF2}, "abababa"},
      // The data may end inside a group, or just after a flag byte.
      {{0xFF, 'q'}, "q"},
      {{0xFF, 'a', 'b', 'c', 'd', 'e', 'f', 'g', 'h', 0x00}, "abcdefgh"},
  };
  for (const Case& c : cases) {
    const std::optional<ByteVector> expanded =
        ExpandSzdd(Compressed(c.data, uint32_t(c.expanded.size())));
    ASSERT_TRUE(expanded) << c.expanded;
    EXPECT_EQ(std::string(expanded->begin(), expanded->end()), c.expanded);
  }
}

TEST(Szdd, RefusesHalfAPair) {
  EXPECT_FALSE(ExpandSzdd(Compressed({0x01, 'a', 0x10}, 1)));
  EXPECT_TRUE(ExpandSzdd(Compressed({0x01, 'a'}, 1)));
}

// The header's length is the file's: data that ends before it or goes on past it is damage.
TEST(Szdd, RefusesDataOfAnotherLengthThanTheHeaders) {
  const ByteVector notes = {0x1F, 'n', 'o', 't', 'e', 's'};
  for (uint32_t length : {0u, 4u, 6u, 30u, 0xFFFFFFFFu})
    EXPECT_FALSE(ExpandSzdd(Compressed(notes, length))) << length;
  EXPECT_EQ(ExpandSzdd(Compressed(notes, 5)), Bytes("notes"));
  EXPECT_EQ(ExpandSzdd(Compressed({}, 0)), ByteVector());
}

}  // namespace
}  // namespace parlotte
