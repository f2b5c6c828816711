// Objects made from the bytes that an item stores give back bytes that make the same object.
#include "support/objects/object_manager.h"

#include <gtest/gtest.h>

#include "support/objects/object_stream.h"

namespace parlotte {
namespace {

constexpr uint16_t kBitmapSignature = 0x4D42;  // "BM"
constexpr size_t kFileHeaderSize = 14;

// A whole .BMP file around a packed bitmap, the bits right after its header and colours.
ByteVector BitmapFile(ConstBytes dib, size_t infoSize) {
  ByteVector file;
  AppendU16(file, kBitmapSignature);
  AppendU32(file, static_cast<uint32_t>(kFileHeaderSize + dib.size()));
  AppendU32(file, 0);
  AppendU32(file, static_cast<uint32_t>(kFileHeaderSize + infoSize));
  AppendBytes(file, dib);
  return file;
}

ByteVector StaticObject(ByteVector picture) {
  return WriteObjectStream({.format = ObjectFormat::kStatic,
                            .className = std::string(kDibPresentation),
                            .presentationClass = std::string(kDibPresentation),
                            .presentation = std::move(picture)});
}

class StoredObjects : public testing::Test {
 protected:
  ~StoredObjects() override { ObjUnregisterClient(client); }

  ObjClient client = ObjRegisterClient("test", {});
};

TEST_F(StoredObjects, KeepAWholeBitmapFileAsItsPackedBitmap) {
  ByteVector dib = {40, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 24, 0};  // 1 by 1, 24 bits.
  dib.resize(40);
  AppendBytes(dib, ByteVector{0, 0, 0xFF, 0});
  const ObjHandle object = ObjCreateObject(client, StaticObject(BitmapFile(dib, 40)));
  ASSERT_NE(object, ObjHandle::kNone);
  const ByteVector stored = ObjGetObjectBytes(object);
  EXPECT_EQ(stored, StaticObject(dib));
  EXPECT_EQ(ObjGetObjectBytes(ObjCreateObject(client, stored)), stored);
}

TEST_F(StoredObjects, RefuseABitmapFileWhosePackedFormLooksLikeAFileAgain) {
  // An info header as long as the two letters of a file make: packed, it reads as a file.
  ByteVector dib;
  AppendU32(dib, kBitmapSignature);
  dib.resize(kBitmapSignature + 4);  // With one colour.
  EXPECT_EQ(ObjCreateObject(client, StaticObject(BitmapFile(dib, dib.size()))), ObjHandle::kNone);
}

}  // namespace
}  // namespace parlotte
