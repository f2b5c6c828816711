#include "outline/blob_store.h"

#include <utility>

#include "base/crc32.h"
#include "base/scope.h"
#include "base/text.h"
#include "outline/attributes.h"
#include "outline/storage/blob_table.h"
#include "outline/storage/state.h"
#include "resources/string_id.h"
#include "services/message_box.h"
#include "support/implode/implode.h"
#include "support/objects/object_manager.h"

namespace parlotte {

using namespace store;

namespace {

constexpr size_t kMaxNameLength = 259;
constexpr size_t kMaxObjectSize = 64 << 20;

// Runs an operation on the store of an outline, if it has one.
template <typename Operation>
auto WithTable(std::optional<BlobTable> table, Outline* outline, Operation operation) {
  using Result = decltype(operation(*table));
  try {
    return table ? operation(*table) : Result();
  } catch (const DamagedData&) {
  }
  outline->FailDamaged();
}

template <typename Operation>
auto WithTable(Operation operation) {
  return WithTable(BlobTable::Of(state.current), state.current, operation);
}

// The same for an entry of the current outline, if there is such an entry.
template <typename Operation>
auto WithEntry(BlobId blob, Operation operation) {
  using Result = decltype(operation(std::declval<BlobTable&>(), std::declval<BlobEntry>()));
  if (blob == BlobId::kNone) return Result();
  return WithTable([&](BlobTable& table) {
    const std::optional<BlobEntry> entry = table.Find(blob);
    return entry ? operation(table, *entry) : Result();
  });
}

ByteVector MakeObject(ConstBytes data, bool compress) {
  const ByteVector imploded =
      compress ? Implode({data.data(), data.size()}, ImplodeDictionary::k4096) : ByteVector();
  const bool isImploded = compress && imploded.size() < data.size();
  ByteVector bytes(StoredObject::kHeaderSize);
  AppendBytes(bytes, isImploded ? ConstBytes(imploded) : data);
  const StoredObject object(bytes);
  object.size().Set(data.size());
  object.storedSize().Set(bytes.size() - StoredObject::kHeaderSize);
  object.coding().Set(isImploded ? ObjectCoding::kImploded : ObjectCoding::kPlain);
  return bytes;
}

std::optional<ByteVector> Decode(StoredObject object) {
  const Bytes payload = object.payload();
  const size_t size = object.size().get();
  if (object.coding().get() == ObjectCoding::kPlain && size == payload.size())
    return payload.ToVector();
  if (object.coding().get() != ObjectCoding::kImploded || size > kMaxObjectSize)
    return std::nullopt;
  ByteVector data(size);
  if (Explode({payload.data(), payload.size()}, data) != size) return std::nullopt;
  return data;
}

void Report(StringId format, std::string_view file) {
  const std::string text = Format(LoadString(format), file);
  if (state.blobMessageHook) return state.blobMessageHook(text);
  MessageBoxId(StringId::kResourceProblem, MB_ICONEXCLAMATION | MB_TASKMODAL, text);
}

bool StoreFileData(BlobId blob, ConstBytes data, uint32_t time) {
  const uint32_t crc = ~Crc32Update(data);
  const bool isUnchanged = WithEntry(blob, [&](BlobTable& table, BlobEntry) {
    const std::optional<StoredObject> old = table.Object(blob);
    return old && old->fileTime().get() == time && old->size().get() == data.size() &&
           old->fileCrc().get() == crc;
  });
  if (isUnchanged) return true;
  if (data.empty() || data.size() > kMaxObjectSize) return BlobStoreData(blob, data);
  ByteVector object = MakeObject(data, true);
  StoredObject(object).fileTime().Set(time);
  StoredObject(object).fileCrc().Set(crc);
  return BlobStoreRaw(blob, object);
}

}  // namespace

BlobId BlobFindOrCreate(std::string_view name, BlobKind kind) {
  const std::string key = ReplaceAll(ToUpper(name.substr(0, kMaxNameLength)), "/", "\\");
  return WithTable(BlobTable::OfOrNew(state.current), state.current, [&](BlobTable& table) {
    BlobId blob = key.empty() ? BlobId::kNone : table.FindByName(key, kind);
    if (blob == BlobId::kNone) blob = table.Add(key, kind);
    if (const std::optional<BlobEntry> entry = table.Find(blob)) entry->references().Add(1);
    return blob;
  });
}

void BlobRelease(BlobId blob) {
  WithEntry(blob, [&](BlobTable& table, BlobEntry entry) {
    if (entry.references().get() <= 1) return table.Remove(blob);
    entry.references().Add(-1);
  });
}

std::optional<BlobInfo> BlobGetInfo(BlobId blob) {
  return WithEntry(blob, [](BlobTable&, BlobEntry entry) {
    return std::optional(BlobInfo{entry.kind().get(), std::string(entry.name()),
                                  entry.references().get(), entry.userValue().get(),
                                  entry.flags().Has(BlobFlag::kUser)});
  });
}

void BlobSetLong(BlobId blob, uint32_t userValue) {
  WithEntry(blob, [&](BlobTable&, BlobEntry entry) { entry.userValue().Set(userValue); });
}

void BlobSetFlag(BlobId blob, bool userFlag) {
  WithEntry(blob,
            [&](BlobTable&, BlobEntry entry) { entry.flags().Set(BlobFlag::kUser, userFlag); });
}

std::vector<BlobId> BlobEnumerate() {
  return WithTable([](BlobTable& table) { return table.Entries(); });
}

bool BlobStoreData(BlobId blob, ConstBytes data, bool compress) {
  return WithEntry(blob, [&](BlobTable& table, BlobEntry) {
    if (data.size() > kMaxObjectSize) return false;
    if (!data.empty()) return table.SetObject(blob, MakeObject(data, compress));
    table.DropObject(blob);
    return true;
  });
}

std::optional<ByteVector> BlobGetData(BlobId blob) {
  return WithEntry(blob, [&](BlobTable& table, BlobEntry) {
    const std::optional<StoredObject> object = table.Object(blob);
    return object ? Decode(*object) : ByteVector();
  });
}

uint32_t BlobGetDataSize(BlobId blob) {
  return WithEntry(blob, [&](BlobTable& table, BlobEntry) {
    const std::optional<StoredObject> object = table.Object(blob);
    return object ? object->size().get() : 0;
  });
}

ByteVector BlobGetDataCopy(BlobId blob) {
  return WithEntry(blob, [&](BlobTable& table, BlobEntry) {
    const std::optional<StoredObject> object = table.Object(blob);
    return object ? object->whole().ToVector() : ByteVector();
  });
}

bool BlobStoreRaw(BlobId blob, ConstBytes stored) {
  ByteVector object = stored.ToVector();
  if (object.size() <= StoredObject::kHeaderSize ||
      StoredObject(object).storedSize().get() != object.size() - StoredObject::kHeaderSize) {
    return false;
  }
  return WithEntry(blob,
                   [&](BlobTable& table, BlobEntry) { return table.SetObject(blob, object); });
}

namespace {

// The bytes of the object that the object manager makes of a file; it needs a server for any file
// but a bitmap.
std::optional<ByteVector> PasteObjectFrom(std::string_view path) {
  const ObjClient client = ObjRegisterClient(path, {});
  const ScopeExit unregister([client] { ObjUnregisterClient(client); });
  const ObjHandle object = ObjPasteFrom(client, {}, path);
  if (object == ObjHandle::kNone) return std::nullopt;
  return ObjGetObjectBytes(object);
}

}  // namespace

bool BlobLoadFromFile(BlobId blob) {
  const std::optional<BlobInfo> info = BlobGetInfo(blob);
  if (!info || info->name.empty()) return true;
  const std::optional<std::string> path = SearchFile(info->name);
  if (!path || !File::Open(*path)) {
    Report(StringId::kCannotOpenResourceFile, info->name);
    return true;
  }
  const std::optional<FileStatus> status = GetFileStatus(*path);
  const std::optional<ByteVector> data =
      info->kind == BlobKind::kOleFile ? PasteObjectFrom(*path) : ReadFile(*path);
  if (info->kind == BlobKind::kOleFile && !data) {
    Report(StringId::kCannotOpenResourceFile, info->name);
    return true;
  }
  if (status && data && StoreFileData(blob, *data, status->modified)) return true;
  Report(status && data ? StringId::kNoMemoryForResource : StringId::kErrorReadingResourceFile,
         info->name);
  return false;
}

BlobMessageHook BlobSetMessageHook(BlobMessageHook hook) {
  return std::exchange(state.blobMessageHook, std::move(hook));
}

void BlobDropFileData() {
  for (const BlobId blob : BlobEnumerate()) {
    WithEntry(blob, [&](BlobTable& table, BlobEntry entry) {
      if (!entry.name().empty()) table.DropObject(blob);
    });
  }
}

void BlobCompactStore() {
  WithTable([](BlobTable& table) { table.Compact(); });
}

BlobId BlobCopyFromOutline(OutlineSlot source, BlobId blob) {
  std::optional<BlobInfo> info;
  ByteVector object;
  {
    const OutlineScope scope(source);
    info = BlobGetInfo(blob);
    if (info && info->name.empty()) object = BlobGetDataCopy(blob);
  }
  if (!info) return BlobId::kNone;
  const BlobId copy = BlobFindOrCreate(info->name, info->kind);
  if (object.empty()) return copy;
  BlobSetLong(copy, info->userValue);
  if (BlobStoreRaw(copy, object)) return copy;
  BlobRelease(copy);
  return BlobId::kNone;
}

BlobId ItemGetBlobId(HITEM item, ItemType attribute) {
  return static_cast<BlobId>(AttrGetNumber(item, attribute, DataCode::kResource));
}

bool ItemSetBlobId(HITEM item, ItemType attribute, BlobId blob) {
  const HITEM carrier = AttrFindCarrier(item, attribute);
  return AttrSetNumber(carrier, attribute, DataCode::kResource, Raw(blob));
}

BlobId ItemSetBlob(HITEM item, ItemType attribute, std::string_view name, BlobKind kind,
                   ConstBytes data) {
  const BlobId old = ItemGetBlobId(item, attribute);
  const BlobId blob = BlobFindOrCreate(name, kind);
  const bool isFilled = blob != BlobId::kNone && (!name.empty() || BlobStoreData(blob, data));
  if (!isFilled || (blob != old && !ItemSetBlobId(item, attribute, blob))) {
    BlobRelease(blob);
    return BlobId::kNone;
  }
  BlobRelease(old);
  return blob;
}

void ItemClearBlob(HITEM item, ItemType attribute) {
  const BlobId old = ItemGetBlobId(item, attribute);
  if (old != BlobId::kNone && ItemSetBlobId(item, attribute, BlobId::kNone)) BlobRelease(old);
}

}  // namespace parlotte
