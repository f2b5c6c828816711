/*
 * Drives one small outline through writing, reading, probing and saving of application files under
 * drive_c in the scratch directory. A typical test writes the outline, reads it back, and compares
 * file bytes, tree dumps, message boxes or the segments that are in memory. The tests work on the
 * current outline and on a queue of message boxes, so switching outlines and taking boxes at the
 * right moment is part of each check. Some tests patch file bytes or storage records directly to
 * reach states that editing does not give.
 */
#include "appfile/app_file.h"

#include <algorithm>
#include <filesystem>

#include "base/host_file.h"
#include "base/scope.h"
#include "harness/appfile/text_outline_fixture.h"
#include "harness/base/test_files.h"
#include "harness/outline/outline_dump.h"
#include "harness/outline/outline_test.h"
#include "outline/attributes.h"
#include "outline/blob_store.h"
#include "outline/item_data.h"
#include "outline/navigation.h"
#include "outline/storage/state.h"
#include "outline/strings.h"
#include "outline/tree.h"
#include "platform/kernel/profile.h"
#include "services/non_local_exit.h"

namespace parlotte {
namespace {

using enum ItemType;

constexpr OutlineSlot kNoSlot = OutlineSlot::kNone;

// The remark, the button's name and the variable's name share the letters "ecret", so one search
// shows whether a run-only file has kept any of them. The form and the dialog box lie in different
// segments, which lets the tests check that one is read without the other.
class AppFile : public OutlineTest {
 protected:
  AppFile() {
    LoadOutline(R"(
      Form Window: frmMain
        Title: Orders
        Automatically Created at Runtime? Yes
        Contents
          ! A secret remark
          Pushbutton: pbSecret
            Title: Go
            Message Actions
              On VEM_Click
                Set nSecret = 1
      Dialog Box: dlgOther
    )");
    form_ = ItemNamed("frmMain");
    ItemSetBlob(form_, kIconFile, "", BlobKind::kIcon, AsBytes("an icon"));
    StrResetHeaps();
    literal_ = StrFromText("a literal");
    // The literal must be in the heaps before they are stored in the application, or the saved
    // file would lack it.
    StrHeapsStoreInApp();
  }

  static std::string Contents() { return FileContents(ScratchPath("drive_c/a.run")); }
  static void Put(std::string_view contents) { PutFile(ScratchPath("drive_c/a.run"), contents); }
  // The tests count on "2" to store segments imploded, and on "0" to leave them uncompressed so
  // that their contents can be patched in place.
  static void Compress(std::string_view setting) {
    WriteProfileString("Tessaline", "CompressSegments", setting);
  }
  // An empty string means that the write failed, which no written file can be mistaken for.
  static std::string RunOnlyFile() { return AppFileWrite("a.run", true) ? Contents() : ""; }

  HITEM form_;
  HSTRING literal_;
};

TEST_F(AppFile, ComesBackTheSameUnderEachCompression) {
  const OutlineSlot source = OutCurrentSlot();
  for (const std::string_view setting : {"0", "1", "2"}) {
    Compress(setting);
    // The round before has left the outline that it read as the current one, so each setting has
    // to go back to the source first.
    OutMakeCurrent(source);
    ASSERT_TRUE(AppFileSave("a.app"));
    const std::string tree = DumpItems(OutRoot());
    const std::string file = RunOnlyFile();
    EXPECT_EQ(file.substr(0, 6), "MGDR\xA6\x01");
    EXPECT_EQ(file.substr(10, 4), "RUNO");
    EXPECT_EQ(file.find("ecret"), std::string::npos);
    // Leaving out remarks and names must happen in the file alone: the outline in memory keeps
    // them.
    EXPECT_EQ(DumpItems(OutRoot()), tree);

    OutMakeCurrent(AppOutlineLoadFile("a.app"));
    EXPECT_EQ(DumpItems(OutRoot()), tree);

    ASSERT_NE(AppFileRead("a.run"), kNoSlot);
    // The form's handle and the literal's were taken from the source outline, and must name the
    // same item and string in the outline read back.
    EXPECT_EQ(AttrGetText(form_, kTitle).text, "Orders");
    EXPECT_EQ(StrText(literal_), "a literal");
    EXPECT_EQ(AppFileStartupWindows(), std::vector{form_});
    // Writing what was just read has to give the same bytes again.
    EXPECT_EQ(RunOnlyFile(), file);
  }
}

TEST_F(AppFile, ReadsASegmentWhenItIsFirstTouched) {
  const HITEM dialog = ItemNamed("dlgOther");
  RunOnlyFile();
  AppFileRead("a.run");
  EXPECT_EQ(ItemGetType(form_), kFormWindow);
  // Asking for the form's type must not bring in the dialog box's segment.
  EXPECT_FALSE(store::state.current->IsInMemory(dialog.segment()));
}

// The windows are told apart by the start of their segments alone, however they are stored; their
// places among their siblings come from there too.
TEST_F(AppFile, ListsTheWindowsWithoutReadingThem) {
  const HITEM dialog = ItemNamed("dlgOther");
  for (const std::string_view setting : {"0", "1", "2"}) {
    Compress(setting);
    ASSERT_NE(RunOnlyFile(), "");
    ASSERT_NE(AppFileRead("a.run"), kNoSlot);
    std::vector<std::pair<HITEM, ItemType>> windows;
    for (HITEM window : ItemChildren(OutApplicationItem())) {
      windows.emplace_back(window, ItemGetType(window));
    }
    EXPECT_EQ(ItemNextSibling(form_), dialog);
    EXPECT_EQ(ItemParent(dialog), OutApplicationItem());
    for (const HITEM window : {form_, dialog}) {
      EXPECT_FALSE(store::state.current->IsInMemory(window.segment())) << setting;
      EXPECT_NE(std::ranges::find(windows, std::pair(window, ItemGetType(window))), windows.end());
    }
    // Reading an attribute needs the segment's contents, so this is the step that brings the form
    // in, and the form alone.
    EXPECT_EQ(AttrGetText(form_, kTitle).text, "Orders");
    EXPECT_TRUE(store::state.current->IsInMemory(form_.segment()));
    EXPECT_FALSE(store::state.current->IsInMemory(dialog.segment()));
  }
}

// What a killed save left beside the file goes when the file is next opened.
TEST_F(AppFile, OpeningRemovesWhatAKilledSaveLeft) {
  RunOnlyFile();
  PutFile(ScratchPath("drive_c/a.run.KXT0q1w2e"), "half a file");
  // This leftover has the same ending but belongs to b.run, so opening a.run must not touch it.
  PutFile(ScratchPath("drive_c/b.run.KXT0q1w2e"), "another file's");
  AppFileRead("a.run");
  EXPECT_FALSE(std::filesystem::exists(ScratchPath("drive_c/a.run.KXT0q1w2e")));
  EXPECT_TRUE(std::filesystem::exists(ScratchPath("drive_c/b.run.KXT0q1w2e")));
}

TEST_F(AppFile, ReadsTheOlderMarkOfAnImplodedSegment) {
  const HITEM dialog = ItemNamed("dlgOther");
  Compress("2");
  RunOnlyFile();
  AppFileRead("a.run");
  const store::SegmentDescriptor descriptor =
      store::state.current->block().descriptor(dialog.segment());
  ASSERT_EQ(descriptor.method(), store::StorageMethod::kImploded);
  // Marks the segment in the older way, where the method says plain and a flag says imploded.
  // Going by the method alone would take compressed bytes for items.
  descriptor.SetMethod(store::StorageMethod::kPlain);
  descriptor.flags().Set(store::SegmentFlag::kOldImploded, true);

  // This first touch has to honour the flag, and it also brings the descriptor to the current
  // form: method imploded, flag cleared.
  EXPECT_EQ(ItemGetType(dialog), kDialogBox);
  EXPECT_EQ(descriptor.method(), store::StorageMethod::kImploded);
  EXPECT_FALSE(descriptor.flags().Has(store::SegmentFlag::kOldImploded));
}

TEST_F(AppFile, RefusesOtherFilesWithTheReason) {
  const std::string good = RunOnlyFile();
  // Replaces as many bytes as it is given, so that everything behind the patch keeps its offset.
  const auto patched = [&](size_t offset, std::string_view bytes) {
    return std::string(good).replace(offset, bytes.size(), bytes);
  };
  const std::string notRuntime = "Parlotte may only be used to edit runtime files.";
  using Case = std::pair<std::string, std::string>;
  // In the case with "MZ" the header starts 2 + 5118 + 5120 = 10240 bytes in and is not found,
  // whereas KeepsWhatLiesBeforeTheHeader has one found at 5632. The patches at 4 and 10 hit the
  // version and the "RUNO" mark.
  for (const auto& [contents, message] :
       {Case{"MGDR\xA6", "Cannot read file."}, Case{good.substr(0, 300), "Cannot read file."},
        Case{good.substr(0, 600), "Cannot read file."},
        Case{"MZ" + std::string(5118 + 512 * 10, ' ') + good, "Cannot read file."},
        Case{"Application Description: text", notRuntime}, Case{patched(10, "    "), notRuntime},
        Case{patched(4, "\xA5"), "Incorrect outline file version."},
        Case{patched(8, "\x06"), "Outline file is not editable."}}) {
    const OutlineSlot current = OutCurrentSlot();
    Put(contents);
    EXPECT_EQ(AppFileRead("a.run"), kNoSlot);
    EXPECT_EQ(boxes_.Take(), Texts{message});
    // A refused file must leave the outline that was current in its place.
    EXPECT_EQ(OutCurrentSlot(), current);
    EXPECT_FALSE(OutIsLoaded(OutlineSlot{12}));
  }
}

TEST_F(AppFile, KeepsWhatLiesBeforeTheHeader) {
  using Case = std::pair<std::string, uint32_t>;
  // The first prefix is 2 + 5630 = 5632 bytes long and starts with "MZ", so the reader finds the
  // header itself from a base offset of 0. The second has no such mark, and the reader must be
  // told the offset 77.
  for (const auto& [prefix, baseOffset] : {Case{"MZ" + Noise(5630), 0}, Case{Noise(77), 77}}) {
    store::state.current->origin().prefix = AsBytes(prefix).ToVector();
    const std::string file = RunOnlyFile();
    ASSERT_TRUE(file.starts_with(prefix));
    ASSERT_NE(AppFileRead("a.run", {.baseOffset = baseOffset}), kNoSlot);
    EXPECT_EQ(AppFileIsExecutable(), baseOffset == 0);
    // The probe gets no offset, yet has to recognise both files as embedded.
    EXPECT_TRUE(AppFileProbe("a.run")->isEmbedded);

    // A further outline has no bearing on how this one is saved.
    ASSERT_TRUE(AppFileSave("a.app"));
    ASSERT_NE(AppOutlineLoadFile("a.app"), kNoSlot);
    EXPECT_EQ(RunOnlyFile(), file);
  }
}

TEST_F(AppFile, IsToldFromTextByTheProbe) {
  ASSERT_TRUE(OutSaveToFile(OutCurrentSlot(), "a.apt", OutlineFileForm::kText));
  const AppFileInfo text = *AppFileProbe("a.apt");
  EXPECT_TRUE(text.isApplication && text.isCurrentVersion && !text.isBinary);
  RunOnlyFile();
  const AppFileInfo binary = *AppFileProbe("a.run");
  // The version is the two bytes A6 01 behind "MGDR", low byte first: 0x01A6 is 422.
  EXPECT_TRUE(binary.isBinary && binary.isRunOnly && !binary.isEmbedded && binary.version == 422);
  Put("Dear Sir");
  // A file that is there but is no application still gives an answer; only a missing file gives
  // none.
  EXPECT_FALSE(AppFileProbe("a.run")->isApplication);
  EXPECT_FALSE(AppFileProbe("missing"));
}

TEST_F(AppFile, StaysWholeWhenAStepOfASaveFails) {
  namespace fs = std::filesystem;
  const auto fileCount = [] {
    return std::distance(fs::directory_iterator(ScratchPath("drive_c")), {});
  };
  const std::string old = RunOnlyFile();
  // Counted once a.run exists, so that a temporary file left by a failed save would show as one
  // more.
  const auto files = fileCount();
  // With another title, a save that got through would change the file's bytes.
  AttrSetText(form_, kTitle, "Changed");
  using Step = AtomicFile::Step;
  for (const Step failing : {Step::kCreate, Step::kWrite, Step::kSync, Step::kRename}) {
    // The injected fault lasts for one round of the loop, in which each of the three ways to save
    // must fail at the same step.
    const ScopedValue inject(AtomicFile::FaultInjector(),
                             [&](Step step) { return step == failing; });
    EXPECT_FALSE(AppFileWrite("a.run", true));
    EXPECT_EQ(boxes_.Take(), Texts{"Cannot write file - Check for free disk space."});
    EXPECT_FALSE(OutSaveToFile(OutCurrentSlot(), "a.run", OutlineFileForm::kBinary));
    EXPECT_FALSE(OutSaveToFile(OutCurrentSlot(), "a.run", OutlineFileForm::kText));
    // Drops the boxes of the two outline saves, so that the next round finds only its own.
    boxes_.Take();
  }
  // Now nothing is injected: a target that its owner may only read must be refused as well.
  fs::permissions(ScratchPath("drive_c/a.run"), fs::perms::owner_read);
  EXPECT_FALSE(OutSaveToFile(OutCurrentSlot(), "a.run", OutlineFileForm::kBinary));
  EXPECT_EQ(Contents(), old);
  EXPECT_EQ(fileCount(), files);
}

// A changed byte either does no harm or is reported, and then the file is not saved over.
TEST_F(AppFile, SurvivesDamageAnywhere) {
  Compress("0");
  const std::string good = RunOnlyFile();
  int reported = 0;
  for (size_t offset = 0; offset < good.size(); offset += 1 + Below(9)) {
    std::string damaged = good;
    // The shift binds tighter than the exclusive or, so exactly one bit flips: with a shift of 3,
    // 0x41 becomes 0x49.
    damaged[offset] = static_cast<char>(damaged[offset] ^ 1 << Below(8));
    Put(damaged);
    OutShutDown();
    if (AppFileRead("a.run") == kNoSlot) continue;
    // Rounds that were refused on opening went on without taking their boxes, so these are cleared
    // before the dump can add its own.
    boxes_.Take();
    // Segments are read when first touched, so damage may come to light only as the whole tree and
    // the literal are read.
    if (!ExcCatch([&] { DumpItems(OutRoot()).append(StrText(literal_)); })) continue;
    ++reported;
    EXPECT_EQ(boxes_.Take(), Texts{"Cannot read file."}) << offset;
    EXPECT_FALSE(AppFileWrite("a.run", true));
    EXPECT_EQ(Contents(), damaged);
  }
  // Keeps the test from passing because no damage was ever reported.
  EXPECT_GT(reported, 100);
}

// What the file tells of itself is checked as it is opened: a file cut short anywhere in its
// segments, a segment that the block names but that is missing or of another kind, and a stored
// string longer than its block.
TEST_F(AppFile, TellsDamageOfItsSegmentsAsItOpens) {
  constexpr size_t kBlock = 16;  // The header comes first.
  constexpr size_t kStringSlot = kBlock + 342;
  constexpr size_t kFlags = 12;
  constexpr char kKinds[] = {'\x81', '\x02'};  // In use, a string heap, and holding items.
  for (const std::string_view setting : {"0", "2"}) {
    Compress(setting);
    const std::string good = RunOnlyFile();
    const ConstBytes bytes = AsBytes(good);
    // The slot holds the descriptor's offset within the block, so the header's 16 bytes are added
    // to get its place in the file.
    const size_t heap = kBlock + bytes.U16(kStringSlot);
    std::vector<std::string> damaged;
    // Drops 1, 98, 195 and so on up to 1941 bytes from the end, which makes 21 shortened files.
    for (size_t end = good.size() - 1; end > good.size() - 2000; end -= 97) {
      damaged.push_back(good.substr(0, end));
    }
    damaged.push_back(std::string(good).replace(heap + kFlags, 1, "\0"));
    // The count of 2 is needed, as kKinds has no closing zero.
    damaged.push_back(std::string(good).replace(heap + kFlags, 2, kKinds, 2));
    // The slot now gives 0x012C, that is offset 300 in the block, in place of the heap's
    // descriptor.
    damaged.push_back(std::string(good).replace(kStringSlot, 2, "\x2C\x01"));
    // With "2" these offsets would fall among imploded bytes, so the length can be patched only in
    // an uncompressed heap.
    if (setting == "0") {
      // The literal's length, behind the heap's table.
      const size_t image = bytes.U32(heap);
      const size_t table = image + bytes.U16(image + 4);
      // The length becomes 0x7FFE, or 32766.
      damaged.push_back(std::string(good).replace(table + bytes.U16(table) + 4, 2, "\xFE\x7F"));
    }
    for (const std::string& contents : damaged) {
      Put(contents);
      OutShutDown();
      EXPECT_EQ(AppFileRead("a.run"), kNoSlot) << setting << " " << contents.size();
      EXPECT_EQ(boxes_.Take(), Texts{"Cannot read file."});
    }
    // The undamaged file still opens, so the refusals came from the damage.
    Put(good);
    EXPECT_NE(AppFileRead("a.run"), kNoSlot);
  }
}

TEST_F(AppFile, RefusesARingOfClones) {
  // The clone of the form becomes one of the form's own descendants.
  const store::RecordRef form = store::FindItem(form_);
  const store::RecordRef inner =
      store::TreeRecord(store::FindItem(ItemFindChild(ItemNamed("pbSecret"), kMessageActions)));
  // The link is set at both ends, from the clone to the form and from the form's segment back to
  // the clone.
  inner.record().SetCloneTarget(form_);
  form.items().header().cloneItem().Set(inner.handle());
  ASSERT_TRUE(AppFileSave("a.app"));
  OutMakeCurrent(AppOutlineLoadFile("a.app"));
  // Finding the depth must end in an exit that ExcCatch sees instead of going round the ring.
  EXPECT_TRUE(ExcCatch([&] { ItemGetDepth(form_); }));
}

// Two chains of comments, the second in a segment of its own, whose clone is then hung below the
// first: deeper than any edit can make an outline, as only a damaged file can be.
TEST_F(AppFile, RefusesItemsNestedTooDeep) {
  // The deepest comment lies twice the length below the contents: 240 + 1 + 239 = 480 levels are
  // accepted, while 260 + 1 + 259 = 520 are refused.
  for (auto [length, isRefused] : std::vector<std::pair<int, bool>>{{240, false}, {260, true}}) {
    LoadOutline("Form Window: frmDeep\n");
    const auto chain = [&](HITEM top, int items) {
      for (int item = 0; item < items; ++item) top = ItemInsert(top, {}, kComment, {.quiet = true});
      return top;
    };
    const HITEM contents = ItemContents(ItemNamed("frmDeep"));
    const HITEM bottom = chain(contents, length);
    const HITEM hung = ItemInsert(contents, {}, kComment, {.quiet = true, .ownSegment = true});
    const HITEM deepest = chain(hung, length - 1);
    const store::RecordRef clone =
        store::FindRecord(store::FindItem(hung).items().header().cloneItem().get());
    ASSERT_TRUE(clone && clone.record().isClone());
    // The clone stands for the whole second chain in the form's segment, so moving this one record
    // hangs all of the chain below the first. It has to leave its old place before it is linked
    // into the new one.
    clone.items().Unlink(clone.unit());
    clone.items().Link(clone.unit(), bottom.unit(), 0);
    ASSERT_TRUE(AppFileSave("a.app"));

    OutMakeCurrent(AppOutlineLoadFile("a.app"));
    // Above the hung chain first: a segment is measured against those above it in memory.
    const auto depths = [&] { return ItemGetDepth(bottom) + ItemGetDepth(deepest); };
    EXPECT_EQ(ExcCatch(depths).has_value(), isRefused) << length;
    EXPECT_EQ(boxes_.Take(), isRefused ? Texts{"Cannot read file."} : Texts{}) << length;
  }
}

TEST_F(AppFile, StillSavesWithAFullSegment) {
  const HITEM contents = ItemContents(form_);
  HITEM last;
  // Each size is used until it no longer fits and is then halved, from 30000 down to 14, so that
  // ever smaller gaps are filled.
  for (size_t size = 30000; size > 10; size /= 2) {
    do {
      const HITEM added = ItemInsert(contents, {}, kComment, {.quiet = true});
      if (!added) break;
      // The short text goes in first, so that the item where the long one fails still has a text
      // to keep.
      ItemSetText(last = added, "before");
    } while (ItemSetText(last, Noise(size)));
  }
  EXPECT_EQ(store::FindItem(form_).items().size(), 262144u);
  EXPECT_EQ(boxes_.Take().front(), "This section of the outline has reached the maximum size.");
  // Dumped before the refused title, so the comparison at the end also shows that the refusal
  // changed nothing.
  const std::string tree = DumpItems(OutRoot());
  EXPECT_FALSE(AttrSetText(form_, kTitle, Noise(1000)));
  ASSERT_TRUE(AppFileSave("a.app"));
  OutMakeCurrent(AppOutlineLoadFile("a.app"));
  EXPECT_EQ(DumpItems(OutRoot()), tree);
}

}  // namespace
}  // namespace parlotte
