/*
 * Brings the files named by resources, windows, buttons and pictures into stored blobs. A flag on
 * each blob shows whether it is dealt with: CmpCompileResources clears them all and sets those of
 * the resources, StoreUnnamed sets those it makes, and LoadRemainingFiles tries the rest, so it
 * belongs last. Icon files and pictures that are not objects are read here and stored without a
 * name.
 */
#include "language/compiler/declarations/resources.h"

#include "base/scope.h"
#include "base/text.h"
#include "base/words.h"
#include "outline/attributes.h"
#include "outline/blob_store.h"
#include "platform/kernel/files.h"
#include "windows/pictures/image_files.h"
#include "windows/pictures/picture_window.h"

namespace parlotte::compiler {
namespace {

constexpr size_t kShortestImageFile = 3;

BlobKind KindOfResource(HITEM resource, std::string_view fileName) {
  switch (ItemGetType(resource)) {
    case ItemType::kIconResource: return BlobKind::kIcon;
    case ItemType::kCursorResource: return BlobKind::kCursor;
    default:
      const bool isObject = WndPictureKindFromName(fileName, true) == PictureKind::kObject;
      return isObject ? BlobKind::kOleFile : BlobKind::kBitmap;
  }
}

// A file that cannot be opened is reported, and the compile goes on.
void LoadResource(Compilation& compilation, HITEM resource, HITEM file) {
  const std::string name(Trim(ItemValueText(file)));
  if (name.empty()) return;
  const BlobId blob = ItemSetBlob(file, ItemType::kSelf, name, KindOfResource(resource, name));
  if (blob == BlobId::kNone) FailOn(resource, StringId::kCannotLoadResource);

  // The hook stays set in the blob store and refers to locals of this call, so the previous one
  // must be back before the function ends, even by an exception.
  const BlobMessageHook previous = BlobSetMessageHook([&](std::string_view text) {
    compilation.Report({StringId::kCannotLoadResource, std::string(text), resource});
  });
  const ScopeExit restore([&] { BlobSetMessageHook(previous); });
  if (!BlobLoadFromFile(blob)) throw CompileAbandoned();
}

BlobId StoreUnnamed(HITEM item, ItemType attribute, BlobKind kind, ConstBytes data) {
  const BlobId blob = ItemSetBlob(item, attribute, "", kind, data);
  RequireStored(blob != BlobId::kNone, item);
  // Without the flag, LoadRemainingFiles would try to load this blob from a file, and it has no
  // file name.
  BlobSetFlag(blob, true);
  return blob;
}

// The attribute that names the picture which an item keeps in the application; kNone if none.
ItemType StoredPictureAttribute(HITEM item) {
  switch (ItemGetType(item)) {
    case ItemType::kPushbutton:
    case ItemType::kOptionButton: return ItemType::kButtonPictureFileName;
    case ItemType::kPicture:
      return AttrGetList(item, ItemType::kStorage) == choice::kInternal ? ItemType::kPictureFileName
                                                                        : ItemType::kNone;
    default: return ItemType::kNone;
  }
}

}  // namespace

void CmpCompileResources(Compilation& compilation) {
  for (BlobId blob : BlobEnumerate()) BlobSetFlag(blob, false);
  for (HITEM resource : ItemsIn(GlobalDeclarations(), ItemType::kResources)) {
    compilation.Step();
    const HITEM file = ItemFindChild(resource, ItemType::kResourceFileName);
    // An item that is current but has an empty blob is tried again, which covers an earlier load
    // that brought nothing.
    if (!IsCurrent(file) || BlobGetDataSize(ItemGetBlobId(file, ItemType::kSelf)) == 0) {
      LoadResource(compilation, resource, file);
    }
    // The id is looked up anew, since LoadResource may have set the blob. The flag is set even if
    // no bytes came, so that LoadRemainingFiles does not try the same file again.
    BlobSetFlag(ItemGetBlobId(file, ItemType::kSelf), true);
    MarkCurrent(file);
  }
}

void LoadRemainingFiles() {
  for (BlobId blob : BlobEnumerate()) {
    if (BlobGetInfo(blob)->userFlag) continue;
    BlobLoadFromFile(blob);
    BlobSetFlag(blob, true);
  }
}

void StoreIconFile(HITEM window) {
  if (!AttrFindCarrier(window, ItemType::kIconFile)) return;
  const std::string name(Trim(AttrGetText(window, ItemType::kIconFile).text));
  // Clearing the name in the outline also removes the icon that was stored for it.
  if (name.empty()) {
    ItemClearBlob(window, ItemType::kIconFile);
    return;
  }

  const std::optional<ByteVector> icon = ReadFile(name);
  if (!icon) FailOn(window, StringId::kCannotOpenIconFile);
  // Whatever is stored is shown as the window's icon later, so it must be one now.
  if (!WndReadIconImage(*icon)) FailOn(window, StringId::kImproperIconFile);
  ItemClearBlob(window, ItemType::kIconFile);
  StoreUnnamed(window, ItemType::kIconFile, BlobKind::kIcon, *icon);
}

void StorePictureFile(HITEM item) {
  const ItemType attribute = StoredPictureAttribute(item);
  // A blob that has bytes is kept, so the file is read only while nothing is stored.
  if (attribute == ItemType::kNone || BlobGetDataSize(ItemGetBlobId(item, attribute)) > 0) return;

  const bool isPicture = ItemGetType(item) == ItemType::kPicture;
  const std::string name(Trim(AttrGetText(item, attribute).text));
  if (name.empty()) {
    // A picture with internal storage must name a file; a button may do without one.
    if (isPicture) FailOn(item, StringId::kNoPictureToStore);
    return;
  }
  const PictureKind kind = WndPictureKindFromName(name, isPicture);
  if (kind == PictureKind::kEmpty) FailOn(item, StringId::kUnknownPictureType);

  BlobId blob;
  if (kind == PictureKind::kObject) {
    // The blob only gets its file name here and is not flagged, which leaves the reading to
    // LoadRemainingFiles.
    blob = ItemSetBlob(item, attribute, name, BlobKind::kOleFile);
  } else {
    const std::optional<ByteVector> image = ReadFile(name);
    // A file of 2 bytes is refused just like one that cannot be read, while 3 bytes pass.
    if (!image || image->size() < kShortestImageFile) FailOn(item, StringId::kCannotReadFile);
    blob = StoreUnnamed(item, attribute,
                        kind == PictureKind::kIcon ? BlobKind::kIcon : BlobKind::kBitmap, *image);
  }
  // Every kind but icon and object is stored as kBitmap, so the exact kind is kept with the blob.
  BlobSetLong(blob, Raw(kind));
}

}  // namespace parlotte::compiler
