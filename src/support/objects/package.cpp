#include "support/objects/package.h"

namespace parlotte {

ByteVector ObjPackBytes(const PackagedFile& file) {
  ByteVector native;
  AppendBytes(native, AsBytes(file.name));
  native.push_back(0);
  AppendU32(native, static_cast<uint32_t>(file.bytes.size()));
  AppendBytes(native, file.bytes);
  return native;
}

std::optional<PackagedFile> ObjUnpackBytes(ConstBytes native) {
  try {
    ByteReader reader(native);
    PackagedFile file{.name = std::string(reader.Text())};
    file.bytes = reader.Take(reader.U32()).ToVector();
    if (file.name.empty() || !reader.atEnd()) return std::nullopt;
    return file;
  } catch (const DamagedData&) {
    return std::nullopt;
  }
}

}  // namespace parlotte
