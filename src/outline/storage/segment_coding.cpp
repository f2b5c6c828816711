#include "outline/storage/segment_coding.h"

#include <algorithm>

#include "support/implode/implode.h"

namespace parlotte::store {
namespace {

// A zero-run group is a control byte and literals. The byte's low half counts the zeros that come
// before the literals, and its high half the literals.
constexpr size_t kMaxRun = 15;
constexpr int kLiteralShift = 4;
constexpr size_t kChunkSize = 32768;

// How many bytes from the front of `rest`, which does not begin with a zero, make one group's
// literals. A single zero is cheaper as a literal than as the start of a group.
size_t CountLiterals(ConstBytes rest) {
  const auto isZero = [&](size_t index) { return index < rest.size() && rest.U8(index) == 0; };
  size_t count = 0;
  size_t lastZero = 0;
  for (; count < std::min(kMaxRun, rest.size()); ++count) {
    if (!isZero(count)) continue;
    if (count == kMaxRun - 1 || isZero(count + 1)) return count;
    lastZero = count;
  }
  // If another control byte is due anyway, it may as well take the place of the last zero.
  return count == kMaxRun && lastZero != 0 && !isZero(count) ? lastZero : count;
}

void AppendZeroRuns(ByteVector& out, ConstBytes rest) {
  while (!rest.empty()) {
    size_t zeros = 0;
    while (zeros < std::min(kMaxRun, rest.size()) && rest.U8(zeros) == 0) ++zeros;
    rest = rest.From(zeros);
    const size_t literals = zeros == kMaxRun ? 0 : CountLiterals(rest);
    out.push_back(literals << kLiteralShift | zeros);
    AppendBytes(out, rest.First(literals));
    rest = rest.From(literals);
  }
}

ByteVector EncodeZeroRuns(ConstBytes image) {
  ByteVector out;
  for (size_t start = 0; start < image.size(); start += kChunkSize) {
    AppendZeroRuns(out, image.Sub(start, std::min(kChunkSize, image.size() - start)));
  }
  return out;
}

void DecodeZeroRuns(ConstBytes stored, Bytes image) {
  ByteReader reader(stored);
  for (size_t size = 0; size < image.size();) {
    const uint8_t control = reader.U8();
    size += control & kMaxRun;
    const ConstBytes literals = reader.Take(control >> kLiteralShift);
    image.Put(size, literals);
    size += literals.size();
  }
}

}  // namespace

StoredImage EncodeSegment(ConstBytes image, StorageMethod method) {
  if (method == StorageMethod::kImploded) {
    return {method, Implode({image.data(), image.size()}, ImplodeDictionary::k1024)};
  }
  if (method == StorageMethod::kZeroRun) {
    ByteVector coded = EncodeZeroRuns(image);
    if (coded.size() + 1 < image.size()) return {method, std::move(coded)};
  }
  return {StorageMethod::kPlain, image.ToVector()};
}

size_t MaxStoredSize(size_t imageSize, StorageMethod method) {
  return method == StorageMethod::kImploded ? MaxImplodedSize(imageSize) : imageSize;
}

ByteVector DecodeSegment(ConstBytes stored, StorageMethod method, size_t imageSize) {
  if (method == StorageMethod::kPlain) return stored.First(imageSize).ToVector();
  ByteVector image(imageSize);
  if (method == StorageMethod::kZeroRun) {
    DecodeZeroRuns(stored, image);
  } else if (method != StorageMethod::kImploded ||
             Explode({stored.data(), stored.size()}, image) != imageSize) {
    ThrowDamagedData();
  }
  return image;
}

ByteVector DecodeSegmentStart(ConstBytes stored, StorageMethod method, size_t imageSize,
                              size_t size) {
  size = std::min(size, imageSize);
  if (method == StorageMethod::kPlain) {
    if (stored.size() < size) ThrowDamagedData();
    return stored.First(size).ToVector();
  }
  if (method == StorageMethod::kImploded) {
    ByteVector start(size);
    if (ExplodeStart({stored.data(), stored.size()}, start) != size) ThrowDamagedData();
    return start;
  }
  // Zero runs say nothing of where the image's bytes lie until they are all decoded.
  ByteVector image = DecodeSegment(stored, method, imageSize);
  image.resize(size);
  return image;
}

}  // namespace parlotte::store
