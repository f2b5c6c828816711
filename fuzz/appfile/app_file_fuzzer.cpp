// Opens any bytes as a binary application file, reads all that it holds, edits it and saves it.
// What was saved must open and read again.
#include <cstdlib>

#include "appfile/app_file.h"
#include "harness/base/test_files.h"
#include "harness/outline/outline_dump.h"
#include "harness/services/message_boxes.h"
#include "outline/attributes.h"
#include "outline/class_lookup.h"
#include "outline/inheritance.h"
#include "outline/navigation.h"
#include "outline/outlines.h"
#include "outline/strings.h"
#include "outline/tree.h"
#include "services/non_local_exit.h"

namespace parlotte {
namespace {

// ExcCatch runs this, so a non-local exit raised by damaged data leaves it part way, and the
// caller then skips the save and the second read.
void ReadAndEdit() {
  DumpItems(OutRoot());
  // Each even handle takes the text of the next, 0 that of 2 and so on up to 98 that of 100,
  // whether or not the file holds such a string.
  for (uint32_t handle = 0; handle < 100; handle += 2) StrSetText({handle}, StrText({handle + 2}));
  for (const HITEM item : ClassRelatedItems()) {
    ItemGetRect(ItemResolveRef(item), {8, 16});
    ItemFindInheritedChild(item, ItemType::kMenu, ClassLink::kStored);
    ClassPropagateAll(item);
    AttrSetText(item, ItemType::kTitle, "A title that needs a larger block");
  }
  for (const HITEM window : AppFileStartupWindows()) ItemDelete(ItemContents(window));
  ItemAppendChild(OutApplicationItem(), ItemType::kFormWindow);
}

}  // namespace
}  // namespace parlotte

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace parlotte;
  static const ScratchHome home;
  const MessageBoxes boxes;
  PutFile(ScratchPath("drive_c/fuzz.run"), ConstBytes(data, size).Chars());
  AppFileProbe("fuzz.run");
  // Damage found while reading or editing is an accepted end. Only a file that was written after a
  // complete edit is held to the second read.
  if (AppFileRead("fuzz.run") != OutlineSlot::kNone && !ExcCatch(ReadAndEdit) &&
      AppFileWrite("fuzz.run", true)) {
    if (AppFileRead("fuzz.run") == OutlineSlot::kNone || ExcCatch([] { DumpItems(OutRoot()); })) {
      std::abort();
    }
  }
  OutShutDown();
  return 0;
}
