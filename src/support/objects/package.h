// The native data of a package: an object of class "Package" that carries a whole file of any
// kind, shown by an icon over the file's name, and opened in the program that serves files of its
// kind. The data is the file's name, ended by a zero, the size of its bytes, and the bytes.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/bytes.h"

namespace parlotte {

inline constexpr std::string_view kPackageClass = "Package";

struct PackagedFile {
  std::string name;  // Without its directory.
  ByteVector bytes;
};

ByteVector ObjPackBytes(const PackagedFile& file);
// Nothing for data that does not hold together.
std::optional<PackagedFile> ObjUnpackBytes(ConstBytes native);

}  // namespace parlotte
