/*
 * Converts an ObjectStream to and from one flat run of bytes, with no padding or field names, so
 * reading and writing must go through the fields in the same order. Both directions start with the
 * version, the format and the class name, and the format decides what follows. Small read and
 * write helpers come in matching pairs, and a change to one needs the same change in its partner.
 * Damage is thrown as an exception from any depth and becomes an empty result only at the public
 * entry point.
 */
#include "support/objects/object_stream.h"

#include "base/words.h"

namespace parlotte {
namespace {

constexpr uint32_t kStreamVersion = 0x0501;
// No text in an object comes near this; a longer one means damage.
constexpr uint32_t kLongestText = 4096;

// The stored length counts the closing zero, so "DIB" is kept as 4 and then four bytes. A length
// of 0 has no bytes after it, not even the zero.
std::string ReadText(ByteReader& reader) {
  const uint32_t length = reader.U32();
  if (length == 0) return {};
  if (length > kLongestText) ThrowDamagedData();
  const ConstBytes text = reader.Take(length);
  if (text.U8(length - 1) != 0) ThrowDamagedData();
  return std::string(text.First(length - 1).Chars());
}

ByteVector ReadBlock(ByteReader& reader) {
  const uint32_t size = reader.U32();
  return reader.Take(size).ToVector();
}

void WriteText(ByteVector& out, std::string_view text) {
  if (text.empty()) return AppendU32(out, 0);
  AppendU32(out, static_cast<uint32_t>(text.size() + 1));
  AppendBytes(out, AsBytes(text));
  out.push_back(0);
}

void WriteBlock(ByteVector& out, ConstBytes block) {
  AppendU32(out, static_cast<uint32_t>(block.size()));
  AppendBytes(out, block);
}

// The sizes travel as unsigned words and the casts restore the sign: -1 is written as 0xFFFFFFFF
// and read back as -1.
void ReadPicture(ByteReader& reader, ObjectStream& object) {
  object.width = static_cast<int32_t>(reader.U32());
  object.height = static_cast<int32_t>(reader.U32());
  object.presentation = ReadBlock(reader);
}

void WritePicture(ByteVector& out, const ObjectStream& object) {
  AppendU32(out, static_cast<uint32_t>(object.width));
  AppendU32(out, static_cast<uint32_t>(object.height));
  WriteBlock(out, object.presentation);
}

// Linked and embedded objects may come without a picture.
void ReadPresentation(ByteReader& reader, ObjectStream& object) {
  if (reader.U32() != kStreamVersion) ThrowDamagedData();
  const PresentationFormat format{reader.U32()};
  if (format == PresentationFormat::kNone) return;
  if (format != PresentationFormat::kStandard) ThrowDamagedData();
  object.presentationClass = ReadText(reader);
  ReadPicture(reader, object);
}

// An empty class means no picture: the width, height and data are then not written, even if they
// are set.
void WritePresentation(ByteVector& out, const ObjectStream& object) {
  AppendU32(out, kStreamVersion);
  if (object.presentationClass.empty()) return AppendU32(out, Raw(PresentationFormat::kNone));
  AppendU32(out, Raw(PresentationFormat::kStandard));
  WriteText(out, object.presentationClass);
  WritePicture(out, object);
}

ObjectStream Read(ConstBytes bytes) {
  ByteReader reader(bytes);
  if (reader.U32() != kStreamVersion) ThrowDamagedData();
  ObjectStream object{.format = ObjectFormat{reader.U32()}};
  object.className = ReadText(reader);
  switch (object.format) {
    case ObjectFormat::kStatic:
      // A static object stores one class name, which is also that of its picture.
      object.presentationClass = object.className;
      ReadPicture(reader, object);
      break;
    case ObjectFormat::kEmbedded:
      object.topic = ReadText(reader);
      object.item = ReadText(reader);
      object.native = ReadBlock(reader);
      ReadPresentation(reader, object);
      break;
    case ObjectFormat::kLinked:
      object.topic = ReadText(reader);
      object.item = ReadText(reader);
      ReadPresentation(reader, object);
      break;
    default: ThrowDamagedData();
  }
  if (object.className.empty()) ThrowDamagedData();
  return object;
}

}  // namespace

// Only damage turns into an empty result; other exceptions, such as failed allocation, reach the
// caller.
std::optional<ObjectStream> ReadObjectStream(ConstBytes bytes) {
  try {
    return Read(bytes);
  } catch (const DamagedData&) {
    return std::nullopt;
  }
}

ByteVector WriteObjectStream(const ObjectStream& object) {
  ByteVector out;
  AppendU32(out, kStreamVersion);
  AppendU32(out, Raw(object.format));
  WriteText(out, object.className);
  // A static object's picture follows the class name directly, without a second version or format
  // word, and presentationClass is ignored. With class "DIB" and no picture data this gives 8 + 8
  // + 12 = 28 bytes.
  if (object.format == ObjectFormat::kStatic) {
    WritePicture(out, object);
    return out;
  }
  WriteText(out, object.topic);
  WriteText(out, object.item);
  if (object.format == ObjectFormat::kEmbedded) WriteBlock(out, object.native);
  WritePresentation(out, object);
  return out;
}

}  // namespace parlotte
