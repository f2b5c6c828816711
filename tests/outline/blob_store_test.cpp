/*
 * Checks that stored objects are shared and released by count, keep their bytes through rewrites
 * and compaction, shrink when the data allows, and load from disk. The fixture creates an outline
 * before each test, and DataOf reads an object's contents back for comparison.
 */
#include "outline/blob_store.h"

#include <map>

#include "harness/base/test_files.h"
#include "harness/outline/outline_test.h"
#include "outline/storage/state.h"

namespace parlotte {
namespace {

class StoredObjects : public OutlineTest {
 protected:
  StoredObjects() { OutCreateOutline(); }

  static std::string DataOf(BlobId blob) {
    return std::string(ConstBytes(*BlobGetData(blob)).Chars());
  }
};

TEST_F(StoredObjects, AreSharedByNameAndKind) {
  const BlobId blob = BlobFindOrCreate("art/Logo.bmp", BlobKind::kBitmap);
  EXPECT_EQ(BlobFindOrCreate("ART\\LOGO.BMP", BlobKind::kBitmap), blob);
  EXPECT_NE(BlobFindOrCreate("art/Logo.bmp", BlobKind::kIcon), blob);
  // An empty name is never matched, so each such call makes a new object.
  EXPECT_NE(BlobFindOrCreate("", BlobKind::kIcon), BlobFindOrCreate("", BlobKind::kIcon));
  BlobRelease(blob);
  // The second lookup replaced the stored spelling, and one reference still keeps the object
  // alive.
  EXPECT_EQ(BlobGetInfo(blob)->name, "ART\\LOGO.BMP");
  // Two lookups returned this object, so only the second release removes it.
  BlobRelease(blob);
  EXPECT_FALSE(BlobGetInfo(blob));
}

TEST_F(StoredObjects, KeepTheirDataThroughReplacementAndCompaction) {
  std::map<BlobId, std::string> expected;
  for (int step = 0; step < 150; ++step) {
    // 150 steps over 40 names must repeat some, which replaces data under the same id; the map
    // keeps the latest.
    const BlobId blob = BlobFindOrCreate(std::to_string(Below(40)), BlobKind::kOleData);
    expected[blob] = Noise(Below(step % 10 == 0 ? 70000 : 9000));
    ASSERT_TRUE(BlobStoreData(blob, AsBytes(expected[blob]), false));
    if (step % 50 == 0) BlobCompactStore();
  }
  for (const auto& [blob, data] : expected) ASSERT_EQ(DataOf(blob), data);
  BlobDropFileData();
  EXPECT_EQ(store::state.current->SegmentIds().size(), 2u);  // The root's and the store's own.
}

TEST_F(StoredObjects, AreImplodedOnlyWhenThatHelps) {
  const BlobId blob = BlobFindOrCreate("", BlobKind::kBitmap);
  BlobStoreData(blob, AsBytes(Noise(100)));
  // Noise does not shrink, so its 100 bytes are kept whole with 18 more around them.
  EXPECT_EQ(BlobGetDataCopy(blob).size(), 118u);
  const std::string plain(41000, 'x');
  BlobStoreData(blob, AsBytes(plain));
  ByteVector stored = BlobGetDataCopy(blob);
  EXPECT_LT(stored.size(), 1000u);

  // A copy one byte short must be refused and leave the earlier contents in place.
  stored.pop_back();
  EXPECT_FALSE(BlobStoreRaw(blob, stored));
  EXPECT_EQ(DataOf(blob), plain);
}

TEST_F(StoredObjects, AreReadFromTheirFiles) {
  const BlobId blob = BlobFindOrCreate("c:/art/logo.bmp", BlobKind::kBitmap);
  // A missing file still yields true; only the message box tells of it.
  EXPECT_TRUE(BlobLoadFromFile(blob));
  EXPECT_EQ(boxes_.Take(), Texts{"Cannot open resource file C:\\ART\\LOGO.BMP."});

  PutFile(ScratchPath("drive_c/art/logo.bmp"), "123456789");
  EXPECT_TRUE(BlobLoadFromFile(blob));
  EXPECT_EQ(DataOf(blob), "123456789");
  EXPECT_EQ(ConstBytes(BlobGetDataCopy(blob)).U32(12), 0xCBF43926u);  // The check value of CRC-32.
}

}  // namespace
}  // namespace parlotte
