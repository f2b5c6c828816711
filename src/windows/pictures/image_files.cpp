#include "windows/pictures/image_files.h"

#include <algorithm>
#include <cstdlib>
#include <span>

#include "base/words.h"
#include "platform/gdi/bitmap.h"
#include "platform/gdi/bitmap_file.h"
#include "platform/gdi/dc.h"
#include "platform/gdi/palette.h"
#include "platform/user/cursor.h"
#include "platform/user/metrics.h"

namespace parlotte {
namespace {

using namespace bitmap_file;

// The later headers that begin as the info header does and go on with the colour masks; read, they
// are kept as an info header with the masks after it.
constexpr size_t kLaterHeaderSizes[] = {52, 56, 108, 124};

// Either kind of header, and the colour table after it.
struct BitmapInfo {
  int32_t width = 0;
  int32_t height = 0;
  uint16_t bitCount = 0;
  uint32_t compression = 0;
  uint32_t sizeImage = 0;
  uint32_t resolution[2] = {};
  uint32_t colorsImportant = 0;
  ByteVector masks{};  // With bit fields.
  ByteVector colors{};
};

size_t ColorCount(uint16_t bitCount, uint32_t colorsUsed) {
  if (colorsUsed != 0) return colorsUsed;
  return bitCount <= kMostIndexedBits ? size_t{1} << bitCount : 0;
}

BitmapInfo ReadCoreInfo(ByteReader& reader) {
  BitmapInfo info{.width = reader.U16(), .height = reader.U16()};
  reader.U16();  // The planes.
  info.bitCount = reader.U16();
  for (size_t i = 0; i < ColorCount(info.bitCount, 0); ++i) {
    AppendBytes(info.colors, reader.Take(kCoreColorSize));
    info.colors.push_back(0);
  }
  return info;
}

bool IsKnownHeaderSize(uint32_t size) {
  return size == kInfoHeaderSize ||
         std::ranges::find(kLaterHeaderSizes, size) != std::end(kLaterHeaderSizes);
}

BitmapInfo ReadInfo(ByteReader& reader) {
  const uint32_t size = reader.U32();
  if (size == kCoreHeaderSize) return ReadCoreInfo(reader);
  if (!IsKnownHeaderSize(size)) ThrowDamagedData();

  BitmapInfo info{.width = static_cast<int32_t>(reader.U32()),
                  .height = static_cast<int32_t>(reader.U32())};
  reader.U16();  // The planes.
  info.bitCount = reader.U16();
  info.compression = reader.U32();
  info.sizeImage = reader.U32();
  for (uint32_t& resolution : info.resolution) resolution = reader.U32();
  const size_t colors = ColorCount(info.bitCount, reader.U32());
  info.colorsImportant = reader.U32();
  const ConstBytes later = reader.Take(size - kInfoHeaderSize);
  if (info.compression == kBitFields) {
    info.masks =
        (size > kInfoHeaderSize ? later.First(kMasksSize) : reader.Take(kMasksSize)).ToVector();
  }
  info.colors = reader.Take(colors * kColorSize).ToVector();
  return info;
}

// All that the rows need or, when they are coded, as much as the header says.
ConstBytes TakeBits(const BitmapInfo& info, ConstBytes rest) {
  const bool isCoded = info.compression != 0 && info.compression != kBitFields;
  if (isCoded) return info.sizeImage ? rest.First(info.sizeImage) : rest;
  const uint64_t rowSize =
      (uint64_t{static_cast<uint32_t>(info.width)} * info.bitCount + 31) / 32 * 4;
  if (rowSize > rest.size()) ThrowDamagedData();
  return rest.First(rowSize * std::abs(int64_t{info.height}));
}

ByteVector WriteBitmapFile(const BitmapInfo& info, ConstBytes bits) {
  const size_t bitsOffset =
      kFileHeaderSize + kInfoHeaderSize + info.masks.size() + info.colors.size();
  ByteVector file;
  AppendU16(file, kSignature);
  for (size_t field : {bitsOffset + bits.size(), size_t{0}, bitsOffset, kInfoHeaderSize})
    AppendU32(file, field);
  AppendU32(file, info.width);
  AppendU32(file, info.height);
  AppendU16(file, 1);
  AppendU16(file, info.bitCount);
  AppendU32(file, info.compression);
  AppendU32(file, bits.size());
  for (uint32_t resolution : info.resolution) AppendU32(file, resolution);
  AppendU32(file, info.colors.size() / kColorSize);
  AppendU32(file, info.colorsImportant);
  AppendBytes(file, info.masks);
  AppendBytes(file, info.colors);
  AppendBytes(file, bits);
  return file;
}

std::optional<DibObject> ReadBitmap(ConstBytes bytes) {
  const bool hasFileHeader = bytes.U16(0) == kSignature;
  const uint32_t bitsOffset = hasFileHeader ? bytes.U32(kBitsOffsetField) : 0;
  ByteReader reader(bytes.From(hasFileHeader ? kFileHeaderSize : 0));
  const BitmapInfo info = ReadInfo(reader);
  ByteVector file =
      WriteBitmapFile(info, TakeBits(info, bitsOffset ? bytes.From(bitsOffset) : reader.rest()));

  const ConstBytes written(file);
  const ConstBytes header = written.From(kFileHeaderSize);
  std::optional<Image> image = DecodeDib(header, written.From(written.U32(kBitsOffsetField)));
  if (!image) return std::nullopt;
  return DibObject{std::move(*image), std::move(file), Owned(CreateDibPalette(header))};
}

enum class IconFileType : uint16_t { kIcon = 1, kCursor = 2 };

constexpr int kFarOff = 1000;
constexpr int kManyColors = 0x100;  // What a colour count of 0 stands for.

// One entry of the directory of an icon or cursor file.
struct IconEntry {
  explicit IconEntry(ByteReader& reader)
      : size{reader.U8(), reader.U8()},
        colors(LowByte(reader.U16())),
        hotSpot{reader.U16(), reader.U16()},
        length(reader.U32()),
        offset(reader.U32()) {}

  SIZE size;
  int colors;
  POINT hotSpot;  // Of a cursor.
  uint32_t length;
  uint32_t offset;
};

// The size of the entry that comes nearest the standard one on both axes at once; of several
// equally near, the last.
SIZE BestSize(std::span<const IconEntry> entries, SIZE standard) {
  SIZE best{};
  SIZE bestDistance{kFarOff, kFarOff};
  for (const IconEntry& entry : entries) {
    const SIZE distance{std::abs(entry.size.cx - standard.cx),
                        std::abs(entry.size.cy - standard.cy)};
    if (distance.cx > bestDistance.cx || distance.cy > bestDistance.cy) continue;
    bestDistance = distance;
    best = entry.size;
  }
  return best;
}

// On a display that counts its colours, the image whose colours come nearest that count without
// passing it, else the one that passes it least. A true-colour display counts none, and takes the
// most colours, no colours meaning many.
bool IsBetterIcon(const IconEntry& entry, const IconEntry& chosen) {
  const int displayColors = GetDeviceCaps({}, NUMCOLORS);
  if (displayColors < 0) {
    const auto rank = [](const IconEntry& e) { return e.colors == 0 ? kManyColors : e.colors; };
    return rank(entry) > rank(chosen);
  }
  const int spare = displayColors - entry.colors;
  const int chosenSpare = displayColors - chosen.colors;
  return spare >= 0 ? chosenSpare > spare || chosenSpare < 0 : chosenSpare < spare;
}

// Of the images of the best size, a cursor's is the first.
const IconEntry& ChooseEntry(std::span<const IconEntry> entries, IconFileType type) {
  const bool isCursor = type == IconFileType::kCursor;
  const SIZE size = BestSize(
      entries, isCursor ? SIZE{GetSystemMetrics(SM_CXCURSOR), GetSystemMetrics(SM_CYCURSOR)}
                        : SIZE{GetSystemMetrics(SM_CXICON), GetSystemMetrics(SM_CYICON)});
  const IconEntry* chosen = nullptr;
  for (const IconEntry& entry : entries) {
    if (entry.size != size) continue;
    if (!chosen || (!isCursor && IsBetterIcon(entry, *chosen))) chosen = &entry;
  }
  return *chosen;
}

std::optional<IconImage> ReadIconOrCursor(ConstBytes file, bool acceptsCursor) {
  ByteReader reader(file);
  reader.U16();
  const IconFileType type{reader.U16()};
  if (type != IconFileType::kIcon && (type != IconFileType::kCursor || !acceptsCursor)) {
    return std::nullopt;
  }
  std::vector<IconEntry> entries;
  for (int count = reader.U16(); count > 0; --count) entries.emplace_back(reader);
  if (entries.empty()) return std::nullopt;

  const IconEntry& best = ChooseEntry(entries, type);
  std::optional<Image> image = DecodeIconDib(file.Sub(best.offset, best.length));
  if (!image) return std::nullopt;
  const POINT middle = RECT::At({}, image->size).center();
  return IconImage{std::move(*image), type == IconFileType::kCursor ? best.hotSpot : middle};
}

std::optional<IconImage> ReadIcon(ConstBytes file) { return ReadIconOrCursor(file, false); }
std::optional<IconImage> ReadCursor(ConstBytes file) { return ReadIconOrCursor(file, true); }

template <typename Result>
std::optional<Result> UnlessDamaged(std::optional<Result> (*read)(ConstBytes), ConstBytes bytes) {
  try {
    return read(bytes);
  } catch (const DamagedData&) {
    return std::nullopt;
  }
}

}  // namespace

std::optional<DibObject> WndReadDibImage(ConstBytes file) {
  return UnlessDamaged(ReadBitmap, file);
}

std::optional<IconImage> WndReadIconImage(ConstBytes file) { return UnlessDamaged(ReadIcon, file); }

std::optional<IconImage> WndReadCursorImage(ConstBytes file) {
  return UnlessDamaged(ReadCursor, file);
}

HICON WndLoadIconImage(ConstBytes file) {
  std::optional<IconImage> icon = WndReadIconImage(file);
  return icon ? CreateIcon(std::move(icon->image)) : HICON{};
}

HCURSOR WndLoadCursorImage(ConstBytes file) {
  std::optional<IconImage> cursor = WndReadCursorImage(file);
  return cursor ? CreateCursor(std::move(cursor->image), cursor->hotSpot) : HCURSOR{};
}

}  // namespace parlotte
