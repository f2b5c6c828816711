// What a compile leaves in the outline, and what a second compile makes of that.
#include <gmock/gmock.h>

#include "appfile/text_outline.h"
#include "base/format.h"
#include "base/words.h"
#include "harness/base/test_files.h"
#include "harness/language/vex_app.h"
#include "language/compiler/compiler.h"
#include "language/compiler/make_application.h"
#include "language/compiler/text_compiler.h"
#include "language/model/code_block.h"
#include "outline/blob_store.h"
#include "outline/item_data.h"
#include "outline/item_flags.h"
#include "outline/item_text.h"
#include "outline/navigation.h"
#include "outline/outlines.h"
#include "outline/segments.h"
#include "outline/strings.h"
#include "platform/kernel/files.h"

namespace parlotte {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Pair;

// Compiles small programs and expressions, then reads back what the compiler stored: code blocks,
// symbol segments, child window numbers, file contents and compile flags. Most tests load a
// program through VexApp and look items up by name. The recompiling tests read an outline
// themselves, so that they can edit single statements, cancel halfway and compile again.
// Expectations are exact bytes or numbers, so a change of a stored format shows up here first.
ByteVector BlockOf(std::string_view text, const TextOptions& options = {}) {
  return std::get<CompiledText>(CmpCompileText(text, TextKind::kExpression, options)).block;
}

// The opcodes of a block in prefix order, each with its type byte if it has one.
std::string Listing(const CodeBlock& block, size_t offset) {
  const InstrRecord record = block.RecordAt(offset);
  // A type byte of zero is left out. An offset of 0 lies in the header, where no record can start,
  // so it stands for an absent operand and prints as "-". The listing has no brackets: "42/84 0"
  // is opcode 42 with type byte 84 in hex, followed by its one operand, opcode 0.
  std::string listing =
      Format(record.typeByte() ? "%d/%02X" : "%d", record.opcode(), record.typeByte());
  for (size_t index = 0; index < record.operandCount(); ++index) {
    const size_t operand = record.operandOffset(index);
    listing += " " + (operand ? Listing(block, operand) : "-");
  }
  return listing;
}

TEST(CompiledCode, IsLaidOutInPrefixOrder) {
  const VexApp app("Variables\n  Window Handle: h");
  ASSERT_TRUE(app.loaded()) << app.errors();
  // The header is a zero byte and three little-endian words: root at 7, 34 bytes in the block, 17
  // bytes of frame. A record is a result offset, an opcode, a type byte and an operand count. The
  // first operand follows directly, so only the later ones need an offset: the comparison stores
  // just 24, where the second read starts. A literal is shorter, the offset of its value and
  // opcode 0: 22 points at the bytes 2, 0. The reads put their results at 13 and 15, two bytes
  // each, which ends the frame at 17.
  EXPECT_THAT(BlockOf("h = h"), ElementsAre(0, 7, 0, 34, 0, 17, 0,  // header
                                            0, 0, 33, 0, 2, 24, 0,  // comparison
                                            13, 0, 41, 0x85, 1,     // first read
                                            22, 0, 0, 2, 0,         // its offset, and the literal
                                            15, 0, 41, 0x85, 1, 32, 0, 0, 2, 0));
}

TEST(CompiledCode, ReachesWindowsByTheShortestSafeWay) {
  const VexApp app(R"(
    Design-time Settings
      Enable Runtime Checks Of External References? Yes
    Form Window: frm
      Contents
        Pushbutton: pb
        Child Table: tbl
      Functions
        Function: f
          Local variables
            Number: local
      Window Variables
        Number: n
  )");
  ASSERT_TRUE(app.loaded()) << app.errors();
  struct Case {
    std::string_view text;
    std::string_view scope;
    bool sqlReferences;
    std::string_view listing;
  };
  // The same name compiles differently by where it is used. The button reads n with the short form
  // 42/84, while the table, or the button with sqlReferences set, needs 42/88 and a further
  // operand. In the last case both ANDs share one record with three operands, and the final 0
  // belongs to the OR.
  for (const auto& [text, scope, sqlReferences, listing] : std::vector<Case>{
           {"n", "pb", false, "42/84 0"},
           {"n", "tbl", false, "42/88 141 0 0"},
           {"n", "pb", true, "42/88 141 0 0"},
           {"n", "", false, "42/88 71 0 0"},
           {"hWndItem.frm.n", "", false, "42/88 139 41/85 0 0 0"},
           {"hWndItem.n", "", false, "42/88 41/85 0 138 0 63"},
           {"local", "f", true, "42/81 140 0 0"},
           {"f()", "pb", false, "54 0"},
           {"f()", "tbl", false, "54 146 0 141 0"},
           {"pb AND pb AND n OR 1", "pb", false, "10 11 68/01 0 68/01 0 42/84 0 0"},
       }) {
    const ByteVector bytes =
        BlockOf(text, {.context = app.ItemNamed(scope), .sqlReferences = sqlReferences});
    const CodeBlock block(bytes);
    EXPECT_EQ(Listing(block, block.rootOffset()), listing) << text << " in " << scope;
  }
}

TEST(StoredSymbols, AreSortedWithinTheBucketOfTheirHash) {
  const VexApp app("Constants\n  User\n    String: cba = 'text'\nVariables\n  Long String: abc[2]");
  ASSERT_TRUE(app.loaded()) << app.errors();
  // The letters add up to 294, and 294 % 47 is 12. The name "cba" has the same sum, so both
  // symbols must land in this bucket and their order within it can be tested.
  constexpr size_t kBucket = ('a' + 'b' + 'c') % 47;
  const ConstBytes segment = OutSegData(OutSymbolSegment(kBucket));
  const size_t count = segment.U16(0);
  // The segment starts with the number of symbols, followed by a table of entry offsets. The first
  // entry starts at 4 * count, which is byte 8 for two symbols.
  EXPECT_EQ(segment.U16(2), 4 * count);

  const uint16_t index = Raw(*SymIndexOfName("abc"));
  // A symbol index holds both parts of its place: the remainder by 47 is the bucket and the
  // quotient is the position in the offset table. In bucket 12, position 0 is index 12 and
  // position 1 is index 59.
  EXPECT_EQ(index % 47, kBucket);
  EXPECT_LT(index, Raw(*SymIndexOfName("cba")));
  const ConstBytes entry = segment.From(segment.U16(2 + 2 * (index / 47)));
  EXPECT_EQ(entry.U32(0), Raw(app.ItemNamed("abc")));
  // The item handle fills the first four bytes of the entry, so these 17 start behind it. The name
  // closes them, with its terminating zero.
  EXPECT_THAT(entry.Sub(4, 17).ToVector(),
              ElementsAre(154, 0, 0, 0, 0, 0, 2, 2, 0, 0, 0, 0x14, 0x02, 'a', 'b', 'c', 0));

  EXPECT_EQ(SymNameOfItem(app.ItemNamed("cba")), "cba");
  EXPECT_EQ(StrText(HSTRING{SymFindInScope("cba")->value}), "text");
}

TEST(StoredSymbols, AnEditedStringConstantShowsInCompiledCode) {
  VexApp app(R"(
    Constants
      User
        String: TITLE = 'old'
    Internal Functions
      Function: Title
        Returns
          String:
        Actions
          Return TITLE
  )");
  ASSERT_TRUE(app.loaded()) << app.errors();
  // The symbol's value is a string handle and not the text. The text is replaced behind that
  // handle with no compile in between, so Title() gives the new text only if its code refers to
  // the string instead of holding a copy. The new text is also longer than the old one.
  ASSERT_TRUE(StrSetText(HSTRING{SymFindInScope("TITLE")->value}, "new and longer"));
  ASSERT_TRUE(app.Run());
  EXPECT_EQ(app.Evaluate("Title()"), "new and longer");
}

TEST(ChildNumbers, ComeFromTheRangeOfTheirContainerOrFromTheirOrigin) {
  const VexApp app(R"(
    Class Definitions
      Form Window Class: Base
        Contents
          Data Field: inherited
    Form Window: first
      Class: Base
      Tool Bar
        Contents
          Pushbutton: tool
      Contents
        Child Table: table
          Contents
            Column: left
            Column: right
    Form Window: second
      Class: Base
    MDI Window: mdi
      Tool Bar
        Contents
          Pushbutton: mdiTool
  )");
  ASSERT_TRUE(app.loaded()) << app.errors();
  for (const auto& [name, id] : {std::pair{"inherited", 0x2001},
                                 {"table", 0x1001},
                                 {"right", 0x8001},
                                 {"tool", 0x6001},
                                 {"mdiTool", 0x4001}}) {
    // Without this check a name that has no symbols would pass, as the loop below would not run at
    // all.
    EXPECT_FALSE(SymLookup(name).empty());
    for (const Symbol& symbol : SymLookup(name)) EXPECT_EQ(ItemGetDlgItem(symbol.item), id) << name;
  }
  // One symbol is in the class Base and one in each of the two windows derived from it. The loop
  // above has shown that all three carry the same number, although they sit in different
  // containers.
  EXPECT_EQ(SymLookup("inherited").size(), 3);
}

// Column b is the first column of Two but comes second in Both, behind a. It keeps the number it
// has in Two, which a already has in Both, so the compile must report the clash.
TEST(ChildNumbers, AnInheritedColumnCannotChangeItsPlace) {
  const VexApp app(R"(
    Class Definitions
      Table Window Class: One
        Contents
          Column: a
      Table Window Class: Two
        Contents
          Column: b
      Table Window Class: Both
        Derived From
          Class: One
          Class: Two
    Table Window: both
      Class: Both
    Table Window: two
      Class: Two
  )");
  EXPECT_THAT(app.errors(), HasSubstr("Column's number conflicts with another."));
}

TEST(StoredFiles, TravelInTheApplication) {
  for (const char* name : {"logo.bmp", "hand.cur", "ok.bmp"}) {
    // Each file holds its own name, so the stored bytes tell which file they came from.
    PutFile(ScratchPath(std::string("drive_c/") + name), name);
  }
  const std::string icon = FileContents(SourcePath("samples/star.ico"));
  PutFile(ScratchPath("drive_c/form.ico"), icon);
  const VexApp app(R"(
    Resources
      Bitmap: logo
        File Name: logo.bmp
      Cursor: hand
        File Name: hand.cur
      Icon: lost
        File Name: lost.ico
    Form Window: frm
      Icon File: form.ico
      Contents
        Pushbutton: ok
          Picture File Name: ok.bmp
  )");
  ASSERT_TRUE(app.loaded()) << app.errors();
  // The file lost.ico is not written above. A missing resource file is reported, yet the
  // application still loads.
  EXPECT_THAT(app.errors(), HasSubstr("Cannot open resource file"));

  // A blob hangs either on the item itself, as kSelf, or on one of its attributes. An item without
  // a blob gives an empty string, which fails the comparison instead of ending the test.
  const auto contents = [](HITEM item, ItemType attribute) {
    const ByteVector data = BlobGetData(ItemGetBlobId(item, attribute)).value_or(ByteVector());
    return std::string(data.begin(), data.end());
  };
  // For a resource, the blob belongs to the File Name line, which is the first child of the named
  // item.
  EXPECT_EQ(contents(ItemFirstChild(app.ItemNamed("logo")), ItemType::kSelf), "logo.bmp");
  EXPECT_EQ(contents(ItemFirstChild(app.ItemNamed("hand")), ItemType::kSelf), "hand.cur");
  EXPECT_EQ(contents(app.ItemNamed("frm"), ItemType::kIconFile), icon);
  EXPECT_EQ(contents(app.ItemNamed("ok"), ItemType::kButtonPictureFileName), "ok.bmp");
}

// The fixture is its own compile listener, so passing *this lets a test count the steps, cancel at
// a chosen one and collect the error ids.
class Recompiling : public testing::Test, public CompileListener {
 protected:
  void SetUp() override {
    const std::string source = VexOutline(R"(
      Variables
        String: s
      Application Actions
        On VEM_AppStartup
          Set s = 'first'
          Set s = 'second'
    )");
    ASSERT_NE(OutTextRead(source, {.onError = [](const TextLineError&) { return false; }}),
              OutlineSlot::kNone);
    // The way down is from the section to its On line and from there to the first Set.
    first_ = ItemFirstChild(ItemFirstChild(OutGlobalSection(ItemType::kApplicationActions)));
    second_ = ItemNextSibling(first_);
  }

  void TearDown() override { OutFreeOutline(OutCurrentSlot()); }

  // Starting from -1 the counter moves away from zero, so nothing is cancelled. Starting from 4,
  // four calls go on and the fifth cancels. That leaves -1 behind, so the next compile runs
  // through without a reset.
  bool Step() override { return stepsToCancel_-- != 0; }
  void Report(const CompileError& error) override { errors_.push_back(error.id); }

  // Changing the text alone does not make a statement stale. Its own flag and that of the
  // application must both be cleared, or the next compile would take the old code as current.
  static void Edit(HITEM statement, std::string_view text) {
    ItemSetValueNoClass(statement, ItemType::kSelf, text);
    ItemSetFlag(statement, ItemFlag::kCompiled, false);
    AppSetCompiled(false);
  }

  HITEM first_;
  HITEM second_;
  int stepsToCancel_ = -1;
  std::vector<StringId> errors_;
};

TEST_F(Recompiling, KeepsTheDeclarationsAndTheCodeThatIsCurrent) {
  ASSERT_TRUE(CmpCompileApplication(*this));
  const ByteVector code = ItemFindData(first_, DataCode::kCode)->ToVector();
  // This text is no valid Set. Its compiled flag stays set, so the compile below must pass over it
  // and leave its code byte for byte as it was.
  ItemSetValueNoClass(first_, ItemType::kSelf, "never compiled again");
  Edit(second_, "s = s || 'edited'");
  ASSERT_TRUE(CmpCompileApplication(*this));
  EXPECT_EQ(ItemFindData(first_, DataCode::kCode)->ToVector(), code);
  EXPECT_GT(ItemGetInt(second_), ItemGetInt(first_));

  // Once the compiled state is discarded, the bad text of the first statement is compiled after
  // all and gives the one expected error.
  CmpDiscardCompiled();
  AppSetCompiled(false);
  EXPECT_FALSE(CmpCompileApplication(*this));
  EXPECT_THAT(errors_, ElementsAre(StringId::kEqualSignExpected));
}

TEST_F(Recompiling, LeavesNoDeclarationsAfterAnErrorOrCancel) {
  stepsToCancel_ = 4;
  EXPECT_FALSE(CmpCompileApplication(*this));
  // A cancelled compile returns false like a failed one, but reports no error.
  EXPECT_TRUE(errors_.empty());
  ASSERT_TRUE(CmpCompileApplication(*this));

  Edit(second_, "s = nope");
  std::string box;
  // Without a listener the compile reports in a message box. The route catches its text and
  // answers 1 until the end of the scope.
  const ScopedValue route(Services().boxRoute, [&](std::string_view text, uint16_t) {
    box = text;
    return 1;
  });
  EXPECT_FALSE(CmpCompileApplication());
  EXPECT_EQ(
      box,
      "Error...\r\nSymbol is undefined or unable to be referenced from current location: nope");
  // Only a statement was wrong, yet the declarations go too, so the next compile has to build them
  // anew.
  EXPECT_FALSE(OutHasFlag(OutlineFlag::kDeclarationsCompiled));
  EXPECT_FALSE(SymFindInScope("s"));
}

TEST(RunOnlyFile, IsNeverCompiledAgain) {
  VexApp app("Variables\n  Number: n");
  ASSERT_TRUE(app.loaded()) << app.errors();
  EXPECT_EQ(ItemValueText(app.ItemNamed("n")), "");
  AppSetCompiled(false);
  CmpDiscardCompiled();
  EXPECT_FALSE(CmpCompileApplication());
  EXPECT_THAT(app.TakeBoxes(), HasSubstr("holds no source"));
  // The refused compile must leave the declarations alone, since without source they could not be
  // built again.
  EXPECT_TRUE(SymFindInScope("n"));
}

TEST(MakeApplication, NamesTheLineOfAnErrorAndWritesNoFile) {
  const auto errorsOf = [](std::string_view program) {
    std::vector<std::pair<uint32_t, std::string>> errors;
    EXPECT_FALSE(MakeApplication(
        VexOutline(program), "C:\\out.run",
        [&](uint32_t line, std::string_view text) { errors.emplace_back(line, text); }));
    EXPECT_FALSE(FileExists("C:\\out.run"));
    return errors;
  };
  EXPECT_THAT(errorsOf("Application Actions\n  On VEM_AppStartup\n    Call f(1 2)"),
              ElementsAre(Pair(6, "Comma expected.")));
  EXPECT_THAT(
      errorsOf("Variables\n  Numbr: n\n  Number: m\n  Strng: s"),
      ElementsAre(Pair(5, HasSubstr("not allowed here")), Pair(7, HasSubstr("not allowed here"))));
}

}  // namespace
}  // namespace parlotte
