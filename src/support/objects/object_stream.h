// The byte form in which an embedded, linked or static object is kept in an item and passed on the
// clipboard: a header naming the object's class, its native data, and a picture of it to show.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "base/bytes.h"

namespace parlotte {

enum class ObjectFormat : uint32_t { kLinked = 1, kEmbedded = 2, kStatic = 3 };

// How the picture of an object is kept. Only a device-independent bitmap can be drawn here.
enum class PresentationFormat : uint32_t { kNone = 0, kStandard = 5 };

inline constexpr std::string_view kDibPresentation = "DIB";

struct ObjectStream {
  ObjectFormat format = ObjectFormat::kStatic;
  std::string className;  // "DIB", "METAFILEPICT" or "BITMAP" for a static object.
  std::string topic;      // The document of a linked object.
  std::string item;       // The part of it.
  ByteVector native;      // What only the object's server understands.

  // The picture: its class, its size in HIMETRIC units, and its data (for a DIB the info header,
  // the colours and the bits).
  std::string presentationClass;
  int32_t width = 0;
  int32_t height = 0;
  ByteVector presentation;
};

// Nothing for bytes that do not hold together.
std::optional<ObjectStream> ReadObjectStream(ConstBytes bytes);
ByteVector WriteObjectStream(const ObjectStream& object);

}  // namespace parlotte
