// Opening and probing binary application files.

#include <algorithm>

#include "appfile/app_file.h"
#include "appfile/file_header.h"
#include "appfile/text_outline.h"
#include "outline/line_counts.h"
#include "outline/navigation.h"
#include "outline/segments.h"
#include "outline/storage/state.h"
#include "outline/strings.h"
#include "platform/kernel/files.h"
#include "resources/item_type_table.h"
#include "resources/string_id.h"
#include "services/message_box.h"
#include "services/non_local_exit.h"

namespace parlotte {

using namespace store;

namespace {

// An executable carries its application at one of these places.
constexpr size_t kFirstPrefixSize = 5120;
constexpr size_t kPrefixStep = 512;
constexpr size_t kPrefixPlaces = 10;

constexpr size_t kProbeSize = 12000;
constexpr uint16_t kOldestVersion = 300;
constexpr uint16_t kNewestVersion = 999;

constexpr size_t kStartupListPiece = 1024 * sizeof(HITEM);

// Fewer bytes where the file ends.
ByteVector ReadAt(File& file, size_t position, size_t size) {
  const int64_t left = file.Size() - static_cast<int64_t>(position);
  ByteVector bytes(std::clamp<int64_t>(left, 0, static_cast<int64_t>(size)));
  bytes.resize(file.Seek(static_cast<int64_t>(position)) ? file.Read(bytes).value_or(0) : 0);
  return bytes;
}

ByteVector ReadExactly(File& file, size_t position, size_t size) {
  ByteVector bytes = ReadAt(file, position, size);
  if (bytes.size() != size) ThrowDamagedData();
  return bytes;
}

std::optional<AppFileHeader> HeaderAt(File& file, size_t position) {
  return AppFileHeader::Parse(ReadExactly(file, position, AppFileHeader::kSize));
}

bool IsExecutable(File& file) { return ConstBytes(ReadAt(file, 0, 2)).Chars() == "MZ"; }

size_t FindHeaderInExecutable(File& file) {
  for (size_t place = 0; place < kPrefixPlaces; ++place) {
    const size_t position = kFirstPrefixSize + place * kPrefixStep;
    if (HeaderAt(file, position)) return position;
  }
  ThrowDamagedData();
}

// Read in pieces, since nothing but its zero says where the list ends.
std::vector<HITEM> ReadStartupList(File& file, size_t position) {
  std::vector<HITEM> windows;
  for (;; position += kStartupListPiece) {
    const ByteVector piece = ReadAt(file, position, kStartupListPiece);
    for (size_t at = 0; at + sizeof(HITEM) <= piece.size(); at += sizeof(HITEM)) {
      const HITEM window{ConstBytes(piece).U32(at)};
      if (window.value == 0) return windows;
      windows.push_back(window);
    }
    if (piece.size() < kStartupListPiece) ThrowDamagedData();
  }
}

std::unique_ptr<Outline> ReadOutline(File file, size_t position, const AppFileHeader& header) {
  FileOrigin origin{.isRunOnly = header.isRunOnly,
                    .isExecutable = position != 0 && IsExecutable(file),
                    .prefix = ReadExactly(file, 0, position)};
  position += AppFileHeader::kSize;
  ByteVector block = ReadExactly(file, position, header.blockSize);
  if (header.flags.Has(AppFileHeader::Flag::kHasStartupList)) {
    origin.startupWindows = ReadStartupList(file, position + header.blockSize);
  }
  auto outline = std::make_unique<Outline>(std::move(block), std::move(file));
  outline->origin() = std::move(origin);
  return outline;
}

// The root's segment is read at once: without a root nothing else can be checked.
void CheckRoot() {
  const RecordRef root = FindItem(OutRoot());
  if (!root || !root.record().Has(RecordFlag::kRoot)) state.current->FailDamaged();
}

void SettleFlags(const AppFileHeader& header) {
  const Field<LoadFlag> loadFlags = state.current->block().loadFlags();
  if (loadFlags.Has(LoadFlag::kRecountLines)) {
    loadFlags.Set(LoadFlag::kRecountLines, false);
    ItemRecountChildLines(ItemFirstChild(OutRoot()), Recount::kShowOneLevel);
  }
  bool hasSymbols = false;
  for (size_t bucket = 0; bucket < kSymbolSegmentCount; ++bucket) {
    hasSymbols |= OutSymbolSegment(bucket) != SegmentId::kNone;
  }
  OutSetFlag(OutlineFlag::kModified, false);
  OutSetFlag(OutlineFlag::kDeclarationsCompiled, hasSymbols);
  AppSetCompiled(hasSymbols && header.flags.Has(AppFileHeader::Flag::kCompiled));
}

// Gives kNone after a message.
OutlineSlot Load(File file, size_t position, const AppFileHeader& header) {
  const OutlineSlot slot = AdoptOutline(ReadOutline(std::move(file), position, header));
  if (slot == OutlineSlot::kNone) ThrowDamagedData();
  const OutlineScope scope(slot);
  if (ExcCatch([&] {
        CheckRoot();
        StrCheckStoredHeaps();
        SettleFlags(header);
      })) {
    DiscardOutline(slot);
    return OutlineSlot::kNone;
  }
  return slot;
}

OutlineSlot Refuse(HWND owner, StringId reason) {
  MessageBoxId(owner, reason, MB_ICONEXCLAMATION);
  return OutlineSlot::kNone;
}

// Reports a file that cannot be opened, or that ends or contradicts itself before its segments.
template <typename Read>
OutlineSlot WithFile(std::string_view path, HWND owner, Read read) {
  try {
    if (std::optional<File> file = File::Open(path)) return read(*file);
  } catch (const DamagedData&) {
  }
  ErrorBox(owner, StringId::kCannotReadFile);
  return OutlineSlot::kNone;
}

std::optional<AppFileInfo> DescribeBinary(ConstBytes bytes, size_t position) {
  const std::optional<AppFileHeader> header = AppFileHeader::Parse(bytes.From(position));
  if (!header || header->version < kOldestVersion || header->version > kNewestVersion) {
    return std::nullopt;
  }
  return AppFileInfo{.isApplication = true,
                     .isBinary = true,
                     .isRunOnly = header->isRunOnly,
                     .isEmbedded = position != 0,
                     .isCurrentVersion = header->version == kAppFileVersion,
                     .version = header->version};
}

bool IsTextOutline(std::string_view start) {
  return start.starts_with(".head 0 ") ||
         start.starts_with(ItemTypeKeyword(ItemType::kApplication));
}

AppFileInfo DescribeText(std::string_view start) {
  const std::optional<std::string_view> line = OutTextFindVersionLine(start);
  if (!line) return {};
  const int version = OutTextGetVersion(*line).value_or(0);
  return {.isApplication = true,
          .isCurrentVersion = version == kTextOutlineVersion,
          .version = static_cast<uint16_t>(version)};
}

}  // namespace

OutlineSlot AppFileRead(std::string_view path, const AppReadOptions& options) {
  RemoveStaleReplacements(path);
  const OutlineSlot slot = WithFile(path, options.owner, [&](File& file) {
    const bool isCarried = options.baseOffset == 0 && IsExecutable(file);
    const size_t position = isCarried ? FindHeaderInExecutable(file) : options.baseOffset;
    const std::optional<AppFileHeader> header = HeaderAt(file, position);
    if (header && header->version != kAppFileVersion) {
      return Refuse(options.owner, StringId::kIncorrectFileVersion);
    }
    if (!header || !header->isRunOnly) return Refuse(options.owner, StringId::kOnlyRuntimeFiles);
    if (options.refuseNotEditable && header->flags.Has(AppFileHeader::Flag::kNotEditable)) {
      return Refuse(options.owner, StringId::kFileNotEditable);
    }
    return Load(std::move(file), position, *header);
  });
  if (slot == OutlineSlot::kNone) return slot;
  OutMakeCurrent(slot);
  OutSetApplicationSlot(slot);
  StrHeapsUseAppSegments();
  return slot;
}

OutlineSlot AppOutlineLoadFile(std::string_view path) {
  const std::optional<AppFileInfo> info = AppFileProbe(path);
  if (!info || !info->isBinary || info->isRunOnly || info->isEmbedded) return OutlineSlot::kNone;
  if (!info->isCurrentVersion) return Refuse({}, StringId::kIncorrectFileVersion);
  return WithFile(path, {}, [](File& file) {
    const std::optional<AppFileHeader> header = HeaderAt(file, 0);
    if (!header) ThrowDamagedData();
    if (header->flags.Has(AppFileHeader::Flag::kNotEditable)) {
      return Refuse({}, StringId::kFileNotEditable);
    }
    return Load(std::move(file), 0, *header);
  });
}

bool AppFileIsRunOnly() { return state.current && state.current->origin().isRunOnly; }

bool AppFileIsExecutable() { return state.current && state.current->origin().isExecutable; }

std::optional<AppFileInfo> AppFileProbe(std::string_view path) {
  std::optional<File> file = File::Open(path);
  if (!file) return std::nullopt;
  const ByteVector start = ReadAt(*file, 0, kProbeSize + AppFileHeader::kSize);
  if (const std::optional<AppFileInfo> info = DescribeBinary(start, 0)) return info;
  if (IsTextOutline(ConstBytes(start).Chars())) return DescribeText(ConstBytes(start).Chars());
  for (size_t position = 1; position < std::min(start.size(), kProbeSize); ++position) {
    if (const std::optional<AppFileInfo> info = DescribeBinary(start, position)) return info;
  }
  return AppFileInfo();
}

}  // namespace parlotte
