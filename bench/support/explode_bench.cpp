// Our decoder against libdynamite, on the same imploded segments.
#include <random>
#include <vector>

#include "base/bytes.h"
#include "base/format.h"
#include "bench/harness.h"
#include "harness/support/dynamite.h"
#include "support/implode/implode.h"

namespace parlotte {
namespace {

// The size is that of the unpacked image, kept because the decoders are given an output of exactly
// that length.
struct Segment {
  size_t size;
  ByteVector stream;
};

// Laid out as an item segment is: linked records, free room, and the records' texts and slots.
ByteVector SegmentImage(uint16_t items, std::mt19937& random) {
  constexpr uint16_t kUnitsPerRecord = 5;
  constexpr size_t kFreeRoom = 512;
  ByteVector records;
  ByteVector data(kFreeRoom);
  for (uint16_t item = 0; item < items; ++item) {
    // Counts in units of four bytes, five to a record. The 2000 items end at unit 9995, which fits
    // 16 bits.
    const uint16_t unit = item * kUnitsPerRecord;
    AppendU32(records, random() % 24);
    AppendU32(records, data.size() / 4);
    // Points to the first record of each group of eight: unit 45 gives 40.
    AppendU32(records, unit - unit % 40);
    AppendU32(records, unit + kUnitsPerRecord);
    AppendU32(records, 0);
    AppendBytes(data, AsBytes(Format("nTotal%u = dfPrice%u * %u", random() % 50, item, random())));
    for (int slot = 0; slot < 8; ++slot) AppendU32(data, random() % 4 == 0 ? random() % 4000 : 1);
  }
  AppendBytes(records, data);
  return records;
}

const std::vector<Segment>& Segments() {
  static const std::vector<Segment> segments = [] {
    // The fixed seed gives the same segments in every run.
    std::mt19937 random(1);
    std::vector<Segment> made;
    for (uint16_t items : {20, 50, 100, 200, 500, 2000}) {
      const ByteVector image = SegmentImage(items, random);
      made.push_back({image.size(), Implode(image, ImplodeDictionary::k1024)});
    }
    return made;
  }();
  return segments;
}

Measurement Decoding(bool (*decode)(ConstBytes stream, Bytes image)) {
  return [=](benchmark::State& state) {
    // The sizes grow, so the last image is the largest and one buffer serves all. Asking for the
    // segments here also builds them outside the time.
    ByteVector image(Segments().back().size);
    for (auto _ : state) {
      for (const Segment& segment : Segments()) {
        if (!decode(segment.stream, Bytes(image).First(segment.size))) {
          state.SkipWithError("A segment did not decode.");
        }
      }
      // Makes the compiler treat the decoded bytes as used, so their writing is not optimized
      // away.
      benchmark::ClobberMemory();
    }
  };
}

// A short output counts as a failure.
bool ExplodeOurs(ConstBytes stream, Bytes image) { return Explode(stream, image) == image.size(); }

const Comparison kExplode("explode", Decoding(ExplodeOurs), Decoding(ExplodeWithDynamite));

}  // namespace
}  // namespace parlotte
