#include "support/objects/object_manager.h"

#include <algorithm>
#include <map>

#include "base/format.h"
#include "base/words.h"
#include "platform/dialogs/file_dialog.h"
#include "platform/gdi/bitmap.h"
#include "platform/gdi/image.h"
#include "platform/kernel/files.h"
#include "platform/user/clipboard.h"
#include "support/objects/object_stream.h"

namespace parlotte {
namespace {

constexpr int kHimetricPerInch = 2540;
constexpr int kPixelsPerInch = 96;

constexpr uint16_t kBitmapSignature = 0x4D42;  // "BM"
constexpr size_t kFileHeaderSize = 14;
constexpr size_t kBitsOffsetField = 10;
constexpr size_t kCoreHeaderSize = 12;
constexpr uint32_t kBitFields = 3;
constexpr size_t kBitFieldMasks = 12;
constexpr uint16_t kMostIndexedBits = 8;

constexpr std::string_view kOwnerLinkFormat = "OwnerLink";
constexpr std::string_view kNativeFormat = "Native";
constexpr std::string_view kStaticDescription = "Picture";
constexpr std::string_view kPasteFromTitle = "Paste From";
constexpr std::string_view kCopyToTitle = "Copy To";

std::vector<FileFilter> BitmapFilters() { return {{"Bitmap Files (*.bmp)", "*.bmp"}}; }

struct Client {
  std::string documentName;
  ObjNotifier notifier;
};

struct Object {
  ObjClient client{};
  ObjectStream stream;
  std::optional<Image> picture;  // Decoded once, to be drawn often.
  std::map<ObjLong, uint32_t> longs;
};

struct ObjectManagerState {
  std::map<ObjClient, Client> clients;
  std::map<ObjHandle, Object> objects;
  uint32_t lastClient = 0;
  uint32_t lastObject = 0;
};

ObjectManagerState& State() {
  static ObjectManagerState state;
  return state;
}

Object* Find(ObjHandle object) {
  const auto found = State().objects.find(object);
  return found != State().objects.end() ? &found->second : nullptr;
}

// The info header and its colour table, in a packed bitmap.
size_t InfoSize(ConstBytes dib) {
  const uint32_t headerSize = dib.U32(0);
  if (headerSize == kCoreHeaderSize) {
    const uint16_t bits = dib.U16(10);
    return headerSize + (bits <= kMostIndexedBits ? 3 * (size_t{1} << bits) : 0);
  }
  const uint16_t bits = dib.U16(14);
  const uint32_t used = dib.U32(32);
  const size_t colors = used ? used : bits <= kMostIndexedBits ? size_t{1} << bits : 0;
  const size_t masks = dib.U32(16) == kBitFields && headerSize == 40 ? kBitFieldMasks : 0;
  return headerSize + masks + 4 * colors;
}

SIZE PixelSize(ConstBytes dib) {
  if (dib.U32(0) == kCoreHeaderSize) return {dib.U16(4), dib.U16(6)};
  return {dib.I32(4), std::abs(dib.I32(8))};
}

std::optional<Image> DecodePackedDib(ConstBytes dib) {
  try {
    const size_t infoSize = InfoSize(dib);
    return DecodeDib(dib.First(infoSize), dib.From(infoSize));
  } catch (const DamagedData&) {
    return std::nullopt;
  }
}

int ToHimetric(int pixels) { return pixels * kHimetricPerInch / kPixelsPerInch; }

// A .BMP file's bitmap without the file header, which a packed bitmap lacks.
std::optional<ByteVector> PackBitmapFile(ConstBytes file) {
  try {
    if (file.U16(0) != kBitmapSignature) return std::nullopt;
    const ConstBytes dib = file.From(kFileHeaderSize);
    ByteVector packed = dib.First(InfoSize(dib)).ToVector();
    AppendBytes(packed, file.From(file.U32(kBitsOffsetField)));
    // No info header is that long; kept, it would be taken for a file again when read back.
    if (packed.size() >= 2 && ConstBytes(packed).U16(0) == kBitmapSignature) return std::nullopt;
    return packed;
  } catch (const DamagedData&) {
    return std::nullopt;
  }
}

ObjHandle Add(ObjClient client, ObjectStream stream) {
  if (!State().clients.contains(client)) return ObjHandle::kNone;
  // A static object may have been put together from a whole .BMP file.
  if (stream.presentation.size() >= 2 &&
      ConstBytes(stream.presentation).U16(0) == kBitmapSignature) {
    std::optional<ByteVector> packed = PackBitmapFile(stream.presentation);
    if (!packed) return ObjHandle::kNone;
    stream.presentation = std::move(*packed);
  }
  std::optional<Image> picture;
  if (stream.presentationClass == kDibPresentation) picture = DecodePackedDib(stream.presentation);
  const ObjHandle handle{++State().lastObject};
  State().objects.emplace(handle, Object{client, std::move(stream), std::move(picture), {}});
  return handle;
}

ByteVector BitmapFileOf(ConstBytes dib) {
  ByteVector file;
  AppendU16(file, kBitmapSignature);
  AppendU32(file, static_cast<uint32_t>(kFileHeaderSize + dib.size()));
  AppendU32(file, 0);
  AppendU32(file, static_cast<uint32_t>(kFileHeaderSize + InfoSize(dib)));
  AppendBytes(file, dib);
  return file;
}

ObjHandle AddStaticPicture(ObjClient client, ByteVector dib) {
  if (!DecodePackedDib(dib)) return ObjHandle::kNone;
  const SIZE size = PixelSize(dib);
  return Add(client, {.format = ObjectFormat::kStatic,
                      .className = std::string(kDibPresentation),
                      .presentationClass = std::string(kDibPresentation),
                      .width = ToHimetric(size.cx),
                      .height = ToHimetric(size.cy),
                      .presentation = std::move(dib)});
}

ClipboardFormat OwnerLink() { return RegisterClipboardFormat(kOwnerLinkFormat); }
ClipboardFormat Native() { return RegisterClipboardFormat(kNativeFormat); }

// The class, the document and the part of it, each ended by a zero, and a further zero.
ByteVector OwnerLinkOf(const ObjectStream& stream) {
  ByteVector link;
  for (const std::string* text : {&stream.className, &stream.topic, &stream.item}) {
    AppendBytes(link, AsBytes(*text));
    link.push_back(0);
  }
  link.push_back(0);
  return link;
}

std::vector<std::string> SplitOwnerLink(ConstBytes link) {
  std::vector<std::string> parts;
  std::string_view rest = link.Chars();
  while (!rest.empty() && rest.front() != 0 && parts.size() < 3) {
    const size_t end = std::min(rest.find('\0'), rest.size());
    parts.emplace_back(rest.substr(0, end));
    rest.remove_prefix(std::min(end + 1, rest.size()));
  }
  parts.resize(3);
  return parts;
}

}  // namespace

ObjClient ObjRegisterClient(std::string_view documentName, ObjNotifier notifier) {
  const ObjClient client{++State().lastClient};
  State().clients.emplace(client, Client{std::string(documentName), std::move(notifier)});
  return client;
}

void ObjUnregisterClient(ObjClient client) {
  std::erase_if(State().objects,
                [client](const auto& entry) { return entry.second.client == client; });
  State().clients.erase(client);
}

void ObjRenameClient(ObjClient client, std::string_view documentName) {
  const auto found = State().clients.find(client);
  if (found != State().clients.end()) found->second.documentName = documentName;
}

ObjHandle ObjCreateObject(ObjClient client, ConstBytes bytes) {
  std::optional<ObjectStream> stream = ReadObjectStream(bytes);
  return stream ? Add(client, std::move(*stream)) : ObjHandle::kNone;
}

ObjHandle ObjCreateStaticPicture(ObjClient client, ConstBytes bitmapFile) {
  std::optional<ByteVector> dib = PackBitmapFile(bitmapFile);
  return dib ? AddStaticPicture(client, std::move(*dib)) : ObjHandle::kNone;
}

ObjHandle ObjPasteFrom(ObjClient client, HWND owner, std::string_view fileName) {
  OPENFILENAME request{.owner = owner,
                       .title = std::string(kPasteFromTitle),
                       .filters = BitmapFilters(),
                       .file = std::string(fileName)};
  if (fileName.empty() && !GetOpenFileName(request)) return ObjHandle::kNone;
  const std::optional<ByteVector> file = ReadFile(request.file);
  return file ? ObjCreateStaticPicture(client, *file) : ObjHandle::kNone;
}

bool ObjCopyToFile(ObjHandle object, HWND owner) {
  const Object* found = Find(object);
  if (!found || !found->picture) return false;
  OPENFILENAME request{.owner = owner,
                       .title = std::string(kCopyToTitle),
                       .filters = BitmapFilters(),
                       .defaultExtension = "bmp"};
  if (!GetSaveFileName(request)) return false;
  std::optional<File> file = File::Create(request.file);
  return file && file->Write(BitmapFileOf(found->stream.presentation));
}

ObjHandle ObjPackageFile(ObjClient, std::string_view) { return ObjHandle::kNone; }

ObjHandle ObjInsertObject(ObjClient, std::string_view) { return ObjHandle::kNone; }

void ObjDeleteObject(ObjHandle object) { State().objects.erase(object); }

bool ObjIsObject(ObjHandle object) { return Find(object) != nullptr; }

ObjHandle ObjEnumObjects(ObjClient client, ObjHandle previous) {
  auto& objects = State().objects;
  for (auto next = objects.upper_bound(previous); next != objects.end(); ++next) {
    if (next->second.client == client) return next->first;
  }
  return ObjHandle::kNone;
}

uint32_t ObjGetLong(ObjHandle object, ObjLong which) {
  const Object* found = Find(object);
  if (!found) return 0;
  const auto value = found->longs.find(which);
  return value != found->longs.end() ? value->second : 0;
}

void ObjSetLong(ObjHandle object, ObjLong which, uint32_t value) {
  if (Object* found = Find(object)) found->longs[which] = value;
}

ByteVector ObjGetObjectBytes(ObjHandle object) {
  const Object* found = Find(object);
  return found ? WriteObjectStream(found->stream) : ByteVector{};
}

SIZE ObjQueryBounds(ObjHandle object) {
  const Object* found = Find(object);
  if (!found || found->stream.presentationClass.empty()) return {};
  return {std::abs(found->stream.width), std::abs(found->stream.height)};
}

HPALETTE ObjGetPaletteCopy(ObjHandle object) {
  const Object* found = Find(object);
  if (!found || !found->picture) return {};
  return CreateDibPalette(found->stream.presentation);
}

std::string ObjGetDescription(ObjHandle object) {
  const Object* found = Find(object);
  if (!found) return {};
  const ObjectStream& stream = found->stream;
  switch (stream.format) {
    case ObjectFormat::kStatic: return std::string(kStaticDescription);
    case ObjectFormat::kLinked: return Format("Linked %s %s", stream.className, stream.topic);
    case ObjectFormat::kEmbedded: break;
  }
  return Format("%s Object", stream.className);
}

bool ObjIsLinked(ObjHandle object) {
  const Object* found = Find(object);
  return found && found->stream.format == ObjectFormat::kLinked;
}

bool ObjHasLinkedObjects(ObjClient client) {
  return std::ranges::any_of(State().objects, [client](const auto& entry) {
    return entry.second.client == client && entry.second.stream.format == ObjectFormat::kLinked;
  });
}

bool ObjIsActive(ObjHandle) { return false; }

bool ObjDraw(ObjHandle object, HDC dc, const RECT& destination) {
  const Object* found = Find(object);
  if (!found || !found->picture) return false;
  DrawImage(dc, destination, *found->picture);
  return true;
}

std::vector<std::string> ObjEnumServers() { return {}; }

std::vector<std::string> ObjEnumVerbs(ObjHandle) { return {}; }

ObjError ObjDoVerb(ObjHandle object, int) {
  const Object* found = Find(object);
  if (!found) return ObjError::kNoObject;
  return found->stream.format == ObjectFormat::kStatic ? ObjError::kStatic : ObjError::kNoServer;
}

ObjError ObjUpdateObject(ObjHandle object) { return ObjDoVerb(object, 0); }

bool ObjCopy(ObjHandle object) {
  const Object* found = Find(object);
  if (!found) return false;
  const ObjectStream& stream = found->stream;
  EmptyClipboard();
  if (stream.format != ObjectFormat::kStatic) SetClipboardData(OwnerLink(), OwnerLinkOf(stream));
  if (stream.format == ObjectFormat::kEmbedded) SetClipboardData(Native(), stream.native);
  if (found->picture) SetClipboardData(CF_DIB, stream.presentation);
  return true;
}

bool ObjCanPasteEmbedded() {
  return (IsClipboardFormatAvailable(OwnerLink()) && IsClipboardFormatAvailable(Native())) ||
         IsClipboardFormatAvailable(CF_DIB);
}

// A link needs a document that some server keeps, and none can here.
bool ObjCanPasteLinked() { return false; }

ObjHandle ObjPasteObject(ObjClient client) {
  std::optional<ByteVector> dib = GetClipboardData(CF_DIB);
  const std::optional<ByteVector> link = GetClipboardData(OwnerLink());
  std::optional<ByteVector> native = GetClipboardData(Native());
  if (!link || !native) return dib ? AddStaticPicture(client, std::move(*dib)) : ObjHandle::kNone;

  const std::vector<std::string> parts = SplitOwnerLink(*link);
  if (parts[0].empty()) return ObjHandle::kNone;
  ObjectStream stream{.format = ObjectFormat::kEmbedded,
                      .className = parts[0],
                      .topic = parts[1],
                      .item = parts[2],
                      .native = std::move(*native)};
  if (dib && DecodePackedDib(*dib)) {
    const SIZE size = PixelSize(*dib);
    stream.presentationClass = kDibPresentation;
    stream.width = ToHimetric(size.cx);
    stream.height = ToHimetric(size.cy);
    stream.presentation = std::move(*dib);
  }
  return Add(client, std::move(stream));
}

ObjHandle ObjPasteLinkedObject(ObjClient) { return ObjHandle::kNone; }

ByteVector ObjStaticObjectHeader(ConstBytes bitmapFile) {
  const std::optional<ByteVector> dib = PackBitmapFile(bitmapFile);
  if (!dib) return {};
  const SIZE size = PixelSize(*dib);
  const ObjectStream stream{.format = ObjectFormat::kStatic,
                            .className = std::string(kDibPresentation),
                            .width = ToHimetric(size.cx),
                            .height = ToHimetric(size.cy)};
  ByteVector header = WriteObjectStream(stream);
  header.resize(header.size() - 4);  // The size of the picture, which follows.
  AppendU32(header, static_cast<uint32_t>(bitmapFile.size()));
  return header;
}

bool ObjLinkProperties(ObjClient, HWND) { return false; }

}  // namespace parlotte
