// Saving outlines. A save works on a copy, so that one that fails leaves the outline as it was, and
// builds the whole file before it replaces the old one.

#include "appfile/app_file.h"
#include "appfile/file_header.h"
#include "appfile/run_only.h"
#include "appfile/text_outline.h"
#include "base/scope.h"
#include "outline/attributes.h"
#include "outline/predicates.h"
#include "outline/resource_ids.h"
#include "outline/storage/segment_coding.h"
#include "outline/storage/state.h"
#include "platform/kernel/profile.h"
#include "resources/string_id.h"
#include "services/message_box.h"
#include "services/non_local_exit.h"

namespace parlotte {

using namespace store;

namespace {

StorageMethod PreferredMethod() {
  const int setting = GetProfileInt("Tessaline", "CompressSegments", 1);
  if (setting == 0) return StorageMethod::kPlain;
  return setting == 1 ? StorageMethod::kZeroRun : StorageMethod::kImploded;
}

std::vector<HITEM> FindStartupWindows() {
  std::vector<HITEM> windows;
  for (const HITEM item : ItemChildren(OutApplicationItem())) {
    if (TypeIsAutoCreatable(ItemGetType(item)) &&
        AttrGetList(item, ItemType::kAutomaticallyCreated)) {
      windows.push_back(item);
    }
  }
  return windows;
}

// Appends the current outline, with its header and any list of start-up windows, to a prefix.
ByteVector BuildFile(ByteVector file, AppFileHeader header, StorageMethod method) {
  Outline& outline = *state.current;
  BlobCompactStore();
  OutSetEditedItem({});
  OutSetFlag(OutlineFlag::kModified, false);

  header.version = kAppFileVersion;
  header.blockSize = outline.blockImage().size();
  header.AppendTo(file);
  const size_t blockPosition = file.size();
  file.resize(blockPosition + header.blockSize);
  const bool hasList = header.flags.Has(AppFileHeader::Flag::kHasStartupList);
  outline.block().loadFlags().Set(LoadFlag::kHasStartupList, hasList);
  if (hasList) {
    for (const HITEM window : FindStartupWindows()) AppendU32(file, window.value);
    AppendU32(file, 0);
  }

  for (const SegmentId id : outline.SegmentIds()) {
    Segment& segment = *outline.Find(id);
    if (segment.holdsItems) ItemSegment(segment.image).Compact();
    const StoredImage stored = EncodeSegment(segment.image, method);
    const SegmentDescriptor descriptor = outline.block().descriptor(id);
    descriptor.filePosition().Set(file.size());
    descriptor.size().Set(segment.image.size());
    descriptor.SetMethod(stored.method);
    AppendBytes(file, stored.bytes);
  }
  Bytes(file).Put(blockPosition, outline.blockImage());
  return file;
}

ByteVector BuildRunOnlyFile(bool editable) {
  using Flag = AppFileHeader::Flag;
  const FileOrigin& origin = state.current->origin();
  if (!origin.isRunOnly) StripToRunOnly(editable);
  OutSetFlag(OutlineFlag::kSavedRunOnly, true);
  AppFileHeader header{.flags = Flag::kHasStartupList, .isRunOnly = true};
  header.flags.Set(Flag::kCompiled, OutHasFlag(OutlineFlag::kCompiled));
  header.flags.Set(Flag::kNotEditable, !editable);
  const bool compresses = PreferredMethod() != StorageMethod::kPlain;
  return BuildFile(origin.prefix, header,
                   compresses ? StorageMethod::kImploded : StorageMethod::kPlain);
}

ByteVector BuildDesignTimeFile() {
  if (!OutHasFlag(OutlineFlag::kCompiled)) BlobDropFileData();
  return BuildFile({}, {}, PreferredMethod());
}

// Runs a step that reads the whole of the current outline. False if that proved damaged, which the
// user has then been told.
template <typename Step>
bool WhileSound(Step step) {
  Outline& outline = *state.current;
  if (outline.isDamaged()) return ErrorBox(StringId::kCannotReadFile);
  const std::optional<int> exit = ExcCatch(step);
  if (exit && *exit != Raw(StringId::kCannotReadFile)) ExcThrow(*exit);
  return !exit;
}

template <typename Build>
bool SaveCopy(std::string_view path, Build build) {
  ByteVector file;
  const bool isBuilt = WhileSound([&] {
    const OutlineSlot copy = AdoptWorkingCopy(state.current->Duplicate());
    const ScopeExit discard([copy] { DiscardOutline(copy); });
    const OutlineScope scope(copy);
    file = build();
  });
  return isBuilt && (ReplaceFile(path, file) || ErrorBox(StringId::kCannotWriteFile));
}

}  // namespace

std::vector<HITEM> AppFileStartupWindows() {
  if (!state.current) return {};
  const std::optional<std::vector<HITEM>>& stored = state.current->origin().startupWindows;
  if (!stored) return FindStartupWindows();
  std::vector<HITEM> windows = *stored;
  std::erase_if(windows, [](HITEM item) { return !TypeIsAutoCreatable(ItemGetType(item)); });
  return windows;
}

bool AppFileWrite(std::string_view path, bool editable) {
  if (!state.current) return false;
  if (editable && !WhileSound([] { OutAssignResourceIds(OutApplicationItem()); })) return false;
  if (!SaveCopy(path, [&] { return BuildRunOnlyFile(editable); })) return false;
  state.current->origin().startupWindows = FindStartupWindows();
  return true;
}

bool AppFileSave(std::string_view path) {
  if (!state.current) return false;
  return SaveCopy(path, BuildDesignTimeFile);
}

bool OutSaveToFile(OutlineSlot slot, std::string_view path, OutlineFileForm form) {
  const std::optional<FileStatus> target = GetFileStatus(path);
  if (!OutIsLoaded(slot) || (target && target->isReadOnly)) return false;
  const OutlineScope scope(slot);
  if (form == OutlineFileForm::kBinary) return AppFileSave(path);
  const TextOutlineForm lines =
      form == OutlineFileForm::kText ? TextOutlineForm::kHead : TextOutlineForm::kIndented;
  return SaveCopy(path, [&] { return AsBytes(OutTextWrite(lines)).ToVector(); });
}

}  // namespace parlotte
