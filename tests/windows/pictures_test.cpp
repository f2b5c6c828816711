// Image files, and how a picture is fitted into its place.
#include <gtest/gtest.h>

#include "base/scope.h"
#include "base/words.h"
#include "harness/base/test_files.h"
#include "harness/platform/test_bitmaps.h"
#include "platform/gdi/gdi.h"
#include "platform/gdi/printer.h"
#include "platform/user/metrics.h"
#include "windows/form/palettes.h"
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
    // The seeds hold the same picture in different encodings, so one list of expected pixels
    // serves them all. Rows run from the top, which makes front() the top left pixel and back()
    // the bottom right one.
    const std::string file = Seed("bitmap_file/" + name + ".bmp");
    const std::optional<DibObject> bitmap = WndReadDibImage(AsBytes(file));
    ASSERT_TRUE(bitmap);
    std::vector<Pixel> expected(5 * 3, kWhitePixel);
    expected.front() = kBlackPixel;
    // One bit per pixel leaves only two colours, black and white here, so that seed has no red
    // pixel and its last one stays white.
    if (name != "1_bit") expected.back() = ToPixel(RGB(255, 0, 0));
    EXPECT_EQ(bitmap->image.size, (SIZE{5, 3}));
    EXPECT_EQ(bitmap->image.pixels, expected);
    // The object keeps a bitmap file of its own beside the decoded image, and that file must
    // decode to the same pixels.
    EXPECT_EQ(WndReadDibImage(bitmap->file).value().image.pixels, expected);

    // Every proper prefix is tried, from no bytes at all to a file that lacks just its last byte.
    // A seed must therefore end with its pixel data: spare bytes at the end could be cut without
    // harm, and the test would fail.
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
  // The corner is masked out and the middle is yellow, so both the mask and the colours are seen
  // to be read.
  EXPECT_EQ(icon->image.At(0, 0), Image::kSeeThrough);
  EXPECT_EQ(icon->image.At(16, 16), ToPixel(RGB(255, 255, 0)));
  EXPECT_FALSE(WndReadIconImage(AsBytes(file).First(file.size() - 1)));
}

// One image of a file that IconFile() builds. It is filled with a single colour, so that a test
// can tell from one pixel which image was chosen.
struct IconPart {
  SIZE size;
  uint8_t colors;  // As the directory gives them.
  bool white;      // Else black.
};

// An icon or cursor file of one-bit, opaque images.
ByteVector IconFile(uint16_t type, std::initializer_list<IconPart> parts) {
  // Directory and images grow in two separate buffers, because each directory entry needs the size
  // and the offset of an image that is stored only after the whole directory.
  ByteVector file;
  for (uint16_t word : {uint16_t{0}, type, static_cast<uint16_t>(parts.size())})
    AppendU16(file, word);
  ByteVector images;
  // The directory is a header of three 16-bit words and then 16 bytes for each image. With two
  // parts the first image starts at 6 + 32 = 38.
  const size_t start = 6 + 16 * parts.size();
  for (const IconPart& part : parts) {
    // The bytes of one plane of one-bit pixels, whose rows are padded to whole 32-bit units. A
    // part 40 wide and 16 high takes (40 + 31) / 32 * 4 = 8 bytes a row, 128 in all.
    const size_t rows = (part.size.cx + 31) / 32 * 4 * part.size.cy;
    ByteVector image;
    // The height in an icon's header counts the colour rows and the mask rows below them, hence
    // twice the height of the image.
    for (uint32_t field : {40u, uint32_t(part.size.cx), uint32_t(2 * part.size.cy)})
      AppendU32(image, field);
    AppendU16(image, 1);
    AppendU16(image, 1);
    // The six fields left of the 40-byte header. Zero means uncompressed, and for the number of
    // colours the full table, which is two entries at one bit.
    for (int field = 0; field < 6; ++field) AppendU32(image, 0);
    for (uint32_t color : {0x000000u, 0xFFFFFFu}) AppendU32(image, color);
    // A set bit picks the second colour, white, and a clear one the first, black.
    image.insert(image.end(), rows, part.white ? 0xFF : 0x00);
    // The mask plane: its clear bits make every pixel opaque.
    image.insert(image.end(), rows, 0x00);

    // The entry states the number of colours by itself, and the images are one-bit whatever it
    // says. So tests can offer images of 16 or 256 colours without building any.
    for (uint8_t byte : {uint8_t(part.size.cx), uint8_t(part.size.cy), part.colors, uint8_t{0}})
      file.push_back(byte);
    AppendU16(file, 1);
    AppendU16(file, 1);
    AppendU32(file, image.size());
    // The offset has to be taken before this image joins the others. With two images of 32 by 32,
    // each 40 + 8 + 128 + 128 = 304 bytes long, the entries say 38 and 342.
    AppendU32(file, start + images.size());
    AppendBytes(images, image);
  }
  AppendBytes(file, images);
  return file;
}

// The standard size of both is 32 by 32.
TEST(ImageFiles, TheImageNearestTheStandardSizeIsChosenOnBothAxes) {
  constexpr uint16_t kIcon = 1, kCursor = 2;
  // Sizes 16 and 48 are equally far from 32, and there the later image is expected. Of 40 by 16
  // and 16 by 40, which are 24 off in sum, the one nearer in width wins. Between equal sizes an
  // icon takes 16 colours over 2 and a cursor 2 over 16, while a smaller image with more colours
  // does not count.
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
    const ByteVector file = IconFile(c.type, c.parts);
    const std::optional<IconImage> icon =
        c.type == kCursor ? WndReadCursorImage(file) : WndReadIconImage(file);
    // The icon reader is given the cursor files as well and must refuse them by their type,
    // although the rest of the layout is the same.
    EXPECT_EQ(WndReadIconImage(file).has_value(), c.type == kIcon) << "only an icon is an icon";
    ASSERT_TRUE(icon);
    EXPECT_EQ(icon->image.size, c.size);
    // The candidates of a case that share a size differ in colour, so this pixel tells them apart
    // where the size cannot.
    EXPECT_EQ(icon->image.At(1, 1), c.white ? kWhitePixel : kBlackPixel) << c.size.cx;
  }
}

// Pixels of 16 and 32 bits are read through the masks that the header gives, wherever it keeps
// them; without masks, 16 bits are five of each colour.
TEST(ImageFiles, HighColorPixelsFollowTheirMasks) {
  constexpr uint32_t kBitFields = 3;
  // The value goes low byte first, and two zero bytes pad the row of one pixel to the four bytes
  // that a bitmap's row must fill.
  const auto pixel16 = [](uint16_t value) {
    return ByteVector{uint8_t(value), uint8_t(value >> 8), 0, 0};
  };
  // A field with all its bits set must become 255 whatever its width: 0x0F0F under the 4-4-4 masks
  // has red and blue at 15 of 15, which gives RGB(255, 0, 255). The 32-bit case has its red mask
  // on the lowest byte, so 0x40 there is red, where the usual order would make it blue.
  const struct {
    const char* what;
    TestBitmap bitmap;
    COLORREF expected;
  } cases[] = {
      {"no masks", {.bitCount = 16, .bits = pixel16(0x03E0)}, RGB(0, 255, 0)},
      {"5-6-5",
       {.bitCount = 16,
        .compression = kBitFields,
        .masks = {0xF800, 0x07E0, 0x001F},
        .bits = pixel16(0x07E0)},
       RGB(0, 255, 0)},
      {"5-5-5 as bit fields",
       {.bitCount = 16,
        .compression = kBitFields,
        .masks = {0x7C00, 0x03E0, 0x001F},
        .bits = pixel16(0x7FE0)},
       RGB(255, 255, 0)},
      {"4-4-4",
       {.bitCount = 16,
        .compression = kBitFields,
        .masks = {0x0F00, 0x00F0, 0x000F},
        .bits = pixel16(0x0F0F)},
       RGB(255, 0, 255)},
      {"32 bits, blue high",
       {.bitCount = 32,
        .compression = kBitFields,
        .masks = {0x0000FF, 0x00FF00, 0xFF0000},
        .bits = {0x40, 0, 0, 0}},
       RGB(0x40, 0, 0)},
      {"masks in a later header",
       {.headerSize = 108,
        .bitCount = 16,
        .compression = kBitFields,
        .masks = {0x7C00, 0x03E0, 0x001F},
        .bits = pixel16(0x001F)},
       RGB(0, 0, 255)},
      {"packed, bits after the masks",
       {.bitCount = 16,
        .compression = kBitFields,
        .masks = {0xF800, 0x07E0, 0x001F},
        .bits = pixel16(0xF800),
        .withFileHeader = false},
       RGB(255, 0, 0)},
  };
  // The kept file is looked at from offset 14, just behind the file header. So even the bitmap
  // that came with a header of 108 bytes, and the packed one that came without a file header, must
  // be kept with a file header and an info header of 40 bytes.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const std::optional<DibObject> bitmap = WndReadDibImage(TestBitmapFile(c.bitmap));
    ASSERT_TRUE(bitmap);
    EXPECT_EQ(bitmap->image.pixels, std::vector{ToPixel(c.expected)});
    // Kept with an info header, and read back alike.
    EXPECT_EQ(ConstBytes(bitmap->file).U32(14), 40u);
    EXPECT_EQ(WndReadDibImage(bitmap->file).value().image.pixels, bitmap->image.pixels);
  }
}

// Only the core header, the info header and the later headers that go on from it are read.
TEST(ImageFiles, HeadersOfOtherSizesAreRefused) {
  // The bitmap is one pixel of 24 bits, three bytes and one of padding, and is the same for each
  // size, so that the header's size alone decides.
  const auto read = [](uint32_t size) {
    return WndReadDibImage(
               TestBitmapFile({.headerSize = size, .bitCount = 24, .bits = {0, 0, 0, 0}}))
        .has_value();
  };
  // A size that merely lies between two known ones is refused too, such as 41 or 100, and so is
  // the 64-byte header of OS/2.
  for (uint32_t size : {16u, 41u, 64u, 100u}) EXPECT_FALSE(read(size)) << size;
  for (uint32_t size : {40u, 52u, 56u, 108u, 124u}) EXPECT_TRUE(read(size)) << size;
}

std::vector<PALETTEENTRY> Entries(HPALETTE palette) {
  // The palette itself is asked how many entries it has, and no answer counts as none, which gives
  // an empty list.
  return GetPaletteEntries(palette, 0, GetObject(palette).value_or(0));
}

// A bitmap's palette holds its colour table; one of 24 bits without a table gets the colour cube,
// and one of more bits than that none.
TEST(ImageFiles, BitmapsGetThePaletteOfTheirColours) {
  // Table colours are written as 0xRRGGBB, so equal bytes make a grey: entry 1 is 0x010101 and
  // entry 255 is 0xFFFFFF. A COLORREF has red in its low byte instead, which is why the expected
  // values are spelled with RGB().
  std::vector<uint32_t> grey(256);
  for (uint32_t i = 0; i < 256; ++i) grey[i] = i * 0x010101;
  const struct {
    const char* what;
    TestBitmap bitmap;
    size_t count;
    // Samples, by index. An index into the cube holds red in its low three bits, then three bits
    // of green and two of blue, in steps of 32, 32 and 64. Entry 255 is thus 7 * 32, 7 * 32 and 3
    // * 64, or RGB(224, 224, 192).
    std::vector<std::pair<size_t, COLORREF>> some;
  } cases[] = {
      {"1 bit",
       {.bitCount = 1, .colors = {0x000000, 0xFF8000}, .bits = {0, 0, 0, 0}},
       2,
       {{0, RGB(0, 0, 0)}, {1, RGB(255, 128, 0)}}},
      {"4 bits, 3 used",
       {.bitCount = 4,
        .colorsUsed = 3,
        .colors = {0x0000FF, 0x00FF00, 0xFF0000},
        .bits = {0, 0, 0, 0}},
       3,
       {{0, RGB(0, 0, 255)}, {2, RGB(255, 0, 0)}}},
      {"8 bits",
       {.bitCount = 8, .colors = grey, .bits = {0, 0, 0, 0}},
       256,
       {{1, RGB(1, 1, 1)}, {255, RGB(255, 255, 255)}}},
      {"24 bits",
       {.bitCount = 24, .bits = {0, 0, 0, 0}},
       256,
       {{0, RGB(0, 0, 0)},
        {1, RGB(32, 0, 0)},
        {8, RGB(0, 32, 0)},
        {64, RGB(0, 0, 64)},
        {255, RGB(224, 224, 192)}}},
      {"24 bits with a table",
       {.bitCount = 24, .colorsUsed = 1, .colors = {0x123456}, .bits = {0, 0, 0, 0}},
       1,
       {{0, RGB(0x12, 0x34, 0x56)}}},
      {"32 bits", {.bitCount = 32, .bits = {0, 0, 0, 0}}, 0, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const std::optional<DibObject> bitmap = WndReadDibImage(TestBitmapFile(c.bitmap));
    ASSERT_TRUE(bitmap);
    const std::vector<PALETTEENTRY> entries = Entries(bitmap->palette);
    // This must stop the test on a wrong count, since the samples below index the list unchecked.
    ASSERT_EQ(entries.size(), c.count);
    for (auto [index, color] : c.some) EXPECT_EQ(entries[index], PaletteEntry(color)) << index;
  }
  // A core header's table of triples.
  const std::optional<DibObject> core =
      WndReadDibImage(AsBytes(Seed("bitmap_file/short_header.bmp")));
  ASSERT_TRUE(core);
  // A core header has no field for the number of colours used, so the table's length follows from
  // the bits per pixel.
  EXPECT_EQ(Entries(core->palette).size(), 16u);
}

TEST(Palettes, TheDefaultPaletteHasTheFullColoursAndTheCube) {
  const Owned<HPALETTE> palette(WndMakeDefaultPalette());
  const std::vector<PALETTEENTRY> entries = Entries(palette);
  // Seven full colours come first and the 256 of the cube after them.
  ASSERT_EQ(entries.size(), 263u);
  // Bit 0 of the index plus one stands for red, bit 1 for green and bit 2 for blue: index 2 gives
  // 3, red and green, which is yellow.
  const COLORREF full[] = {RGB(255, 0, 0),   RGB(0, 255, 0),   RGB(255, 255, 0),  RGB(0, 0, 255),
                           RGB(255, 0, 255), RGB(0, 255, 255), RGB(255, 255, 255)};
  for (size_t i = 0; i < std::size(full); ++i) EXPECT_EQ(entries[i], PaletteEntry(full[i])) << i;
  EXPECT_EQ(entries[7], PaletteEntry(RGB(0, 0, 0)));
  // Entry 9 of the cube is 8 + 1, one step of green and one of red.
  EXPECT_EQ(entries[7 + 9], PaletteEntry(RGB(32, 32, 0)));
  EXPECT_EQ(entries[262], PaletteEntry(RGB(224, 224, 192)));
}

// Style words: high, low. One border unit is a pixel here.
TEST(Shapes, BorderWidthsFollowTheKindAndTheRelief) {
  // The least width of a thick frame. A thickness of 1 is raised to it, while 15 is expected to
  // stay as it is.
  const int thickFrame = 2 * GetSystemMetrics(SM_CXFRAME);
  const struct {
    uint16_t high, low;
    int width;
  } cases[] = {
      {0, 0x0203, 3},                            // Solid.
      {0, 0x0403, 3},                            // Drop shadow.
      {0, 0x0003, 0},                            // No border.
      {0, 0x0603, 0},                            // Two kinds at once.
      {0, 0x1001, thickFrame}, {0, 0x100F, 15},  // A thick frame thicker than a window's.
      {1, 0x0005, 2},                            // Etched: two units whatever the thickness.
      {2, 0x0005, 5},                            // Raised.
      {3, 0x0005, 0},                            // Both reliefs.
      {1, 0x0205, 0},                            // A relief with a kind.
      {2, 0x1005, 0},
  };
  for (const auto& c : cases) {
    const BorderMetrics metrics = WndShapeBorder(c.high, c.low);
    EXPECT_EQ(metrics.total, c.width) << c.high << ":" << c.low;
    // The count stays 1 even where the border has no width.
    EXPECT_EQ(metrics.lines, 1);
    // The same style packed into one number, the high word in the upper half: 1 and 0x0205 become
    // 0x10205.
    EXPECT_EQ(WndShapeBorderWidth(uint32_t{c.high} << 16 | c.low), c.width);
  }
}

// A line is solid, or etched with a white line beside it; other mixtures draw nothing.
TEST(Shapes, LinesAreSolidOrEtched) {
  const struct {
    uint32_t style;
    bool drawn;
    bool companion;
  } cases[] = {
      {0x00202, true, false},   // Solid.
      {0x10001, true, true},    // Etched.
      {0x00402, false, false},  // A drop shadow is no line.
      {0x10202, false, false},  // Etched and solid at once.
      {0x20002, false, false},  // Raised.
  };
  for (const auto& c : cases) {
    // The ground is light grey, so that neither the black line nor its white companion can be
    // mistaken for it.
    const Owned<HBITMAP> bitmap(
        CreateBitmap(Image{{40, 20}, std::vector(800, ToPixel(kRgbLightGray))}));
    {
      // The DC lives only in this block, so it has let go of the bitmap before the pixels are
      // read.
      const BitmapDC dc(bitmap);
      SetTextColor(dc, kRgbBlack);
      // About 30 degrees from horizontal: the companion lies one pixel below.
      WndDrawLine(dc, {2, 2}, {32, 19}, c.style);
    }
    const Image image = GetBitmapImage(bitmap);
    // The line's first pixel must have the text colour set above, and the pixel below it shows the
    // companion.
    EXPECT_EQ(image.At(2, 2) == kBlackPixel, c.drawn) << std::hex << c.style;
    EXPECT_EQ(image.At(2, 3) == kWhitePixel, c.companion) << std::hex << c.style;
  }
}

// A display of 20 colours takes the image of 16 over those of 256 (a count of 0) and of 2.
TEST(ImageFiles, APaletteDisplayTakesTheIconNearestItsColours) {
  EmulatePaletteDisplay(true);
  // The emulated display is state shared by all tests. The guard puts it back even when the ASSERT
  // below leaves the test early.
  const ScopeExit reset([] { ResetGdi(); });
  const std::optional<IconImage> icon = WndReadIconImage(
      IconFile(1, {{{32, 32}, 0, false}, {{32, 32}, 16, true}, {{32, 32}, 2, false}}));
  ASSERT_TRUE(icon);
  // White marks the image of 16 colours, which is 4 away from 20; the others are 236 and 18 away.
  EXPECT_EQ(icon->image.At(1, 1), kWhitePixel);
}

TEST(Pictures, AreFittedIntoTheMiddleOfTheirPlace) {
  // The picture is 100 by 50. A best fit keeps that ratio: in 60 by 60 it becomes 60 by 30, with
  // (60 - 30) / 2 = 15 above it. Scaled to 50 by 200 percent it is 50 by 100, too high for its
  // place, and then starts at the top edge instead of at -20.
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
    // The image has a size but no pixels, as Destination() needs only the size.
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
  // 10 by 20 at 200 and 50 percent is 20 by 10, and three times that on paper is 60 by 30. The
  // left edge is (300 - 60) / 2 = 120 and the top (300 - 30) / 2 = 135.
  EXPECT_EQ(picture.Destination(page, WndDeviceScale(printer)), RECT::At(120, 135, 60, 30));
  EXPECT_EQ(picture.Destination(page, WndDeviceScale(display)), RECT::At(140, 145, 20, 10));
}

// A transparent colour may name an entry of the bitmap's palette.
TEST(Pictures, ATransparentPaletteEntryIsSeenThrough) {
  std::optional<DibObject> bitmap = WndReadDibImage(TestBitmapFile({.width = 2,
                                                                    .bitCount = 8,
                                                                    .colorsUsed = 2,
                                                                    .colors = {0xFF0000, 0x0000FF},
                                                                    .bits = {0, 1, 0, 0}}));
  ASSERT_TRUE(bitmap);
  // The left pixel is red, entry 0, and the right one blue, entry 1. With entry 1 transparent the
  // green canvas shows at the right; with entry 0 the blue stays. Index 9 is beyond the table of
  // two and must hide nothing there.
  for (auto [transparent, seen] :
       {std::pair(PALETTEINDEX(1), RGB(0, 255, 0)), std::pair(PALETTEINDEX(0), RGB(0, 0, 255)),
        std::pair(PALETTEINDEX(9), RGB(0, 0, 255))}) {
    // The picture owns its palette, so each round makes a new one. It is built from the kept file
    // without the 14 bytes of the file header.
    const PictureDesc picture{.kind = PictureKind::kBitmap,
                              .image = bitmap->image,
                              .palette = Owned(CreateDibPalette(ConstBytes(bitmap->file).From(14))),
                              .transparent = transparent};
    const Owned<HBITMAP> canvas(
        CreateBitmap(Image{{2, 1}, {ToPixel(RGB(0, 255, 0)), ToPixel(RGB(0, 255, 0))}}));
    {
      const BitmapDC dc(canvas);
      picture.Draw(dc, RECT::At(0, 0, 2, 1), true);
    }
    EXPECT_EQ(GetBitmapImage(canvas).At(1, 0), ToPixel(seen)) << std::hex << transparent;
  }
}

TEST(Pictures, StackedImagesAreOneRowApart) {
  PictureDesc picture{
      .kind = PictureKind::kBitmap, .image = {{40, 43}, {}}, .imageCount = 4, .currentImage = 2};
  // 43 rows for four images give a pitch of 43 / 4 = 10, of which the last row is the gap, leaving
  // 9. Images count from 0, so number 2 starts at row 20.
  EXPECT_EQ(picture.Source(), RECT::At(0, 20, 40, 9));
  picture.imageCount = 44;
  // 43 / 44 leaves a pitch of no rows at all, and the source must be empty, not of negative
  // height.
  EXPECT_TRUE(picture.Source().empty());
}

}  // namespace
}  // namespace parlotte
