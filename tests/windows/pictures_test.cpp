// Image files, and how a picture is fitted into its place.
#include <gtest/gtest.h>

#include "base/words.h"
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

struct IconPart {
  SIZE size;
  uint8_t colors;  // As the directory gives them.
  bool white;      // Else black.
};

// An icon or cursor file of one-bit, opaque images.
ByteVector IconFile(uint16_t type, std::initializer_list<IconPart> parts) {
  ByteVector file;
  for (uint16_t word : {uint16_t{0}, type, static_cast<uint16_t>(parts.size())})
    AppendU16(file, word);
  ByteVector images;
  const size_t start = 6 + 16 * parts.size();
  for (const IconPart& part : parts) {
    const size_t rows = (part.size.cx + 31) / 32 * 4 * part.size.cy;
    ByteVector image;
    for (uint32_t field : {40u, uint32_t(part.size.cx), uint32_t(2 * part.size.cy)})
      AppendU32(image, field);
    AppendU16(image, 1);
    AppendU16(image, 1);
    for (int field = 0; field < 6; ++field) AppendU32(image, 0);
    for (uint32_t color : {0x000000u, 0xFFFFFFu}) AppendU32(image, color);
    image.insert(image.end(), rows, part.white ? 0xFF : 0x00);
    image.insert(image.end(), rows, 0x00);

    for (uint8_t byte : {uint8_t(part.size.cx), uint8_t(part.size.cy), part.colors, uint8_t{0}})
      file.push_back(byte);
    AppendU16(file, 1);
    AppendU16(file, 1);
    AppendU32(file, image.size());
    AppendU32(file, start + images.size());
    AppendBytes(images, image);
  }
  AppendBytes(file, images);
  return file;
}

// The standard size of both is 32 by 32.
TEST(ImageFiles, TheImageNearestTheStandardSizeIsChosenOnBothAxes) {
  constexpr uint16_t kIcon = 1, kCursor = 2;
  const struct {
    uint16_t type;
    std::initializer_list<IconPart> parts;
    SIZE size;
    bool white;
  } cases[] = {
      {kIcon, {{{16, 16}, 2, false}, {{48, 48}, 2, true}}, {48, 48}, true},
      {kIcon, {{{48, 48}, 2, false}, {{16, 16}, 2, true}}, {16, 16}, true},
      {kIcon, {{{40, 16}, 2, false}, {{16, 40}, 2, true}}, {40, 16}, false},
      {kIcon, {{{32, 32}, 16, false}, {{32, 32}, 2, true}}, {32, 32}, false},
      {kIcon, {{{32, 32}, 2, false}, {{32, 32}, 16, true}, {{16, 16}, 0, false}}, {32, 32}, true},
      {kCursor, {{{32, 32}, 2, false}, {{32, 32}, 16, true}}, {32, 32}, false},
  };
  for (const auto& c : cases) {
    const std::optional<IconImage> icon = WndReadIconImage(IconFile(c.type, c.parts));
    ASSERT_TRUE(icon);
    EXPECT_EQ(icon->image.size, c.size);
    EXPECT_EQ(icon->image.At(1, 1), c.white ? kWhitePixel : kBlackPixel) << c.size.cx;
  }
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
