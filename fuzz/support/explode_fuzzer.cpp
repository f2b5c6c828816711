// The input is exploded as a stream, and imploded as data, which must come back as it was.
#include <cstdlib>

#include "base/bytes.h"
#include "support/implode/implode.h"

using namespace parlotte;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const ConstBytes input(data, size);
  ByteVector output(size);
  Explode(input, output);

  const auto dictionary = size % 2 == 0 ? ImplodeDictionary::k1024 : ImplodeDictionary::k4096;
  if (Explode(Implode(input, dictionary), output) != size || !SameBytes(input, output))
    std::abort();
  return 0;
}
