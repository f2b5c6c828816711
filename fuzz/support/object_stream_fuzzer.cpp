// Any bytes that an item stores are refused or make an object; the bytes that object gives back
// make one alike, which gives the same bytes again.
#include <cstdlib>

#include "base/bytes.h"
#include "support/objects/object_manager.h"
#include "support/objects/object_stream.h"

using namespace parlotte;

namespace {

bool SameSize(SIZE a, SIZE b) { return a.cx == b.cx && a.cy == b.cy; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const ObjClient client = ObjRegisterClient("Fuzz", {});
  const ObjHandle first = ObjCreateObject(client, ConstBytes(data, size));
  if (first == ObjHandle::kNone) return 0;
  const ByteVector bytes = ObjGetObjectBytes(first);
  const ObjHandle second = ObjCreateObject(client, bytes);
  if (second == ObjHandle::kNone || ObjGetObjectBytes(second) != bytes) std::abort();
  if (!SameSize(ObjQueryBounds(first), ObjQueryBounds(second)) ||
      ObjGetDescription(first) != ObjGetDescription(second) ||
      ObjIsLinked(first) != ObjIsLinked(second) || ObjDoVerb(first, 0) != ObjDoVerb(second, 0))
    std::abort();
  ObjDeleteObject(first);
  ObjDeleteObject(second);
  return 0;
}
