/*
 * Checks how INF text is folded into a compact image and how values, sections, lines and fields
 * are read back from it. Most lookups run on the one sample text, kInf, whose lines each carry a
 * case of the syntax. Lookups walk the folded image, so the folding test fixes the byte layout
 * that the others build on.
 */
#include "install/installer/inf_reader.h"

#include <gtest/gtest.h>

#include <string>

#include "harness/base/test_files.h"

namespace parlotte {
namespace {

// The line ends are mixed on purpose: the last section uses a bare line feed, and its last line
// has no end at all. [empty] is followed at once by [copy], which gives a section without lines.
const std::string_view kInf =
    "  [Data]\r\n"
    "appdefdir = C:\\APP   ; where it goes\r\n"
    "Installed=1\r\n"
    "x=a,b\r\n"
    "quoted=\"say \\\"hi\\\" ; not here\"\r\n"
    "doubled=\"a\\\\b\"\r\n"
    "\r\n"
    "; a comment line\r\n"
    "[empty]\r\n"
    "[copy]\r\n"
    "checkrun=A,B\r\n"
    "a,b=c\r\n"
    "#files, 0:\\BIN\r\n"
    "\"1:one two.txt\", \"Copy \\\"it\\\"\", 10\r\n"
    "[\"Quoted Name\"]\n"
    "last=end";

// The optional is dereferenced unchecked, so the text must be one that folds: not empty and
// shorter than 0x10000 characters.
InfImage Image(std::string_view text = kInf) { return *InfImage::Fold(text); }

std::string Value(std::string_view name, std::string_view text = kInf) {
  return InfGetValue(Image(text), name).value_or("<none>");
}

TEST(InfReader, FoldsTheText) {
  // The image has zero bytes inside, so the expected view needs its length of 21; without it the
  // view would end after "[a]". Blanks around the equals sign and the comment go, the blank within
  // quotes stays, and a second zero byte closes a section.
  EXPECT_EQ(Image("[a]\r\n  k = \"x y\" ;c\r\n\r\n[b]\nz").bytes(),
            std::string_view("[a]\0k=\"x y\"\0\0[b]\0z\0\0\x1A", 21));
  EXPECT_FALSE(InfImage::Fold(""));
  EXPECT_FALSE(InfImage::Fold(std::string(0x10000, 'a')));
}

TEST(InfReader, LooksUpValues) {
  struct Case {
    std::string_view name, value;
  } cases[] = {
      {"data.appdefdir", "C:\\APP"}, {"DATA.installed", "1"},    {"data.x", "a,b"},
      {"data.quoted", "say \"hi\""},  // The semicolon starts a comment, quotes or not.
      {"data.doubled", "a\\\\b"},    {"data.missing", "<none>"}, {"empty.anything", "<none>"},
      {"Quoted Name.last", "end"},  // The last line has no line end.
      {"nodot", "<none>"},
  };
  // A backslash is dropped only before a quote: \"hi\" becomes "hi", while the two backslashes in
  // `doubled` both stay.
  for (const Case& c : cases) EXPECT_EQ(Value(c.name), c.value) << c.name;
}

TEST(InfReader, WalksSections) {
  const InfImage image = Image();
  EXPECT_FALSE(InfFindSection(image, "empty"));  // A header follows directly.
  // The blank line and the comment line in the section are not counted, which leaves its five
  // entries.
  EXPECT_EQ(InfCountLines(InfFindSection(image, "DATA")), 5);
  EXPECT_EQ(InfCountLines(InfFindSection(image, "copy")), 4);
  EXPECT_EQ(InfCountLines(std::nullopt), 0);
  EXPECT_EQ(InfFindSection(image, "copy")->text(), "checkrun=A,B");
}

TEST(InfReader, SplitsFields) {
  const InfImage image = Image();
  // Field 0 is the key before an equals sign, and the fields from 1 on are the parts after it. In
  // a,b=c the comma comes first, so there is no key and the equals sign separates like a comma.
  // `line` must be below the section's four lines, as each step is dereferenced.
  auto fields = [&](size_t line) {
    std::string joined;
    for (int n = 0; n < 5; ++n) {
      std::optional<InfLine> at = InfFindSection(image, "copy");
      for (size_t i = 0; i < line; ++i) at = InfNextLine(*at);
      joined += InfGetField(*at, n).value_or("-") + "|";
    }
    return joined;
  };
  EXPECT_EQ(fields(0), "checkrun|A|B|-|-|");
  EXPECT_EQ(fields(1), "-|a|b|c|-|");
  EXPECT_EQ(fields(2), "-|#files|0:\\BIN|-|-|");
  EXPECT_EQ(fields(3), "-|1:one two.txt|Copy \"it\"|10|-|");
}

// A value or field longer than any name that the installer takes comes whole, for the copy to
// refuse: cut, it would name another file.
TEST(InfReader, GivesLongValuesWhole) {
  const std::string name(300, 'L');
  const InfImage image = Image("[data]\nname=" + name + "\nlist=" + name + "," + name + "\n");
  EXPECT_EQ(InfGetValue(image, "data.name"), name);
  EXPECT_EQ(InfGetValue(image, "data.list"), name + "," + name);
  // The second line is the list, and its field 2 is the name after the comma.
  EXPECT_EQ(InfGetField(*InfNextLine(*InfFindSection(image, "data")), 2), name);
}

TEST(InfReader, OpensFromTheApplicationDirectory) {
  PutFile(ScratchPath("drive_c/app/brenlow.inf"), "[data]\r\nk=v\r\n");
  PutFile(ScratchPath("drive_c/empty.inf"), "");
  // The bare name is looked up in the directory given, and the upper case name finds the lower
  // case file on disk.
  const std::optional<InfImage> image = InfOpen("BRENLOW.INF", "C:\\APP");
  ASSERT_TRUE(image);
  EXPECT_EQ(InfGetValue(*image, "data.k"), "v");
  // This file exists but is empty, and empty text does not fold, so it gives no image, just as an
  // absent file does.
  EXPECT_FALSE(InfOpen("C:\\EMPTY.INF", "C:\\APP"));
  EXPECT_FALSE(InfOpen("NONE.INF", "C:\\APP"));
}

}  // namespace
}  // namespace parlotte
