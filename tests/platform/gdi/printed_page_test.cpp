// A printed page keeps its text as text and its shapes as paths, and looks as its pixels do. The
// PDF files are read back with the poppler tools, as a user's viewer would read them.

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <variant>

#include "platform/gdi/gdi.h"
#include "platform/gdi/printer.h"
#include "platform/gdi/printer_device.h"
#include "platform/kernel/paths.h"

namespace parlotte {
namespace {

constexpr int kDotsPerInch = 300;

std::string Output(const std::string& command) {
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return "";
  std::string output;
  char buffer[4096];
  while (const size_t read = fread(buffer, 1, sizeof buffer, pipe)) output.append(buffer, read);
  pclose(pipe);
  return output;
}

std::string Quoted(const std::string& path) { return "'" + path + "'"; }

std::string PrintedFile(std::string_view name) {
  return (std::filesystem::path(HomeDirectory()) / "printed" / name).string();
}

const gdi::Printer& PrinterOf(HDC dc) { return *gdi::FindContext(dc)->printer; }

// An invoice's worth of drawing: text in two fonts, boxes, an ellipse, lines, a picture, and an
// inverted mark, which reads the page and so stays pixels.
Owned<HFONT> BoldFont() {
  return Owned<HFONT>(
      CreateFontIndirect({.lfHeight = -50, .lfWeight = FW_BOLD, .lfFaceName = "Arial"}));
}

void DrawInvoice(HDC dc) {
  const Owned<HFONT> bold = BoldFont();
  const Owned<HFONT> plain(CreateFontIndirect({.lfHeight = -42, .lfFaceName = "Times New Roman"}));
  {
    const Selected selected(dc, bold);
    TextOut(dc, {100, 100}, "Invoice 1994-117");
  }
  const Selected selected(dc, plain);
  Rectangle(dc, {90, 280, 1400, 360});
  TextOut(dc, {100, 300}, "Alder Street Cafe, Portland");
  RoundRect(dc, {90, 400, 700, 600}, {60, 60});
  Ellipse(dc, {800, 400, 1200, 600});
  MoveTo(dc, {90, 700});
  LineTo(dc, {2000, 700});
  LineTo(dc, {1500, 1000});
  const Owned<HPEN> wide(CreatePen(PS_SOLID, 9, kRgbBlack));
  {
    const Selected pen(dc, wide);
    LineTo(dc, {100, 1100});
  }
  const Owned<HBITMAP> picture(CreateCompatibleBitmap({}, {16, 16}));
  {
    const BitmapDC drawing(picture);
    FillSolidRect(drawing, RECT::At(0, 0, 16, 16), RGB(200, 120, 40));
    FillSolidRect(drawing, RECT::At(4, 4, 8, 8), kRgbBlack);
  }
  const BitmapDC source(picture);
  StretchBlt(dc, RECT::At(1600, 100, 320, 320), source, RECT::At(0, 0, 16, 16), SRCCOPY);
  InvertRect(dc, RECT::At(100, 1300, 200, 60));
}

TEST(PrintedPages, KeepDrawingInItsOwnTerms) {
  const Owned<HDC> dc(CreateDC(kPrinterDriver, "Test", "LPT1:"));
  DrawInvoice(dc);
  int texts = 0, lines = 0, shapes = 0, polygons = 0, pictures = 0;
  for (const gdi::VectorPage::Operation& operation : PrinterOf(dc).vectors.operations()) {
    texts += std::holds_alternative<gdi::VectorPage::Text>(operation);
    lines += std::holds_alternative<gdi::VectorPage::Line>(operation);
    shapes += std::holds_alternative<gdi::VectorPage::Shape>(operation);
    polygons += std::holds_alternative<gdi::VectorPage::Polygon>(operation);
    pictures += std::holds_alternative<gdi::VectorPage::Picture>(operation);
  }
  EXPECT_EQ(texts, 2);
  EXPECT_EQ(lines, 2);
  EXPECT_EQ(shapes, 3);
  EXPECT_EQ(polygons, 1);  // The wide line.
  EXPECT_EQ(pictures, 2);  // The picture, and the pixels of the inverted mark.

  const auto& operations = PrinterOf(dc).vectors.operations();
  const auto first = std::ranges::find_if(operations, [](const auto& operation) {
    return std::holds_alternative<gdi::VectorPage::Text>(operation);
  });
  ASSERT_NE(first, operations.end());
  const auto* text = std::get_if<gdi::VectorPage::Text>(&*first);
  ASSERT_EQ(text->glyphs.size(), std::string_view("Invoice 1994-117").size());
  // Each glyph stands where the page's pixels put it.
  EXPECT_EQ(text->glyphs[0].pen.x, 100);
  const Owned<HFONT> bold = BoldFont();
  const Selected selected(dc, bold);
  EXPECT_EQ(text->glyphs[1].pen.x - text->glyphs[0].pen.x, GetTextExtent(dc, "I").cx);
}

TEST(PrintedPages, HoldTextThatCanBeFoundAndCopied) {
  const Owned<HDC> dc(CreateDC(kPrinterDriver, "Test", "LPT1:"));
  ASSERT_GT(StartDoc(dc, "C:\\INVOICE.TXT"), 0);
  DrawInvoice(dc);
  ASSERT_GT(Escape(dc, ENDDOC), 0);
  const std::string file = PrintedFile("INVOICE.pdf");
  const std::string text = Output("pdftotext " + Quoted(file) + " -");
  EXPECT_NE(text.find("Invoice 1994-117"), std::string::npos) << text;
  EXPECT_NE(text.find("Alder Street Cafe, Portland"), std::string::npos) << text;
  const std::string fonts = Output("pdffonts " + Quoted(file));
  EXPECT_NE(fonts.find("LiberationSans-Bold"), std::string::npos) << fonts;
  EXPECT_NE(fonts.find("LiberationSerif"), std::string::npos) << fonts;
  EXPECT_NE(fonts.find("yes yes"), std::string::npos) << fonts;  // Embedded, as a subset.
  // A picture of the printable area alone would take megabytes before compression.
  EXPECT_LT(std::filesystem::file_size(file), 64 * 1024);
}

// A page of pixels, as pdftoppm writes it in gray.
struct GrayPage {
  int width = 0, height = 0;
  std::vector<uint8_t> pixels;
  bool IsInk(int x, int y) const {
    constexpr uint8_t kHalfGray = 128;
    return x >= 0 && y >= 0 && x < width && y < height && pixels[y * width + x] < kHalfGray;
  }
};

GrayPage ReadPgm(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::string magic;
  GrayPage page;
  int maximum = 0;
  in >> magic >> page.width >> page.height >> maximum;
  in.get();
  page.pixels.assign(std::istreambuf_iterator<char>(in), {});
  if (magic != "P5" || page.pixels.size() != static_cast<size_t>(page.width) * page.height)
    return {};
  return page;
}

GrayPage GrayOf(const Surface& surface) {
  GrayPage page{surface.size().cx, surface.size().cy, {}};
  for (int y = 0; y < page.height; ++y) {
    for (int x = 0; x < page.width; ++x) {
      const COLORREF color = ToColor(surface.At({x, y}));
      constexpr int kRed = 299, kGreen = 587, kBlue = 114, kWhole = 1000;  // Luminance.
      page.pixels.push_back(
          (kRed * GetRValue(color) + kGreen * GetGValue(color) + kBlue * GetBValue(color)) /
          kWhole);
    }
  }
  return page;
}

// The ink of one page that has no ink of the other within `reach` pixels.
int StrayInk(const GrayPage& a, const GrayPage& b, int reach) {
  int stray = 0;
  for (int y = 0; y < a.height; ++y) {
    for (int x = 0; x < a.width; ++x) {
      if (!a.IsInk(x, y)) continue;
      bool near = false;
      for (int dy = -reach; dy <= reach && !near; ++dy)
        for (int dx = -reach; dx <= reach && !near; ++dx) near = b.IsInk(x + dx, y + dy);
      stray += !near;
    }
  }
  return stray;
}

int Ink(const GrayPage& page) {
  return static_cast<int>(std::ranges::count_if(page.pixels, [](uint8_t p) { return p < 128; }));
}

// A job whose file cannot be written to the end is no job: it says why, and leaves no file.
TEST(PrintedPages, ThatDoNotFitOnTheDiskAreNotPrinted) {
  const Owned<HDC> dc(CreateDC(kPrinterDriver, "Test", "LPT1:"));
  ASSERT_GT(StartDoc(dc, "Full"), 0);
  gdi::Printer& printer = *gdi::FindContext(dc)->printer;
  ASSERT_EQ(std::fclose(printer.file), 0);
  printer.file = std::fopen("/dev/full", "wb");
  ASSERT_NE(printer.file, nullptr);
  DrawInvoice(dc);
  EXPECT_EQ(Escape(dc, ENDDOC), SP_OUTOFDISK);
  EXPECT_FALSE(std::filesystem::exists(PrintedFile("Full.pdf")));
  EXPECT_FALSE(std::filesystem::exists(PrintedFile("Full.pdf.part")));
}

TEST(PrintedPages, LookAsTheirPixelsDo) {
  const Owned<HDC> dc(CreateDC(kPrinterDriver, "Test", "LPT1:"));
  ASSERT_GT(StartDoc(dc, "Look"), 0);
  DrawInvoice(dc);
  const GrayPage pixels = GrayOf(*PrinterOf(dc).page);
  ASSERT_GT(Escape(dc, ENDDOC), 0);
  const POINT offset = GetPrintingOffset(dc);
  const std::string rendered = (std::filesystem::path(HomeDirectory()) / "look").string();
  Output("pdftoppm -gray -singlefile -r " + std::to_string(kDotsPerInch) + " -x " +
         std::to_string(offset.x) + " -y " + std::to_string(offset.y) + " -W " +
         std::to_string(pixels.width) + " -H " + std::to_string(pixels.height) + " " +
         Quoted(PrintedFile("Look.pdf")) + " " + Quoted(rendered));
  const GrayPage page = ReadPgm(rendered + ".pgm");
  ASSERT_EQ(page.width, pixels.width);
  // Outlines are drawn without the hinting that the screen's glyphs get, and a viewer smooths
  // edges, so a pixel may differ at an edge; nothing moves further.
  const int allowed = Ink(pixels) / 1000;
  EXPECT_LE(StrayInk(page, pixels, 1), allowed);
  EXPECT_LE(StrayInk(pixels, page, 1), allowed);
}

}  // namespace
}  // namespace parlotte
