// The objects of pictures: copied and pasted between pictures, stored in their items, cleared, and
// refused every verb, since no server can open one here. Custom controls that name a library.
#include <gtest/gtest.h>

#include "editor/design/design.h"
#include "editor/design/selection.h"
#include "editor/properties/object_commands.h"
#include "harness/base/test_files.h"
#include "harness/runtime/windowed_app.h"
#include "outline/attributes.h"
#include "outline/blob_store.h"
#include "outline/class_lookup.h"
#include "outline/item_text.h"
#include "outline/marks.h"
#include "outline/outlines.h"
#include "platform/user/user.h"
#include "windows/create/control_libraries.h"
#include "windows/create/creation.h"
#include "windows/pictures/ole_objects.h"
#include "windows/pictures/picture_window.h"

namespace parlotte {
namespace {

using enum ObjectCommand;

// The form has one picture with a bitmap and one without anything, so that each test can carry an
// object from picFrom to picTo. Both custom controls name libraries that cannot be found, and only
// the first names a class.
class PictureObjects : public testing::Test {
 protected:
  PictureObjects() {
    // The client carries the callback that hears of changes to its objects. It is in place before
    // the form is created, so whatever the pictures make already belongs to it.
    WndSetOleClient(ObjRegisterClient("test", AedOleObjectNotify));
    WndInstallDesignHooks();
    WndCreateItemWindow(OutApplicationSlot(), app.ItemNamed("frmMain"), {}, WindowMode::kDesign);
    const std::string bitmap = FileContents(SourcePath("fuzz/seeds/bitmap_file/24_bit.bmp"));
    // EXPECT and not ASSERT, since the fatal macros return from the function and cannot be used in
    // a constructor.
    EXPECT_TRUE(WndSetPictureImage(app["picFrom"], PictureKind::kBitmap, AsBytes(bitmap), false));
  }
  // Design mode ends first, while its objects still have their client. The client is unregistered
  // through WndOleClient(), so the stored handle may be emptied only after that. The windows
  // themselves go later, with the app member.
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

// Copying a bitmap puts an object on the clipboard, so the target ends up with kObject although
// the source was kBitmap. The object is kept twice, in the window and as a blob of the item, and
// both must hold the same bytes.
TEST_F(PictureObjects, GoFromPictureToPictureThroughTheClipboardAndStayInTheItem) {
  EXPECT_FALSE(OleCanDo(Item("picTo"), kCopy));
  OleRunCommand(Item("picFrom"), kCopy);
  ASSERT_TRUE(OleCanDo(Item("picTo"), kPaste));
  // A copied picture can be embedded but not linked to.
  EXPECT_FALSE(OleCanDo(Item("picTo"), kPasteLink));
  OleRunCommand(Item("picTo"), kPaste);

  const HWND picture = app["picTo"];
  EXPECT_EQ(WndGetPictureKind(picture), PictureKind::kObject);
  // The attribute that otherwise names a file shows a description of the object, while its blob
  // holds the bytes.
  EXPECT_EQ(AttrGetText(Item("picTo"), ItemType::kPictureFileName).text, "Picture");
  const BlobId blob = ItemGetBlobId(Item("picTo"), ItemType::kPictureFileName);
  EXPECT_EQ(BlobGetInfo(blob)->kind, BlobKind::kOleData);
  const std::optional<ByteVector> stored = BlobGetData(blob);
  ASSERT_TRUE(stored);
  EXPECT_TRUE(SameBytes(*stored, WndPictureDataBytes(picture)));

  // The stored bytes make the same object again: 5 by 3 pixels, in HIMETRIC.
  const ObjHandle again = ObjCreateObject(WndOleClient(), *stored);
  // At 96 dots to the inch a pixel is 2540 / 96 = 26.46 HIMETRIC units: 5 pixels give 132.3 and 3
  // give 79.4, both cut to whole units.
  EXPECT_EQ(ObjQueryBounds(again), (SIZE{132, 79}));
  EXPECT_EQ(ObjGetObjectBytes(again), *stored);
  // No picture has taken this object, so the test deletes it itself.
  ObjDeleteObject(again);

  // The object, too, can be copied on.
  OleRunCommand(Item("picTo"), kCopy);
  OleRunCommand(Item("picFrom"), kPaste);
  // The bitmap that picFrom began with has given way to the object.
  EXPECT_EQ(WndGetPictureKind(app["picFrom"]), PictureKind::kObject);
}

TEST_F(PictureObjects, ClearedLeaveTheirItemEmptyAndTheApplicationModified) {
  OleRunCommand(Item("picFrom"), kCopy);
  OleRunCommand(Item("picTo"), kPaste);
  // The flag is taken back after the paste, so that finding it set below proves that clearing
  // alone sets it.
  OutSetFlag(OutlineFlag::kModified, false);
  OleRunCommand(Item("picTo"), kClear);
  EXPECT_TRUE(OutHasFlag(OutlineFlag::kModified));
  EXPECT_EQ(WndGetPictureKind(app["picTo"]), PictureKind::kEmpty);
  // Clearing must empty the item as well as the window, or the picture would come back when the
  // window is built again from its item.
  EXPECT_EQ(ItemGetBlobId(Item("picTo"), ItemType::kPictureFileName), BlobId::kNone);
  EXPECT_FALSE(OleCanDo(Item("picTo"), kClear));
}

// An object whose server has just changed it, made for a picture and not yet stored.
ObjHandle PendingObjectFor(HITEM picture, ConstBytes bytes) {
  const ObjHandle object = ObjCreateObject(WndOleClient(), bytes);
  // The pending flag marks an object that no picture holds yet. The notification handler takes it
  // off when it puts the object in place.
  WndSetOleObjectFlags(object, kObjectOfEditor | kObjectPending, true);
  // A notification brings only the object and the kind of change, so the object itself has to
  // carry the item and the outline it is meant for.
  ObjSetLong(object, ObjLong::kItem, Raw(picture));
  ObjSetLong(object, ObjLong::kSlot, Raw(OutApplicationSlot()));
  return object;
}

// Calls the notification handler directly, in place of a server. A pending object goes into its
// picture in both cases, but the selection moves only when the picture already held something that
// is being replaced.
TEST_F(PictureObjects, SelectThePictureWhoseObjectAPendingOneReplaces) {
  OleRunCommand(Item("picFrom"), kCopy);
  OleRunCommand(Item("picTo"), kPaste);
  // A copy of the bytes, which stays good when the object in picTo is replaced further down.
  const ByteVector bytes = WndPictureDataBytes(app["picTo"]).ToVector();
  AedMarkItem(Item("picFrom"));

  // Into an empty picture: nothing is taken away, so the selection stays.
  OleRunCommand(Item("picFrom"), kClear);
  AedMarkItem(Item("picTo"));
  const ObjHandle first = PendingObjectFor(Item("picFrom"), bytes);
  AedOleObjectNotify(first, ObjNotification::kChanged);
  EXPECT_EQ(WndGetPictureObject(app["picFrom"]), first);
  EXPECT_EQ(OutMarkedItems(), std::vector{Item("picTo")});

  // Over the object that picTo holds: picTo is selected first.
  AedMarkItem(Item("picFrom"));
  const ObjHandle second = PendingObjectFor(Item("picTo"), bytes);
  // kSaved puts a pending object in place just as kChanged did above.
  AedOleObjectNotify(second, ObjNotification::kSaved);
  EXPECT_EQ(WndGetPictureObject(app["picTo"]), second);
  EXPECT_FALSE(WndTestOleObjectFlags(second, kObjectPending));
  // The marks in the outline and the selection in the design window are kept apart, so both are
  // checked: picTo has come in and picFrom has gone out.
  EXPECT_EQ(OutMarkedItems(), std::vector{Item("picTo")});
  EXPECT_TRUE(FedIsSelected(app["picTo"]));
  EXPECT_FALSE(FedIsSelected(app["picFrom"]));
}

// A form that takes a picture from its class: the object stored there is the form's own.
TEST(ClassPictureObjects, ShowTheObjectAsTheDescription) {
  // The form lists only picFrom among its own contents. picMember reaches it through cPage, so a
  // change to it has to be stored with the form and not in the class.
  WindowedApp app{R"(
    Class Definitions
      Form Window Class: cPage
        Contents
          Picture: picMember
            Editable? Yes
    Form Window: frmPage
      Class: cPage
      Contents
        Picture: picFrom
          Editable? Yes
  )"};
  WndSetOleClient(ObjRegisterClient("test", AedOleObjectNotify));
  WndInstallDesignHooks();
  WndCreateItemWindow(OutApplicationSlot(), app.ItemNamed("frmPage"), {}, WindowMode::kDesign);
  const std::string bitmap = FileContents(SourcePath("fuzz/seeds/bitmap_file/24_bit.bmp"));
  ASSERT_TRUE(WndSetPictureImage(app["picFrom"], PictureKind::kBitmap, AsBytes(bitmap), false));
  const HWND member = app["picMember"];
  ASSERT_TRUE(member);
  // The item is asked of the window, because the class's member bears the same name.
  const HITEM picture = WndGetItem(member);
  ASSERT_NE(ItemResolveRef(picture), picture);  // A class child, not the class's member.
  // Before the paste the value is only a marker, as the form has none of its own. Afterwards it is
  // real text, and the marker is gone.
  EXPECT_TRUE(ItemGetDisplayValue(picture, ItemType::kPictureFileName).isMarker);

  OleRunCommand(app.ItemNamed("picFrom"), kCopy);
  OleRunCommand(picture, kPaste);
  EXPECT_EQ(WndGetPictureKind(member), PictureKind::kObject);
  const DisplayValue shown = ItemGetDisplayValue(picture, ItemType::kPictureFileName);
  EXPECT_EQ(shown.text, "Picture");
  EXPECT_FALSE(shown.isMarker);
  // The class keeps what it had.
  EXPECT_EQ(ItemValueText(ItemResolveRef(picture), ItemType::kPictureFileName), "");

  FedShutdown();
  ObjUnregisterClient(WndOleClient());
  WndSetOleClient({});
}

TEST_F(PictureObjects, AnswerEveryVerbAsWithoutAServer) {
  OleRunCommand(Item("picFrom"), kCopy);
  OleRunCommand(Item("picTo"), kPaste);
  const ObjHandle object = WndGetPictureObject(app["picTo"]);
  EXPECT_TRUE(ObjEnumVerbs(object).empty());
  // A pasted picture is a static object: it can be drawn and copied, but there is nothing to open
  // it with. It therefore lists no verbs, and even verb 0 is refused.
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
  // The text stands in for the control: with a class name it tells which class was not found,
  // without one that none was given.
  EXPECT_EQ(GetWindowText(app["ccMissing"]), "<Unresolved MS Windows Class: Gauge>");
  EXPECT_EQ(GetWindowText(app["ccNoClass"]), "<Undefined MS Windows Class>");
  EXPECT_EQ(WndLoadControlLibrary(OutApplicationSlot(), "missing.dll").error,
            LoadError::kFileNotFound);
}

TEST_F(PictureObjects, ControlLibrariesGiveEachOutlineItsOwnSuperclassAndRefuseLongNames) {
  // Two slots with made-up numbers are enough, since libraries and classes are kept by slot and no
  // outline needs to be loaded there.
  const OutlineSlot first{41};
  const OutlineSlot second{42};
  // Any shared library that loads will do here. The class to be wrapped, Button, comes from the
  // window system.
  const ModuleLoad library = WndLoadControlLibrary(first, "libm.so.6");
  ASSERT_EQ(library.error, LoadError::kNone);
  // Library names are compared without regard to case, and a second load gives the module already
  // loaded.
  EXPECT_EQ(WndLoadControlLibrary(first, "LIBM.so.6").module, library.module);
  const ModuleLoad other = WndLoadControlLibrary(second, "libm.so.6");

  ASSERT_TRUE(WndRegisterCustomClass(first, library.module, "Button"));
  ASSERT_TRUE(WndRegisterCustomClass(second, other.module, "Button"));
  const std::string mine = WndCustomClassName(first, "Button");
  const std::string theirs = WndCustomClassName(second, "button");
  // The prefix word ends in a colon, and the number and the class name follow it, each after one.
  EXPECT_TRUE(mine.starts_with("CorvatCC::") && mine.ends_with(":Button")) << mine;
  // Both wrap Button, but the number in the name keeps the outlines apart. With one shared name,
  // unloading the first would take the class from the second.
  EXPECT_NE(mine, theirs);
  EXPECT_TRUE(GetClassInfo(mine));

  // A name of 201 characters is refused, and so is a class that does not exist, as there would be
  // nothing to build on.
  EXPECT_FALSE(WndRegisterCustomClass(first, library.module, std::string(201, 'x')));
  EXPECT_FALSE(WndRegisterCustomClass(first, library.module, "NoSuchClass"));

  // Unloading removes the classes of one slot only: mine goes, theirs stays until its own slot is
  // unloaded.
  WndUnloadControlLibraries(first);
  EXPECT_FALSE(GetClassInfo(mine));
  EXPECT_TRUE(GetClassInfo(theirs));
  WndUnloadControlLibraries(second);
}

}  // namespace
}  // namespace parlotte
