// The objects of pictures: copied and pasted between pictures, stored in their items, cleared, and
// refused every verb, since no server can open one here. Custom controls that name a library.
#include <gtest/gtest.h>

#include "editor/design/design.h"
#include "editor/properties/object_commands.h"
#include "harness/base/test_files.h"
#include "harness/runtime/windowed_app.h"
#include "outline/attributes.h"
#include "outline/blob_store.h"
#include "outline/outlines.h"
#include "platform/user/user.h"
#include "windows/create/control_libraries.h"
#include "windows/create/creation.h"
#include "windows/pictures/ole_objects.h"
#include "windows/pictures/picture_window.h"

namespace parlotte {
namespace {

using enum ObjectCommand;

class PictureObjects : public testing::Test {
 protected:
  PictureObjects() {
    WndSetOleClient(ObjRegisterClient("test", AedOleObjectNotify));
    WndInstallDesignHooks();
    WndCreateItemWindow(OutApplicationSlot(), app.ItemNamed("frmMain"), {}, WindowMode::kDesign);
    const std::string bitmap = FileContents(SourcePath("fuzz/seeds/bitmap_file/24_bit.bmp"));
    EXPECT_TRUE(WndSetPictureImage(app["picFrom"], PictureKind::kBitmap, AsBytes(bitmap), false));
  }
  ~PictureObjects() override {
    FedShutdown();
    ObjUnregisterClient(WndOleClient());
    WndSetOleClient({});
  }

  HITEM Item(std::string_view name) { return app.ItemNamed(name); }

  WindowedApp app{R"(
    Form Window: frmMain
      Contents
        Picture: picFrom
          Editable? Yes
        Picture: picTo
          Editable? Yes
        Custom Control: ccMissing
          DLL Name: missing.dll
          MS Windows Class Name: Gauge
        Custom Control: ccNoClass
          DLL Name: missing.vbx
  )"};
};

TEST_F(PictureObjects, GoFromPictureToPictureThroughTheClipboardAndStayInTheItem) {
  EXPECT_FALSE(OleCanDo(Item("picTo"), kCopy));
  OleRunCommand(Item("picFrom"), kCopy);
  ASSERT_TRUE(OleCanDo(Item("picTo"), kPaste));
  EXPECT_FALSE(OleCanDo(Item("picTo"), kPasteLink));
  OleRunCommand(Item("picTo"), kPaste);

  const HWND picture = app["picTo"];
  EXPECT_EQ(WndGetPictureKind(picture), PictureKind::kObject);
  EXPECT_EQ(AttrGetText(Item("picTo"), ItemType::kPictureFileName).text, "Picture");
  const BlobId blob = ItemGetBlobId(Item("picTo"), ItemType::kPictureFileName);
  EXPECT_EQ(BlobGetInfo(blob)->kind, BlobKind::kOleData);
  const std::optional<ByteVector> stored = BlobGetData(blob);
  ASSERT_TRUE(stored);
  EXPECT_TRUE(SameBytes(*stored, WndPictureDataBytes(picture)));

  // The stored bytes make the same object again: 5 by 3 pixels, in HIMETRIC.
  const ObjHandle again = ObjCreateObject(WndOleClient(), *stored);
  EXPECT_EQ(ObjQueryBounds(again), (SIZE{132, 79}));
  EXPECT_EQ(ObjGetObjectBytes(again), *stored);
  ObjDeleteObject(again);

  // The object, too, can be copied on.
  OleRunCommand(Item("picTo"), kCopy);
  OleRunCommand(Item("picFrom"), kPaste);
  EXPECT_EQ(WndGetPictureKind(app["picFrom"]), PictureKind::kObject);
}

TEST_F(PictureObjects, ClearedLeaveTheirItemEmptyAndTheApplicationModified) {
  OleRunCommand(Item("picFrom"), kCopy);
  OleRunCommand(Item("picTo"), kPaste);
  OutSetFlag(OutlineFlag::kModified, false);
  OleRunCommand(Item("picTo"), kClear);
  EXPECT_TRUE(OutHasFlag(OutlineFlag::kModified));
  EXPECT_EQ(WndGetPictureKind(app["picTo"]), PictureKind::kEmpty);
  EXPECT_EQ(ItemGetBlobId(Item("picTo"), ItemType::kPictureFileName), BlobId::kNone);
  EXPECT_FALSE(OleCanDo(Item("picTo"), kClear));
}

TEST_F(PictureObjects, AnswerEveryVerbAsWithoutAServer) {
  OleRunCommand(Item("picFrom"), kCopy);
  OleRunCommand(Item("picTo"), kPaste);
  const ObjHandle object = WndGetPictureObject(app["picTo"]);
  EXPECT_TRUE(ObjEnumVerbs(object).empty());
  EXPECT_EQ(ObjDoVerb(object, 0), ObjError::kStatic);
  EXPECT_FALSE(WndPictureDoVerb(app["picTo"], 0));
  EXPECT_FALSE(WndTakePictureChanged(app["picTo"]));
  EXPECT_TRUE(ObjEnumServers().empty());
  EXPECT_EQ(ObjInsertObject(WndOleClient(), "Paint"), ObjHandle::kNone);

  // Bytes that are not an object make none, and a picture keeps what it had.
  const ByteVector junk{1, 5, 0, 0, 2, 0, 0, 0};
  EXPECT_EQ(ObjCreateObject(WndOleClient(), junk), ObjHandle::kNone);
  EXPECT_FALSE(WndSetPictureImage(app["picTo"], PictureKind::kObject, junk, false));
}

TEST_F(PictureObjects, CustomControlsWhoseLibraryIsMissingShowWhatTheyLack) {
  EXPECT_EQ(GetWindowText(app["ccMissing"]), "<Unresolved MS Windows Class: Gauge>");
  EXPECT_EQ(GetWindowText(app["ccNoClass"]), "<Undefined MS Windows Class>");
  EXPECT_EQ(WndLoadControlLibrary(OutApplicationSlot(), "missing.dll").error,
            LoadError::kFileNotFound);
}

TEST_F(PictureObjects, ControlLibrariesGiveEachOutlineItsOwnSuperclassAndRefuseLongNames) {
  const OutlineSlot first{41};
  const OutlineSlot second{42};
  const ModuleLoad library = WndLoadControlLibrary(first, "libm.so.6");
  ASSERT_EQ(library.error, LoadError::kNone);
  EXPECT_EQ(WndLoadControlLibrary(first, "LIBM.so.6").module, library.module);
  const ModuleLoad other = WndLoadControlLibrary(second, "libm.so.6");

  ASSERT_TRUE(WndRegisterCustomClass(first, library.module, "Button"));
  ASSERT_TRUE(WndRegisterCustomClass(second, other.module, "Button"));
  const std::string mine = WndCustomClassName(first, "Button");
  const std::string theirs = WndCustomClassName(second, "button");
  // The prefix word ends in a colon, and the number and the class name follow it, each after one.
  EXPECT_TRUE(mine.starts_with("CorvatCC::") && mine.ends_with(":Button")) << mine;
  EXPECT_NE(mine, theirs);
  EXPECT_TRUE(GetClassInfo(mine));

  EXPECT_FALSE(WndRegisterCustomClass(first, library.module, std::string(201, 'x')));
  EXPECT_FALSE(WndRegisterCustomClass(first, library.module, "NoSuchClass"));

  WndUnloadControlLibraries(first);
  EXPECT_FALSE(GetClassInfo(mine));
  EXPECT_TRUE(GetClassInfo(theirs));
  WndUnloadControlLibraries(second);
}

}  // namespace
}  // namespace parlotte
