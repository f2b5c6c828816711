// Image files, and how a picture is fitted into its place.
#include <gtest/gtest.h>

#include "harness/base/test_files.h"
#include "platform/gdi/gdi.h"
#include "platform/gdi/printer.h"
#include "windows/pictures/image_files.h"
#include "windows/pictures/picture.h"
#include "windows/shapes/shape_drawing.h"

namespace parlotte {
namespace {

std::string Seed(const std::string& name) { return FileContents(SourcePath("fuzz/seeds/" + name)); }

// Each is white, 5 by 3, with a black pixel at the top left and, if it can, a red one opposite.
TEST(ImageFiles, BitmapsOfEveryFormReadAlikeAndCutOnesAreRefused) {
  for (const std::string name :
       {"1_bit", "4_bit", "run_length", "24_bit", "short_header", "long_header"}) {
    SCOPED_TRACE(name);
    const std::string file = Seed("bitmap_file/" + name + ".bmp");
    const std::optional<DibObject> bitmap = WndReadDibImage(AsBytes(file));
    ASSERT_TRUE(bitmap);
    std::vector<Pixel> expected(5 * 3, kWhitePixel);
    expected.front() = kBlackPixel;
    if (name != "1_bit") expected.back() = ToPixel(RGB(255, 0, 0));
    EXPECT_EQ(bitmap->image.size, (SIZE{5, 3}));
    EXPECT_EQ(bitmap->image.pixels, expected);
    EXPECT_EQ(WndReadDibImage(bitmap->file).value().image.pixels, expected);

    for (size_t size = 0; size < file.size(); ++size) {
      EXPECT_FALSE(WndReadDibImage(AsBytes(file).First(size))) << size;
    }
  }
}

TEST(ImageFiles, AnIconFileGivesItsImageOfTheStandardSize) {
  const std::string file = Seed("icon_file/two_sizes.ico");
  const std::optional<IconImage> icon = WndReadIconImage(AsBytes(file));
  ASSERT_TRUE(icon);
  EXPECT_EQ(icon->image.size, (SIZE{32, 32}));
  EXPECT_EQ(icon->image.At(0, 0), Image::kSeeThrough);
  EXPECT_EQ(icon->image.At(16, 16), ToPixel(RGB(255, 255, 0)));
  EXPECT_FALSE(WndReadIconImage(AsBytes(file).First(file.size() - 1)));
}

TEST(Pictures, AreFittedIntoTheMiddleOfTheirPlace) {
  const struct {
    PictureFit fit;
    SIZE percent;
    SIZE room;
    RECT expected;
  } cases[] = {
      {PictureFit::kBestFit, {}, {60, 60}, RECT::At(0, 15, 60, 30)},
      {PictureFit::kBestFit, {}, {400, 100}, RECT::At(100, 0, 200, 100)},
      {PictureFit::kBestFit, {}, {0, 60}, {}},
      {PictureFit::kStretch, {}, {60, 60}, RECT::At(0, 0, 60, 60)},
      {PictureFit::kScale, {50, 200}, {60, 60}, RECT::At(5, 0, 50, 100)},
  };
  for (const auto& c : cases) {
    const PictureDesc picture{
        .kind = PictureKind::kBitmap, .image = {{100, 50}, {}}, .fit = c.fit, .percent = c.percent};
    EXPECT_EQ(picture.Destination(RECT::At({}, c.room)), c.expected);
  }
}

// A 300-dpi page has about three of its pixels to one of the screen's.
TEST(Pictures, KeepTheirScaledSizeOnPaper) {
  const Owned<HDC> printer(CreateDC(kPrinterDriver, "Test", "LPT1:"));
  ASSERT_TRUE(printer);
  const Owned<HDC> display(CreateIC());
  EXPECT_EQ(WndDeviceScale(printer), 3);
  EXPECT_EQ(WndDeviceScale(display), 1);

  const PictureDesc picture{.kind = PictureKind::kBitmap,
                            .image = {{10, 20}, {}},
                            .fit = PictureFit::kScale,
                            .percent = {200, 50}};
  const RECT page = RECT::At({}, {300, 300});
  EXPECT_EQ(picture.Destination(page, WndDeviceScale(printer)), RECT::At(120, 135, 60, 30));
  EXPECT_EQ(picture.Destination(page, WndDeviceScale(display)), RECT::At(140, 145, 20, 10));
}

TEST(Pictures, StackedImagesAreOneRowApart) {
  PictureDesc picture{
      .kind = PictureKind::kBitmap, .image = {{40, 43}, {}}, .imageCount = 4, .currentImage = 2};
  EXPECT_EQ(picture.Source(), RECT::At(0, 20, 40, 9));
  picture.imageCount = 44;
  EXPECT_TRUE(picture.Source().empty());
}

}  // namespace
}  // namespace parlotte
