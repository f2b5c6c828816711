// The three ways in which a segment's image is stored in a file.
#pragma once

#include <cstddef>

#include "base/bytes.h"
#include "outline/storage/records.h"

namespace parlotte::store {

struct StoredImage {
  StorageMethod method;
  ByteVector bytes;
};

// An image that zero-run coding would not shorten is stored plain.
StoredImage EncodeSegment(ConstBytes image, StorageMethod method);

// No length is stored, so a reader takes this many bytes, or all that the file has left.
size_t MaxStoredSize(size_t imageSize, StorageMethod method);

// Decodes the image that `stored` begins with. Throws DamagedData if it is not all there.
ByteVector DecodeSegment(ConstBytes stored, StorageMethod method, size_t imageSize);
// The first `size` bytes of that image, decoded from as little of `stored` as they take where the
// method allows. Throws DamagedData if they are not all there.
ByteVector DecodeSegmentStart(ConstBytes stored, StorageMethod method, size_t imageSize,
                              size_t size);

}  // namespace parlotte::store
