/*
 * Checks the compressor and its decoders against one known stream, against each other and against
 * a second decoder from the test harness. The data ranges from nothing at all through noise, which
 * hardly shrinks, to long runs and repeats, in both dictionary sizes. Damaged or cut streams must
 * be refused, while an output buffer that fills up early is no failure.
 */
#include "support/implode/implode.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "base/bytes.h"
#include "harness/support/dynamite.h"

namespace parlotte {
namespace {

const ByteVector kKnownStream = {0x00, 0x04, 0x82, 0x24, 0x25, 0x8F, 0x80, 0x7F};

// The fixed seed gives the same bytes on each run, so a failure can be repeated.
ByteVector Noise(size_t size) {
  std::mt19937 random(1);
  ByteVector data(size);
  for (uint8_t& byte : data) byte = random();
  return data;
}

// Repeats of every length, at distances on both sides of each dictionary's reach.
ByteVector Repeats() {
  std::mt19937 random(2);
  ByteVector data = Noise(5000);
  for (size_t length = 1; length < 600; ++length) {
    for (size_t distance : {size_t{1}, size_t{7}, size_t{256}, size_t{1024}, size_t{4096}}) {
      // Takes the distance itself or one more, for instance 1024 or 1025. At most 4097, it stays
      // within the 5000 bytes of noise at the start.
      const size_t back = distance + random() % 2;
      // The source moves along as data grows, so a copy longer than its distance repeats its own
      // output. The remainder caps the run: at distance 1 it is at most 40 bytes.
      for (size_t n = 0; n < length % (distance + 40); ++n)
        data.push_back(data[data.size() - back]);
      data.push_back(random());
    }
  }
  return data;
}

TEST(Explode, DecodesAKnownStream) {
  ByteVector output(20);
  ASSERT_EQ(Explode(kKnownStream, output), 13U);
  EXPECT_EQ(ConstBytes(output).Text(), "AIAIAIAIAIAIA");
  EXPECT_EQ(Implode(AsBytes("AIAIAIAIAIAIA"), ImplodeDictionary::k1024), kKnownStream);

  // A full buffer ends decoding with the count that fitted, here 5 of 13.
  ByteVector small(5);
  EXPECT_EQ(Explode(kKnownStream, small), 5U);
  EXPECT_EQ(ConstBytes(small).Chars(), "AIAIA");
}

TEST(Explode, RefusesDamage) {
  ByteVector output(20);
  // Each shorter piece lacks the end of the stream and must fail, even where the buffer has room.
  for (size_t size = 0; size < kKnownStream.size(); ++size) {
    EXPECT_FALSE(Explode(std::span(kKnownStream).first(size), output)) << size;
  }
  for (const ByteVector& stream : {
           ByteVector{0x01, 0x04, 0x01, 0xFF},              // Not the binary mode.
           ByteVector{0x00, 0x07, 0x01, 0xFF},              // No such dictionary.
           ByteVector{0x00, 0x04, 0x1F, 0x02, 0xFE, 0x01},  // A match before the start.
       }) {
    EXPECT_FALSE(Explode(stream, output));
  }
}

// The start of a stream decodes from the start of its bytes: four times its size is enough.
TEST(Explode, DecodesTheStartAlone) {
  for (const ByteVector& data : {Noise(9000), Repeats(), ByteVector(70000)}) {
    const ByteVector stream = Implode(data, ImplodeDictionary::k1024);
    for (const size_t size : {size_t{0}, size_t{1}, size_t{59}, size_t{1000}}) {
      // A short stream may be smaller than the bound, hence the minimum.
      const size_t cut = std::min(stream.size(), MaxImplodedSize(4 * size));
      ByteVector start(size);
      ASSERT_EQ(ExplodeStart(std::span(stream).first(cut), start), size) << size;
      EXPECT_TRUE(std::equal(start.begin(), start.end(), data.begin())) << size;
    }
  }
  // A stream that ends before the buffer is full gives its 13 bytes, but one cut off before its
  // end fails.
  ByteVector more(20);
  EXPECT_EQ(ExplodeStart(kKnownStream, more), 13U);
  EXPECT_FALSE(ExplodeStart(std::span(kKnownStream).first(3), more));
}

TEST(Implode, IsUndoneByBothDecoders) {
  for (const ByteVector& data :
       {ByteVector(), ByteVector{7}, ByteVector(70000), Noise(9000), Repeats()}) {
    for (auto dictionary : {ImplodeDictionary::k1024, ImplodeDictionary::k4096}) {
      ByteVector stream = Implode(data, dictionary);
      // Has to come before the extra byte is added, which would count towards the size.
      EXPECT_LE(stream.size(), MaxImplodedSize(data.size()));
      stream.push_back(0xAA);  // In a file, something else follows.

      ByteVector ours(data.size());
      EXPECT_EQ(Explode(stream, ours), data.size());
      EXPECT_TRUE(ours == data);
      ByteVector theirs(data.size());
      EXPECT_TRUE(ExplodeWithDynamite(stream, theirs)) << data.size();
      EXPECT_TRUE(theirs == data);
    }
  }
  // Long runs must be coded as long matches, not byte by byte.
  EXPECT_LT(Implode(ByteVector(70000), ImplodeDictionary::k1024).size(), 500U);
}

}  // namespace
}  // namespace parlotte
