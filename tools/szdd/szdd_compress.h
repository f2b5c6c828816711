// Compresses a file for the distribution disks, in the format that the installer expands.
#pragma once

#include "base/bytes.h"

namespace parlotte {

// The whole compressed file: header, then the LZSS data. `lastCharacter` is kept in the header
// for the name of the expanded file, whose last character a distribution name replaces by "_".
ByteVector CompressSzdd(ConstBytes data, char lastCharacter = '\0');

}  // namespace parlotte
