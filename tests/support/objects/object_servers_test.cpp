// Objects that host programs edit: object_server.sh, the server of the scripts, plays the
// program, changing the object's file or ending as its control file tells it.
#include <gmock/gmock.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "harness/base/test_files.h"
#include "harness/platform/desktop.h"
#include "platform/controls/list_box.h"
#include "platform/kernel/files.h"
#include "platform/user/clipboard.h"
#include "platform/user/dialog.h"
#include "platform/user/window.h"
#include "support/objects/file_uris.h"
#include "support/objects/links_dialog.h"
#include "support/objects/object_manager.h"
#include "support/objects/object_stream.h"
#include "support/objects/package.h"
#include "support/objects/server_classes.h"

namespace parlotte {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr std::string_view kControl = "drive_c/server.cmd";
constexpr int Himetric(int pixels) { return pixels * 2540 / 96; }

class ObjectServers : public testing::Test {
 protected:
  ObjectServers() {
    const std::string server =
        "sh " + SourcePath("tests/scripts/editor/object_server.sh") + " C:\\server.cmd ";
    PutFile(ScratchPath("drive_c/WINDOWS/WIN.INI"),
            "[embedding]\r\n"
            "TestPicture=Test Picture,Test Picture," +
                server +
                "C:\\stripes.bmp,bmp\r\n"
                "TestNote=Test Note,Test Note," +
                server +
                "C:\\note.txt,txt\r\n"
                "Broken=Nothing,Nothing\r\n");
    PutFile(ScratchPath("drive_c/stripes.bmp"),
            FileContents(SourcePath("tests/scripts/editor/stripes.bmp")));
    PutFile(ScratchPath("drive_c/note.txt"), "a note");
  }
  ~ObjectServers() override { ObjUnregisterClient(client); }

  // Waits for the server to carry out a command, then looks at the files as the timer would.
  void Tell(std::string_view command) {
    PutFile(ScratchPath(kControl), command);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (std::filesystem::exists(ScratchPath(kControl)) &&
           std::chrono::steady_clock::now() < deadline) {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
  }

  // Until the object's server has ended, or for long enough that it should have.
  void PollUntilEnded(ObjHandle object) {
    for (int left = 500; left > 0 && ObjIsActive(object); --left) {
      ObjPollFiles();
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ObjPollFiles();
  }

  ScratchHome home;
  TestDesktop desktop;
  std::vector<ObjNotification> heard;
  ObjClient client = ObjRegisterClient(
      "test", [this](ObjHandle, ObjNotification notification) { heard.push_back(notification); });
};

TEST_F(ObjectServers, AreTheClassesOfWinIniThatNameAProgram) {
  EXPECT_THAT(ObjEnumServers(), ElementsAre("Test Picture", "Test Note"));
  EXPECT_EQ(ObjClassNameOfServerDescription("test note"), "TestNote");
  EXPECT_EQ(ObjFindClassOfFile("C:\\PICTURES\\SEA.BMP")->name, "TestPicture");
  EXPECT_FALSE(ObjFindClassOfFile("C:\\README"));
  EXPECT_EQ(ObjInsertObject(client, "Broken"), ObjHandle::kNone);
}

TEST_F(ObjectServers, GiveAnInsertedObjectWhatTheServerWrote) {
  const ObjHandle object = ObjInsertObject(client, "TestPicture");
  ASSERT_NE(object, ObjHandle::kNone);
  EXPECT_TRUE(ObjIsActive(object));
  EXPECT_EQ(ObjQueryBounds(object).cx, Himetric(96));  // The blank bitmap to start.
  Tell("change");
  ObjPollFiles();
  EXPECT_THAT(heard, ElementsAre(ObjNotification::kChanged));
  // The image itself is the presentation: the server's bitmap is 48 by 32.
  EXPECT_EQ(ObjQueryBounds(object).cx, Himetric(48));
  EXPECT_EQ(ObjGetDescription(object), "TestPicture Object");

  Tell("exit");
  PollUntilEnded(object);
  EXPECT_THAT(heard, ElementsAre(ObjNotification::kChanged, ObjNotification::kClosed));
  EXPECT_FALSE(ObjIsActive(object));

  // Opened again from the bytes that an item would keep, it hands the server the same data.
  const ObjHandle reopened = ObjCreateObject(client, ObjGetObjectBytes(object));
  EXPECT_EQ(ObjDoVerb(reopened, 0), ObjError::kNone);
  Tell("exit");
  PollUntilEnded(reopened);
  EXPECT_EQ(ObjGetObjectBytes(reopened), ObjGetObjectBytes(object));
}

TEST_F(ObjectServers, TellOnlyOfTheEndOfAServerThatChangedNothing) {
  const ObjHandle object = ObjInsertObject(client, "TestNote");
  ASSERT_NE(object, ObjHandle::kNone);
  Tell("exit");
  PollUntilEnded(object);
  EXPECT_THAT(heard, ElementsAre(ObjNotification::kClosed));
  // Not a bitmap: the icon and the name stand for it, in no more room than they need, so that a
  // picture of the usual size need not shrink them out of reading.
  const SIZE bounds = ObjQueryBounds(object);
  EXPECT_GT(bounds.cx, Himetric(32));
  EXPECT_LT(bounds.cx, Himetric(72));
  EXPECT_LT(bounds.cy, Himetric(64));
  EXPECT_EQ(ObjEnumVerbs(object), std::vector<std::string>{"&Edit"});
}

// The file that a package's stored bytes carry.
std::optional<PackagedFile> PackagedFileIn(ObjHandle package) {
  const std::optional<ObjectStream> stream = ReadObjectStream(ObjGetObjectBytes(package));
  return stream ? ObjUnpackBytes(stream->native) : std::nullopt;
}

TEST_F(ObjectServers, PackageAFileThatTheServerOfItsKindOpens) {
  EXPECT_EQ(ObjPackageFile(client, "C:\\missing.txt"), ObjHandle::kNone);
  const ObjHandle package = ObjPackageFile(client, "C:\\note.txt");
  ASSERT_NE(package, ObjHandle::kNone);
  EXPECT_EQ(ObjGetDescription(package), "Package Object");
  EXPECT_GT(ObjQueryBounds(package).cx, 0);  // The icon over the file's name.

  // Kept in an item and read back, it still carries the file, which the note's server edits.
  const ObjHandle reopened = ObjCreateObject(client, ObjGetObjectBytes(package));
  ASSERT_EQ(ConstBytes(PackagedFileIn(reopened)->bytes).Chars(), "a note");
  EXPECT_EQ(ObjEnumVerbs(reopened), std::vector<std::string>{"&Edit"});
  ASSERT_EQ(ObjDoVerb(reopened, 0), ObjError::kNone);
  PutFile(ScratchPath("drive_c/note.txt"), "an edited note");  // What the server writes.
  Tell("change");
  ObjPollFiles();
  Tell("exit");
  PollUntilEnded(reopened);
  EXPECT_THAT(heard, ElementsAre(ObjNotification::kChanged, ObjNotification::kClosed));
  const std::optional<PackagedFile> edited = PackagedFileIn(reopened);
  ASSERT_TRUE(edited);
  EXPECT_EQ(edited->name, "note.txt");
  EXPECT_EQ(ConstBytes(edited->bytes).Chars(), "an edited note");

  // A file of a kind that no program serves is carried all the same, but cannot be opened.
  PutFile(ScratchPath("drive_c/README"), "read me");
  const ObjHandle plain = ObjPackageFile(client, "C:\\README");
  ASSERT_NE(plain, ObjHandle::kNone);
  EXPECT_TRUE(ObjEnumVerbs(plain).empty());
  EXPECT_EQ(ObjDoVerb(plain, 0), ObjError::kNoServer);
}

TEST_F(ObjectServers, FollowALinkedFileThroughChangesAndARename) {
  PutFile(ScratchPath("drive_c/linked.bmp"), FileContents(SourcePath("samples/crate.bmp")));
  SetClipboardText("copy\nfile://" + ScratchPath("drive_c/linked.bmp") + "\n");
  ASSERT_TRUE(ObjCanPasteLinked());
  const ObjHandle link = ObjPasteLinkedObject(client);
  ASSERT_NE(link, ObjHandle::kNone);
  EXPECT_THAT(ObjGetDescription(link), HasSubstr("Linked TestPicture"));
  const int crateWidth = ObjQueryBounds(link).cx;

  PutFile(ScratchPath("drive_c/linked.bmp"), FileContents(ScratchPath("drive_c/stripes.bmp")));
  ObjPollFiles();
  EXPECT_EQ(ObjQueryBounds(link).cx, Himetric(48));
  EXPECT_NE(crateWidth, ObjQueryBounds(link).cx);

  std::filesystem::rename(ScratchPath("drive_c/linked.bmp"), ScratchPath("drive_c/moved.bmp"));
  ObjPollFiles();
  EXPECT_THAT(heard, ElementsAre(ObjNotification::kChanged, ObjNotification::kRenamed));
  EXPECT_THAT(ObjGetDescription(link), HasSubstr("moved.bmp"));
}

std::string SelectedLink() {
  const HWND dialog = GetActiveWindow();
  std::string line;
  SendDlgItemMessage(dialog, links_dialog_ids::kLinks, LB_GETTEXT,
                     SendDlgItemMessage(dialog, links_dialog_ids::kLinks, LB_GETCURSEL).low(),
                     &line);
  return line;
}

TEST_F(ObjectServers, UpdateAndRepointALinkInTheLinksDialog) {
  EXPECT_FALSE(ObjLinkProperties(client, HWND{}));  // Nothing to list.
  PutFile(ScratchPath("drive_c/linked.bmp"), FileContents(SourcePath("samples/crate.bmp")));
  PutFile(ScratchPath("drive_c/other.dat"), "another file");
  SetClipboardText("file://" + ScratchPath("drive_c/linked.bmp") + "\n");
  const ObjHandle link = ObjPasteLinkedObject(client);
  ASSERT_NE(link, ObjHandle::kNone);
  const int crateWidth = ObjQueryBounds(link).cx;
  // The file changes behind the manager's back, before it has looked again.
  PutFile(ScratchPath("drive_c/linked.bmp"), FileContents(ScratchPath("drive_c/stripes.bmp")));

  desktop.Later([&] {
    EXPECT_THAT(SelectedLink(), testing::EndsWith("linked.bmp\tTestPicture"));
    desktop.Click(GetDlgItem(GetActiveWindow(), links_dialog_ids::kUpdateNow));
  });
  desktop.Later([&] {
    EXPECT_EQ(ObjQueryBounds(link).cx, Himetric(48));
    desktop.Click(GetDlgItem(GetActiveWindow(), links_dialog_ids::kChangeSource));
  });
  desktop.Later([&] {
    desktop.Press("Ctrl+Home Ctrl+Shift+End Delete");
    desktop.Type("other.dat\n");
  });
  desktop.Later([&] {
    desktop.Shot("links");
    EXPECT_THAT(SelectedLink(), testing::EndsWith("other.dat\tPackage"));
    desktop.Press("Escape");
  });
  EXPECT_TRUE(ObjLinkProperties(client, HWND{}));
  EXPECT_NE(crateWidth, Himetric(48));
  EXPECT_THAT(heard, ElementsAre(ObjNotification::kChanged, ObjNotification::kChanged));
  EXPECT_THAT(ObjGetDescription(link), HasSubstr("Linked Package"));
  EXPECT_THAT(ObjGetLink(link)->file, testing::EndsWith("other.dat"));

  // A link that another window shows is not this window's.
  ObjSetLong(link, ObjLong::kWindow, 1);
  EXPECT_FALSE(ObjLinkProperties(client, HWND{}));
}

TEST(FileUris, AreTheFilesOfADesktopCopy) {
  struct Case {
    std::string_view text;
    std::vector<std::string> files;
  };
  for (const auto& [text, files] : std::vector<Case>{
           {"file:///home/ann/notes.txt", {"/home/ann/notes.txt"}},
           {"copy\nfile:///a%20b.bmp\r\nfile://localhost/c.bmp\n", {"/a b.bmp", "/c.bmp"}},
           {"# a comment\nfile:///caf%C3%A9.txt", {"/caf\xE9.txt"}},
           {"just some text", {}},
           {"file://elsewhere/c.bmp", {}},
           {"file:///broken%2", {}},
           {"file:///zero%00byte", {}},
       }) {
    EXPECT_EQ(ObjFilesOfUriList(text), files) << text;
  }
}

}  // namespace
}  // namespace parlotte
