/*
 * Keeps the embedded, linked and static objects of client documents in one table, by handle. An
 * object enters through Add, and its picture is decoded from its stream or made from its data by
 * Present. To be edited, its data goes to a server: one of the program's own, whose window calls
 * back, or another program, by way of a file that a timer polls. What comes back updates the
 * stream, and the client's notifier hears of it. A notifier may delete objects, so a pointer from
 * Find must not be used after a call to Notify without a new lookup.
 */
#include "support/objects/object_manager.h"

#include <unistd.h>

#include <algorithm>
#include <map>
#include <utility>

#include "base/format.h"
#include "base/text.h"
#include "base/words.h"
#include "platform/dialogs/file_dialog.h"
#include "platform/gdi/bitmap.h"
#include "platform/gdi/image.h"
#include "platform/gdi/text.h"
#include "platform/kernel/files.h"
#include "platform/kernel/paths.h"
#include "platform/kernel/programs.h"
#include "platform/user/clipboard.h"
#include "platform/user/input.h"
#include "platform/user/menu.h"
#include "platform/user/message_box.h"
#include "platform/user/queue.h"
#include "platform/user/window.h"
#include "support/objects/choice_dialog.h"
#include "support/objects/file_uris.h"
#include "support/objects/links_dialog.h"
#include "support/objects/object_stream.h"
#include "support/objects/package.h"
#include "support/objects/packed_bitmap.h"
#include "support/objects/presentation.h"
#include "support/objects/query_server.h"
#include "support/objects/server_classes.h"

namespace parlotte {
namespace {

constexpr int kHimetricPerInch = 2540;
constexpr int kPixelsPerInch = 96;

constexpr std::string_view kOwnerLinkFormat = "OwnerLink";
constexpr std::string_view kNativeFormat = "Native";
constexpr std::string_view kStaticDescription = "Picture";
constexpr std::string_view kPasteFromTitle = "Paste From";
constexpr std::string_view kCopyToTitle = "Copy To";
constexpr std::string_view kEditVerb = "&Edit";
constexpr std::string_view kObjectMenuLine = "&Object";
constexpr std::string_view kInsertTitle = "Insert New Object";
constexpr std::string_view kInsertLabel = "Object &Type:";
constexpr std::string_view kNoClasses =
    "No kind of object can be inserted: the [embedding] section of WIN.INI names no program "
    "that edits one.";
constexpr std::string_view kPasteSpecialTitle = "Paste Special";
constexpr std::string_view kPasteSpecialLabel = "&As:";
constexpr std::string_view kObjectChoice = "Object";
constexpr std::string_view kPictureChoice = "Picture";
constexpr std::string_view kLinkChoice = "Link to";
constexpr std::string_view kScratchDirectory = "C:\\WINDOWS\\TEMP";

constexpr uint32_t kPollMilliseconds = 250;
constexpr SIZE kNewBitmapSize{96, 64};

std::vector<FileFilter> BitmapFilters() { return {{"Bitmap Files (*.bmp)", "*.bmp"}}; }

struct Client {
  std::string documentName;
  ObjNotifier notifier;
};

// The file of an object that its server has open, or that a link names.
struct Watch {
  // The path that is polled. For a link it is the same as the topic of the stream, and the two
  // change together.
  std::string file;
  // The file as it was when last looked at; empty if it was not there. A stamp that differs from
  // this one makes Poll take the file.
  std::optional<FileStamp> stamp;
  // Empty while a link is merely followed and no program has it open.
  std::optional<Program> server;
  bool isScratch = false;  // Ours, made to hand the object's data to its server.
};

struct Object {
  ObjClient client{};
  ObjectStream stream;
  std::optional<Image> picture;  // Decoded once, to be drawn often.
  // Values that the client attaches to the object; one that was never set reads as 0.
  std::map<ObjLong, uint32_t> longs;
  std::optional<Watch> watch;
  HWND serverWindow{};  // Of the program's own server, while it has the object open.
};

struct ObjectManagerState {
  std::map<ObjClient, Client> clients;
  // The order of the handles is what ObjEnumObjects walks by, and a map keeps a pointer from Find
  // valid while other objects are added or erased.
  std::map<ObjHandle, Object> objects;
  uint32_t lastClient = 0;
  uint32_t lastObject = 0;
  // Set only while the timer runs: EnsurePolling starts it, and ObjPollFiles stops it when nothing
  // is watched any more.
  std::optional<uint16_t> pollTimer;
  // Told true when a window of the program's own server opens, and false when it closes.
  ObjServerWindowHook serverWindowHook;
};

ObjectManagerState& State() {
  static ObjectManagerState state;
  return state;
}

// The pointer lasts until the object is erased. Null for an unknown handle, which callers take as
// an object that is gone.
Object* Find(ObjHandle object) {
  const auto found = State().objects.find(object);
  return found != State().objects.end() ? &found->second : nullptr;
}

// HIMETRIC counts hundredths of a millimetre, 2540 to the inch. Multiplying first keeps the
// precision: 96 pixels give 2540, and 64 give 162560 / 96 = 1693, the fraction dropped.
int ToHimetric(int pixels) { return pixels * kHimetricPerInch / kPixelsPerInch; }

// Gives no handle when the client is not registered or a bitmap file cannot be packed. A
// presentation that does not decode is no failure: the object is kept, just without a picture to
// draw.
ObjHandle Add(ObjClient client, ObjectStream stream) {
  if (!State().clients.contains(client)) return ObjHandle::kNone;
  // A static object may have been put together from a whole .BMP file.
  if (IsBitmapFile(stream.presentation)) {
    std::optional<ByteVector> packed = PackBitmapFile(stream.presentation);
    if (!packed) return ObjHandle::kNone;
    stream.presentation = std::move(*packed);
  }
  std::optional<Image> picture;
  // Has to come before the stream is moved into the table below.
  if (stream.presentationClass == kDibPresentation) picture = DecodePackedDib(stream.presentation);
  const ObjHandle handle{++State().lastObject};
  State().objects.emplace(handle, Object{client, std::move(stream), std::move(picture), {}});
  return handle;
}

ObjHandle AddStaticPicture(ObjClient client, ByteVector dib) {
  // A static object is nothing but its picture, so one that does not decode is refused here, where
  // Add would keep it.
  if (!DecodePackedDib(dib)) return ObjHandle::kNone;
  const SIZE size = PixelSize(dib);
  return Add(client, {.format = ObjectFormat::kStatic,
                      .className = std::string(kDibPresentation),
                      .presentationClass = std::string(kDibPresentation),
                      .width = ToHimetric(size.cx),
                      .height = ToHimetric(size.cy),
                      .presentation = std::move(dib)});
}

// Registering a name again gives the same format number, so these two can be asked for wherever
// they are needed.
ClipboardFormat OwnerLink() { return RegisterClipboardFormat(kOwnerLinkFormat); }
ClipboardFormat Native() { return RegisterClipboardFormat(kNativeFormat); }

// The class, the document and the part of it, each ended by a zero, and a further zero.
ByteVector OwnerLinkOf(const ObjectStream& stream) {
  // Class "Pic" with document "A" and no item gives P i c 0 A 0 0 0.
  ByteVector link;
  for (const std::string* text : {&stream.className, &stream.topic, &stream.item}) {
    AppendBytes(link, AsBytes(*text));
    link.push_back(0);
  }
  link.push_back(0);
  return link;
}

// Undoes OwnerLinkOf. The result has three strings whatever the data holds, absent ones empty, so
// that callers can index it unchecked. Reading stops at an empty string, at the third one or at
// the end of the data.
std::vector<std::string> SplitOwnerLink(ConstBytes link) {
  std::vector<std::string> parts;
  std::string_view rest = link.Chars();
  while (!rest.empty() && rest.front() != 0 && parts.size() < 3) {
    const size_t end = std::min(rest.find('\0'), rest.size());
    parts.emplace_back(rest.substr(0, end));
    // A last string without its zero ends at the end of the data, and the clamp keeps the removal
    // inside it.
    rest.remove_prefix(std::min(end + 1, rest.size()));
  }
  parts.resize(3);
  return parts;
}

// Changes the stored presentation, its size and the decoded image together, so that what is drawn,
// saved and copied stays the same picture. The size has to be read before the bytes are moved
// away.
void SetPicture(Object& object, ByteVector dib) {
  ObjectStream& stream = object.stream;
  const SIZE size = PixelSize(dib);
  stream.presentationClass = kDibPresentation;
  stream.width = ToHimetric(size.cx);
  stream.height = ToHimetric(size.cy);
  stream.presentation = std::move(dib);
  object.picture = DecodePackedDib(stream.presentation);
}

// The file that a package carries; nothing for any other object.
std::optional<PackagedFile> PackagedFileOf(const Object& object) {
  if (object.stream.format != ObjectFormat::kEmbedded ||
      !EqualsIgnoringCase(object.stream.className, kPackageClass))
    return std::nullopt;
  return ObjUnpackBytes(object.stream.native);
}

// The class whose program opens the object: for a package, the one that serves its file's kind.
std::optional<ServerClass> ServerOf(const Object& object) {
  if (const std::optional<PackagedFile> file = PackagedFileOf(object))
    return ObjFindClassOfFile(file->name);
  return ObjFindClass(object.stream.className);
}

// The image itself for a bitmap class; else the icon over the class's name, or over the name of
// a link's file or a package's.
void Present(Object& object, ConstBytes data) {
  // A package shows its file's name, whatever the file holds, so the data is not looked at and may
  // be empty.
  if (const std::optional<PackagedFile> file = PackagedFileOf(object))
    return SetPicture(object, ObjPackDib(ObjIconPicture(file->name)));
  const std::optional<ServerClass> serverClass = ObjFindClass(object.stream.className);
  if (serverClass && serverClass->isBitmap()) {
    // Data that is not a bitmap file falls through to the icon, so the object still gets a
    // picture.
    if (std::optional<ByteVector> dib = PackBitmapFile(data)) return SetPicture(object, *dib);
  }
  const bool isLink = object.stream.format == ObjectFormat::kLinked;
  const std::string caption = isLink        ? std::string(FileNamePart(object.stream.topic))
                              : serverClass ? serverClass->description
                                            : object.stream.className;
  SetPicture(object, ObjPackDib(ObjIconPicture(caption)));
}

// What the watched file holds becomes the object's data and picture.
void TakeFile(Object& object) {
  const std::optional<ByteVector> data = ReadFile(object.watch->file);
  // A file that cannot be read leaves the object with the data and the picture it had.
  if (!data) return;
  // The package is tested first because it is embedded too: its native data must stay wrapped with
  // the file's name, and only the bytes inside are replaced. A link keeps no copy of the data, so
  // just its picture changes.
  if (std::optional<PackagedFile> file = PackagedFileOf(object)) {
    file->bytes = *data;
    object.stream.native = ObjPackBytes(*file);
  } else if (object.stream.format == ObjectFormat::kEmbedded) {
    object.stream.native = *data;
  }
  Present(object, *data);
}

// Copied first, since a client may unregister while it hears.
void Notify(ObjHandle handle, ObjNotification notification) {
  // Does nothing when the object, its client or the notifier is missing, so callers need not test
  // for that.
  const Object* object = Find(handle);
  if (!object) return;
  const auto client = State().clients.find(object->client);
  if (client == State().clients.end() || !client->second.notifier) return;
  const ObjNotifier notifier = client->second.notifier;
  notifier(handle, notification);
}

// One timer serves the watched files of all objects; a call while it runs changes nothing.
void EnsurePolling() {
  if (State().pollTimer) return;
  State().pollTimer =
      SetTimer(HWND{}, 0, kPollMilliseconds, [](HWND, uint16_t) { ObjPollFiles(); });
}

// Deletes only a scratch file, never the file of a link. The deletion comes first because the path
// is part of the watch.
void StopWatching(Object& object) {
  if (object.watch && object.watch->isScratch) DeleteFile(object.watch->file);
  object.watch.reset();
}

// A file that was renamed keeps its number on the disk, and most often its directory.
bool FollowRename(Object& object) {
  const std::string directory(DirectoryPart(object.watch->file));
  // Without a stamp from an earlier look there is no file number to search for.
  if (!object.watch->stamp || directory.empty()) return false;
  for (const DirectoryEntry& entry : ListDirectory(directory)) {
    const std::string path = JoinPath(directory, entry.name);
    const std::optional<FileStamp> stamp = GetFileStamp(path);
    if (!stamp || stamp->fileNumber != object.watch->stamp->fileNumber) continue;
    // The topic changes as well, so that a saved link names the new file. The old stamp stays,
    // which lets Poll see whether the contents changed along with the name.
    object.watch->file = path;
    object.stream.topic = path;
    return true;
  }
  return false;
}

// Looks at one object's file in three steps: follow a rename, take a change, notice that the
// server has ended. The object is looked up again after each notification, since the client may
// have deleted it. The file is read before the end is dealt with, because that deletes a scratch
// file.
void Poll(ObjHandle handle) {
  Object* object = Find(handle);
  if (!object || !object->watch) return;
  std::optional<FileStamp> stamp = GetFileStamp(object->watch->file);
  // Only the file of a link is searched for under another name; a missing scratch file is left
  // alone.
  if (!stamp && !object->watch->isScratch && FollowRename(*object)) {
    stamp = GetFileStamp(object->watch->file);
    Notify(handle, ObjNotification::kRenamed);
  }
  object = Find(handle);
  if (!object || !object->watch) return;
  // A file that is gone has no stamp and changes nothing, so the object keeps its last data.
  if (stamp && stamp != object->watch->stamp) {
    // Stored before the client hears, so that a poll from inside its notifier does not take the
    // same change twice.
    object->watch->stamp = stamp;
    TakeFile(*object);
    Notify(handle, ObjNotification::kChanged);
  }
  object = Find(handle);
  if (!object || !object->watch || !object->watch->server || !object->watch->server->HasEnded())
    return;
  // Cleared before the notification, so that ObjIsActive already says no when the client asks. A
  // link goes on being watched; only a scratch file's watch ends with its server.
  object->watch->server.reset();
  if (object->watch->isScratch) StopWatching(*object);
  Notify(handle, ObjNotification::kClosed);
}

// The process number keeps running programs apart and the handle keeps objects apart. Process 1200
// with object 3 of a class with format "bmp" gets "~OBJ1200_3.bmp"; a class without a format gets
// "dat".
std::string ScratchFile(ObjHandle handle, const ServerClass& serverClass) {
  CreateDirectory(kScratchDirectory);
  const std::string extension = serverClass.format.empty() ? "dat" : serverClass.format;
  return JoinPath(kScratchDirectory, Format("~OBJ%d_%u.%s", static_cast<int>(getpid()),
                                            static_cast<unsigned>(handle), extension));
}

void TakeNativeData(ObjHandle handle, ByteVector native) {
  Object* object = Find(handle);
  // The server's window may still report a change after the object was deleted.
  if (!object) return;
  object->stream.native = std::move(native);
  Notify(handle, ObjNotification::kChanged);
}

void ServerClosed(ObjHandle handle, HWND server) {
  // Comes before the lookup, so the hook hears that the window has closed even when the object is
  // already gone.
  if (State().serverWindowHook) State().serverWindowHook(server, false);
  Object* object = Find(handle);
  if (!object) return;
  // Cleared before the notification, so that the client finds the object inactive.
  object->serverWindow = {};
  Notify(handle, ObjNotification::kClosed);
}

// The program's own servers run in a window of the program, which tells what it does at once.
ObjError OpenInOwnServer(ObjHandle handle, const ServerClass& serverClass) {
  // Not tested for null: OpenInServer has just found the object under this handle.
  Object* object = Find(handle);
  // An object that is open already has its window brought forward; a second window would edit the
  // same data.
  if (IsWindow(object->serverWindow)) {
    QsActivate(object->serverWindow);
    return ObjError::kNone;
  }
  // The callbacks hold the handle and not the pointer, because the window can outlast the object.
  const HWND window = QsOpenDocument(
      serverClass.name, object->stream.native, GetActiveWindow(),
      {.changed = [handle](ByteVector native) { TakeNativeData(handle, std::move(native)); },
       .closed = [handle](HWND server) { ServerClosed(handle, server); }});
  // The pointer from before the call may be stale if the object was deleted while the window
  // opened.
  object = Find(handle);
  if (!window) return ObjError::kNoServer;
  if (State().serverWindowHook) State().serverWindowHook(window, true);
  if (object) object->serverWindow = window;
  return ObjError::kNone;
}

// Starts the class's program on the object's file: a scratch copy of an embedded object's data,
// or the file of a link.
ObjError OpenInServer(ObjHandle handle) {
  Object* object = Find(handle);
  if (!object) return ObjError::kNoObject;
  if (object->stream.format == ObjectFormat::kStatic) return ObjError::kStatic;
  const std::optional<ServerClass> serverClass = ServerOf(*object);
  if (!serverClass) return ObjError::kNoServer;
  if (serverClass->isOwn()) return OpenInOwnServer(handle, *serverClass);
  // A program that is still running on the object counts as success and is not started a second
  // time.
  if (object->watch && object->watch->server && !object->watch->server->HasEnded())
    return ObjError::kNone;
  // For a package the server gets the bare file, without the wrapping. The stamp is taken after
  // the write, so that our own copy does not pass for a change by the server.
  if (object->stream.format == ObjectFormat::kEmbedded) {
    const std::string file = ScratchFile(handle, *serverClass);
    const std::optional<PackagedFile> packaged = PackagedFileOf(*object);
    if (!ReplaceFile(file, packaged ? packaged->bytes : object->stream.native))
      return ObjError::kNoServer;
    object->watch.emplace(Watch{.file = file, .stamp = GetFileStamp(file), .isScratch = true});
  }
  // The watch is set by now in both cases: just above for an embedded object, and by WatchLink,
  // when it was created, for a link.
  std::vector<std::string> words = SplitCommandLine(serverClass->program);
  words.push_back(FullPath(object->watch->file).value_or(object->watch->file));
  std::optional<Program> server = Program::Start(std::move(words));
  if (server) object->watch->server.emplace(std::move(*server));
  if (!object->watch->server) {
    // With no server to read it the scratch file is deleted again, while a link goes on being
    // followed.
    if (object->watch->isScratch) StopWatching(*object);
    return ObjError::kNoServer;
  }
  EnsurePolling();
  return ObjError::kNone;
}

// A link's file is followed from the start; its picture is what the file holds now.
void WatchLink(Object& object) {
  // Reads the topic, so a caller that changes the source has to set that first, and to stop any
  // earlier watch.
  object.watch.emplace(
      Watch{.file = object.stream.topic, .stamp = GetFileStamp(object.stream.topic)});
  // A file that is missing now leaves the picture that came with the stream. The empty stamp then
  // makes Poll take the file as soon as it appears.
  if (object.watch->stamp) TakeFile(object);
  EnsurePolling();
}

// A blank bitmap file for a bitmap class, which its program can open; else nothing.
ByteVector NewNativeData(const ServerClass& serverClass) {
  if (!serverClass.isBitmap()) return {};
  const Image blank{
      kNewBitmapSize,
      std::vector<Pixel>(static_cast<size_t>(kNewBitmapSize.cx) * kNewBitmapSize.cy, kWhitePixel)};
  return BitmapFileOf(ObjPackDib(blank));
}

std::vector<std::string> ClipboardFiles() {
  const std::optional<std::string> text = GetClipboardText();
  return text ? ObjFilesOfUriList(*text) : std::vector<std::string>{};
}

std::optional<std::string> ClipboardFile() {
  std::vector<std::string> files = ClipboardFiles();
  // A link follows one file, so a list of several gives nothing, as does a file that no longer
  // exists.
  if (files.size() != 1 || !FileExists(files.front())) return std::nullopt;
  return files.front();
}

// A link to a file that no class edits is a package.
std::string LinkClassOf(std::string_view file) {
  const std::optional<ServerClass> serverClass = ObjFindClassOfFile(file);
  return serverClass ? serverClass->name : std::string(kPackageClass);
}

ObjHandle CreateLink(ObjClient client, const std::string& file) {
  const ObjHandle handle =
      Add(client, {.format = ObjectFormat::kLinked, .className = LinkClassOf(file), .topic = file});
  // Finds nothing when Add refused the client; the empty handle is then returned as it is.
  if (Object* object = Find(handle)) WatchLink(*object);
  return handle;
}

}  // namespace

ObjClient ObjRegisterClient(std::string_view documentName, ObjNotifier notifier) {
  const ObjClient client{++State().lastClient};
  State().clients.emplace(client, Client{std::string(documentName), std::move(notifier)});
  return client;
}

void ObjSetServerWindowHook(ObjServerWindowHook hook) {
  State().serverWindowHook = std::move(hook);
}

void ObjUnregisterClient(ObjClient client) {
  // The watches are stopped before the objects are erased, since erasing alone would leave the
  // scratch files on the disk.
  for (auto& [handle, object] : State().objects) {
    if (object.client == client) StopWatching(object);
  }
  std::erase_if(State().objects,
                [client](const auto& entry) { return entry.second.client == client; });
  State().clients.erase(client);
}

void ObjRenameClient(ObjClient client, std::string_view documentName) {
  const auto found = State().clients.find(client);
  if (found != State().clients.end()) found->second.documentName = documentName;
}

// Restores an object from its saved bytes. The picture of a link is taken from its file again at
// once, so it can differ from the saved one.
ObjHandle ObjCreateObject(ObjClient client, ConstBytes bytes) {
  std::optional<ObjectStream> stream = ReadObjectStream(bytes);
  if (!stream) return ObjHandle::kNone;
  const ObjHandle handle = Add(client, std::move(*stream));
  Object* object = Find(handle);
  if (object && object->stream.format == ObjectFormat::kLinked) WatchLink(*object);
  return handle;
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
  // The user is asked only when the caller names no file.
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

ObjHandle ObjPackageFile(ObjClient client, std::string_view fileName) {
  std::optional<ByteVector> bytes = ReadFile(fileName);
  if (!bytes) return ObjHandle::kNone;
  // The package keeps the name without its directory, and the name's kind later decides which
  // server opens it.
  const PackagedFile file{.name = std::string(FileNamePart(fileName)), .bytes = std::move(*bytes)};
  const ObjHandle handle = Add(client, {.format = ObjectFormat::kEmbedded,
                                        .className = std::string(kPackageClass),
                                        .native = ObjPackBytes(file)});
  if (Object* object = Find(handle)) Present(*object, {});
  return handle;
}

// Asks the user for the class when none is named, then adds a new object and opens it in its
// server. The caller gets an object that was opened, or none.
ObjHandle ObjInsertObject(ObjClient client, std::string_view className, HWND owner) {
  std::optional<ServerClass> serverClass = ObjFindClass(className);
  if (className.empty()) {
    const std::vector<ServerClass> classes = ObjRegisteredClasses();
    std::vector<std::string> lines;
    // The lines keep the order of the classes, so the chosen index fits both.
    for (const ServerClass& each : classes) lines.push_back(each.description);
    if (lines.empty()) {
      MessageBox(owner, kNoClasses, kInsertTitle, MB_OK | MB_ICONINFORMATION);
      return ObjHandle::kNone;
    }
    const std::optional<size_t> chosen =
        ObjChooseLine(owner, {.caption = kInsertTitle, .label = kInsertLabel, .lines = lines});
    if (chosen) serverClass = classes[*chosen];
  }
  if (!serverClass) return ObjHandle::kNone;
  const ObjHandle handle = Add(client, {.format = ObjectFormat::kEmbedded,
                                        .className = serverClass->name,
                                        .native = NewNativeData(*serverClass)});
  Object* object = Find(handle);
  if (!object) return ObjHandle::kNone;
  Present(*object, object->stream.native);
  if (OpenInServer(handle) == ObjError::kNone) return handle;
  // The server could not be opened, so the new object is taken out again.
  ObjDeleteObject(handle);
  return ObjHandle::kNone;
}

std::optional<std::string> ObjClassNameOfServerDescription(std::string_view description) {
  const std::optional<ServerClass> serverClass = ObjFindClassByDescription(description);
  return serverClass ? std::optional(serverClass->name) : std::nullopt;
}

ObjHandle ObjCreateEmbeddedObject(ObjClient client, std::string_view className, ConstBytes native) {
  // Unlike ObjCreateObject, which keeps whatever class the stream names, this refuses a class that
  // is not registered.
  if (!ObjFindClass(className)) return ObjHandle::kNone;
  const ObjHandle handle = Add(client, {.format = ObjectFormat::kEmbedded,
                                        .className = std::string(className),
                                        .native = native.ToVector()});
  if (Object* object = Find(handle)) Present(*object, object->stream.native);
  return handle;
}

void ObjDeleteObject(ObjHandle object) {
  Object* found = Find(object);
  if (!found) return;
  StopWatching(*found);
  // The window is destroyed after the object is erased, so a callback from the closing finds no
  // object and does not notify the client.
  const HWND server = found->serverWindow;
  State().objects.erase(object);
  if (IsWindow(server)) DestroyWindow(server);
}

bool ObjIsObject(ObjHandle object) { return Find(object) != nullptr; }

ObjHandle ObjEnumObjects(ObjClient client, ObjHandle previous) {
  auto& objects = State().objects;
  // The search starts past `previous` even if that object no longer exists, so a caller may delete
  // objects while it enumerates them.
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

// Answers only while one of the program's own servers has the object open, and only for the format
// named after its class. The data is that window's handle in two bytes.
std::optional<ByteVector> ObjGetData(ObjHandle object, ClipboardFormat format) {
  const Object* found = Find(object);
  if (!found || !IsWindow(found->serverWindow) ||
      format != RegisterClipboardFormat(found->stream.className))
    return std::nullopt;
  ByteVector data;
  AppendU16(data, Raw(found->serverWindow));
  return data;
}

ByteVector ObjGetObjectBytes(ObjHandle object) {
  const Object* found = Find(object);
  return found ? WriteObjectStream(found->stream) : ByteVector{};
}

SIZE ObjQueryBounds(ObjHandle object) {
  const Object* found = Find(object);
  if (!found || found->stream.presentationClass.empty()) return {};
  // The stored width or height may be negative; callers get plain sizes. An object without a
  // presentation has size zero.
  return {std::abs(found->stream.width), std::abs(found->stream.height)};
}

HPALETTE ObjGetPaletteCopy(ObjHandle object) {
  const Object* found = Find(object);
  if (!found || !found->picture) return {};
  return CreateDibPalette(found->stream.presentation);
}

std::string ObjGetClassName(ObjHandle object) {
  const Object* found = Find(object);
  return found ? found->stream.className : std::string();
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

std::optional<ObjLink> ObjGetLink(ObjHandle object) {
  const Object* found = Find(object);
  if (!found || found->stream.format != ObjectFormat::kLinked) return std::nullopt;
  return ObjLink{.file = found->stream.topic, .className = found->stream.className};
}

bool ObjChangeLinkSource(ObjHandle object, std::string_view file) {
  Object* found = Find(object);
  // A file that does not exist is refused before anything is touched, so the link keeps its old
  // source.
  if (!found || found->stream.format != ObjectFormat::kLinked || !FileExists(file)) return false;
  StopWatching(*found);
  found->stream.topic = file;
  // Another kind of file may belong to another server. Class and topic must be set before
  // WatchLink, which reads the file and draws the caption from them.
  found->stream.className = LinkClassOf(file);
  WatchLink(*found);
  Notify(object, ObjNotification::kChanged);
  return true;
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

// Active means open in a server, either a window of the program or another program that still
// runs. A link that is merely followed is not.
bool ObjIsActive(ObjHandle object) {
  Object* found = Find(object);
  if (found && IsWindow(found->serverWindow)) return true;
  return found && found->watch && found->watch->server && !found->watch->server->HasEnded();
}

void ObjPollFiles() {
  // The handles are copied first, since a notifier that runs inside Poll may add or delete objects
  // and so upset a walk over the map.
  std::vector<ObjHandle> watched;
  for (const auto& [handle, object] : State().objects) {
    if (object.watch) watched.push_back(handle);
  }
  for (const ObjHandle handle : watched) Poll(handle);
  // Counted after the polls, which may have ended watches or begun new ones.
  const bool isAnyWatched = std::ranges::any_of(
      State().objects, [](const auto& entry) { return entry.second.watch.has_value(); });
  // The exchange empties the stored timer as it is killed, so that EnsurePolling starts a new one
  // next time.
  if (!isAnyWatched && State().pollTimer) KillTimer(HWND{}, *std::exchange(State().pollTimer, {}));
}

bool ObjDraw(ObjHandle object, HDC dc, const RECT& destination) {
  const Object* found = Find(object);
  if (!found || !found->picture) return false;
  DrawImage(dc, destination, *found->picture);
  return true;
}

std::vector<std::string> ObjEnumServers() {
  std::vector<std::string> descriptions;
  for (const ServerClass& each : ObjRegisteredClasses()) descriptions.push_back(each.description);
  return descriptions;
}

std::vector<std::string> ObjEnumVerbs(ObjHandle object) {
  const Object* found = Find(object);
  // An object that no registered class can open has no verbs, which ObjSetMenuState shows as a
  // grayed line.
  if (!found || !ServerOf(*found)) return {};
  return {std::string(kEditVerb)};
}

void ObjSetMenuState(HMENU menu, uint16_t position, ObjHandle object, uint16_t first,
                     uint16_t count) {
  const Object* found = Find(object);
  const std::vector<std::string> verbs = ObjEnumVerbs(object);
  constexpr uint16_t kByPosition = MF_BYPOSITION | MF_STRING;
  // The grayed line keeps its position and command, so a later call can replace it with a live
  // one.
  if (!found || verbs.empty() || count == 0) {
    ModifyMenu(menu, position, kByPosition | MF_GRAYED, first, std::string(kObjectMenuLine));
    return;
  }
  // A host program serves one verb, so the line is that verb itself.
  const std::string text = StripPrefixes(verbs.front()) + " " + found->stream.className + " " +
                           std::string(kObjectMenuLine);
  // For class "Paint" the line reads "Edit Paint &Object": the verb loses its own mark, so that
  // the line has one access key.
  ModifyMenu(menu, position, kByPosition | MF_ENABLED, first, text);
}

ObjError ObjDoVerb(ObjHandle object, int verb) {
  // With one verb, 1 is already past the end; a negative verb turns into a huge size and is
  // refused as well. Verb 0 and unknown objects go on to OpenInServer, whose errors tell the cases
  // apart.
  if (verb != 0 && ObjIsObject(object) && ObjEnumVerbs(object).size() <= static_cast<size_t>(verb))
    return ObjError::kNoServer;
  return OpenInServer(object);
}

ObjError ObjUpdateObject(ObjHandle object) {
  Object* found = Find(object);
  if (!found) return ObjError::kNoObject;
  if (IsWindow(found->serverWindow)) return ObjError::kNone;  // It tells of each change at once.
  // An embedded object that is not open has no file to take anything from.
  if (!found->watch) return ObjError::kNoServer;
  // A link takes what its file holds now, changed or not.
  if (found->stream.format == ObjectFormat::kLinked) found->watch->stamp.reset();
  Poll(object);
  return ObjError::kNone;
}

bool ObjCopy(ObjHandle object) {
  const Object* found = Find(object);
  if (!found) return false;
  const ObjectStream& stream = found->stream;
  // Comes after the lookup, so a handle that is gone does not cost the user what the clipboard
  // holds.
  EmptyClipboard();
  // A link offers its OwnerLink without Native data, so ObjPasteObject makes a static picture of
  // it and not an embedded object.
  if (stream.format != ObjectFormat::kStatic) SetClipboardData(OwnerLink(), OwnerLinkOf(stream));
  if (stream.format == ObjectFormat::kEmbedded) SetClipboardData(Native(), stream.native);
  // A decoded picture also means that the presentation is a DIB, which is what this format
  // promises.
  if (found->picture) SetClipboardData(CF_DIB, stream.presentation);
  return true;
}

bool ObjCanPasteEmbedded() {
  return (IsClipboardFormatAvailable(OwnerLink()) && IsClipboardFormatAvailable(Native())) ||
         IsClipboardFormatAvailable(CF_DIB);
}

bool ObjCanPasteLinked() { return ClipboardFile().has_value(); }

ObjHandle ObjPasteObject(ObjClient client) {
  std::optional<ByteVector> dib = GetClipboardData(CF_DIB);
  const std::optional<ByteVector> link = GetClipboardData(OwnerLink());
  std::optional<ByteVector> native = GetClipboardData(Native());
  // An embedded object needs both its names and its data; with either missing, the picture alone
  // can still be pasted.
  if (!link || !native) return dib ? AddStaticPicture(client, std::move(*dib)) : ObjHandle::kNone;

  const std::vector<std::string> parts = SplitOwnerLink(*link);
  if (parts[0].empty()) return ObjHandle::kNone;
  ObjectStream stream{.format = ObjectFormat::kEmbedded,
                      .className = parts[0],
                      .topic = parts[1],
                      .item = parts[2],
                      .native = std::move(*native)};
  // A picture that does not decode is left out, and the object is pasted without one.
  if (dib && DecodePackedDib(*dib)) {
    const SIZE size = PixelSize(*dib);
    stream.presentationClass = kDibPresentation;
    stream.width = ToHimetric(size.cx);
    stream.height = ToHimetric(size.cy);
    stream.presentation = std::move(*dib);
  }
  return Add(client, std::move(stream));
}

ObjHandle ObjPasteLinkedObject(ObjClient client) {
  const std::optional<std::string> file = ClipboardFile();
  return file ? CreateLink(client, *file) : ObjHandle::kNone;
}

bool ObjCanPasteSpecial() { return ObjCanPasteEmbedded() || ObjCanPasteLinked(); }

ObjHandle ObjPasteSpecial(ObjClient client, HWND owner) {
  std::vector<std::string> lines;
  // Runs in step with `lines`, because the link stands at index 0 or 1 depending on what else can
  // be pasted.
  std::vector<bool> isLink;
  if (ObjCanPasteEmbedded()) {
    lines.emplace_back(IsClipboardFormatAvailable(Native()) ? kObjectChoice : kPictureChoice);
    isLink.push_back(false);
  }
  if (const std::optional<std::string> file = ClipboardFile()) {
    lines.push_back(Format("%s %s", kLinkChoice, FileNamePart(*file)));
    isLink.push_back(true);
  }
  if (lines.empty()) return ObjHandle::kNone;
  const std::optional<size_t> chosen = ObjChooseLine(
      owner, {.caption = kPasteSpecialTitle, .label = kPasteSpecialLabel, .lines = lines});
  if (!chosen) return ObjHandle::kNone;
  // Both read the clipboard again, so what counts is what it holds after the dialog has closed.
  return isLink[*chosen] ? ObjPasteLinkedObject(client) : ObjPasteObject(client);
}

// Gives the start of a static object's stream, for a caller that writes the bytes of the bitmap
// file right after it. The stream is written with no picture, so it ends in a four-byte size,
// which is replaced by the size of the whole file. Add packs such a file when the object is read
// back. Empty when the data is no bitmap file.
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

bool ObjLinkProperties(ObjClient client, HWND owner) {
  std::vector<ObjHandle> links;
  for (const auto& [handle, object] : State().objects) {
    // The client stores the window that shows an object as one of its longs. Links shown in
    // `owner` itself or in a child of it are listed, so other windows of the same client keep
    // theirs to themselves.
    const HWND window{static_cast<uint16_t>(ObjGetLong(handle, ObjLong::kWindow))};
    const bool isOwned = window == owner || IsChild(owner, window);
    if (object.client == client && object.stream.format == ObjectFormat::kLinked && isOwned)
      links.push_back(handle);
  }
  // No dialog is shown for an empty list; the caller learns from the result that there was nothing
  // to show.
  if (links.empty()) return false;
  ObjShowLinks(owner, links);
  return true;
}

}  // namespace parlotte
