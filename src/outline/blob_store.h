// The stored objects of the current outline: pictures, icons and other large data, counted and
// compressed. A named object comes from a file; an unnamed one holds data of the application.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/bytes.h"
#include "outline/handles.h"
#include "resources/item_type.h"

namespace parlotte {

// The value of a RESOURCE. One that names no object counts as kNone.
enum class BlobId : uint16_t { kNone = 0 };

enum class BlobKind : uint16_t { kBitmap = 1, kIcon = 2, kCursor = 3, kOleFile = 4, kOleData = 5 };

struct BlobInfo {
  BlobKind kind = {};
  std::string name = {};
  uint16_t references = 0;
  uint32_t userValue = 0;
  bool userFlag = false;
};

// Adds a reference to the object of that name and kind, or makes one. An empty name always makes.
BlobId BlobFindOrCreate(std::string_view name, BlobKind kind);
void BlobRelease(BlobId blob);

std::optional<BlobInfo> BlobGetInfo(BlobId blob);
void BlobSetLong(BlobId blob, uint32_t userValue);
void BlobSetFlag(BlobId blob, bool userFlag);

std::vector<BlobId> BlobEnumerate();

// On failure the old data stays.
bool BlobStoreData(BlobId blob, ConstBytes data, bool compress = true);
// Empty for an object without data; nothing if there is no such object or it cannot be decoded.
std::optional<ByteVector> BlobGetData(BlobId blob);
uint32_t BlobGetDataSize(BlobId blob);

// The data as it is stored, with its 18-byte header; empty without data.
ByteVector BlobGetDataCopy(BlobId blob);
bool BlobStoreRaw(BlobId blob, ConstBytes stored);

// Reads a named object's data from its file. Problems are reported; the result is false only if
// the file was opened and its data could not be read or stored.
bool BlobLoadFromFile(BlobId blob);

// Takes the place of the store's message boxes. Returns the previous one.
using BlobMessageHook = std::function<void(std::string_view text)>;
BlobMessageHook BlobSetMessageHook(BlobMessageHook hook);

// Frees the data of all named objects, to be read from their files again.
void BlobDropFileData();
void BlobCompactStore();

// A reference in the current outline to the same object as `blob` is in `source`.
BlobId BlobCopyFromOutline(OutlineSlot source, BlobId blob);

// The RESOURCE value of an attribute. These two leave the counts alone.
BlobId ItemGetBlobId(HITEM item, ItemType attribute);
bool ItemSetBlobId(HITEM item, ItemType attribute, BlobId blob);

// Makes an attribute refer to the object of a name or, without a name, to a new one with the data.
BlobId ItemSetBlob(HITEM item, ItemType attribute, std::string_view name, BlobKind kind,
                   ConstBytes data = {});
void ItemClearBlob(HITEM item, ItemType attribute);

}  // namespace parlotte
