// The built-ins that compress a string and restore it. docs/implode-format.md describes the bytes.

#include "builtins/binding.h"
#include "support/implode/implode.h"

namespace parlotte {
namespace {

constexpr std::string_view kSignature{"><\0", 3};
constexpr uint16_t kMark = 0xDCF3;
constexpr size_t kHeaderSize = 14;
constexpr uint32_t kLargestPlainSize = 100'000'000;

struct CompressedString {
  bool isImploded = false;  // Or else the payload is the string itself.
  uint32_t plainSize = 0;
  ConstBytes payload{};
};

ByteVector Encode(const CompressedString& compressed) {
  ByteVector bytes = AsBytes(kSignature).ToVector();
  bytes.push_back(compressed.isImploded);
  AppendU16(bytes, kMark);
  AppendU32(bytes, compressed.plainSize);
  AppendU32(bytes, static_cast<uint32_t>(compressed.payload.size()));
  AppendBytes(bytes, compressed.payload);
  return bytes;
}

// More may follow the payload, such as the zero that a string gets when it is read from a file.
std::optional<CompressedString> Decode(ConstBytes bytes) {
  if (bytes.size() < kHeaderSize || !bytes.Chars().starts_with(kSignature)) return std::nullopt;
  ByteReader reader(bytes.From(kSignature.size()));
  const bool isImploded = reader.U8() != 0;
  const uint16_t mark = reader.U16();
  const uint32_t plainSize = reader.U32();
  const uint32_t payloadSize = reader.U32();
  if (mark != kMark || plainSize > kLargestPlainSize || payloadSize > reader.rest().size()) {
    return std::nullopt;
  }
  return CompressedString{isImploded, plainSize, reader.Take(payloadSize)};
}

std::optional<ByteVector> Expand(const CompressedString& compressed) {
  if (!compressed.isImploded) {
    if (compressed.payload.size() != compressed.plainSize) return std::nullopt;
    return compressed.payload.ToVector();
  }
  ByteVector plain(compressed.plainSize);
  if (Explode(compressed.payload, plain) != plain.size()) return std::nullopt;
  return plain;
}

// The string keeps its value when memory is short.
bool Replace(StringRef& string, ConstBytes bytes) {
  StringRef replacement = StringRef::FromBytes(bytes);
  if (!replacement.handle()) return false;
  string = std::move(replacement);
  return true;
}

bool VexStrCompress(StringRef& string) {
  const ConstBytes plain = string.bytes();
  if (!string.handle() || plain.empty()) return false;
  const ByteVector imploded = Implode(plain, ImplodeDictionary::k4096);
  const bool isSmaller = imploded.size() < plain.size();
  return Replace(string, Encode({.isImploded = isSmaller,
                                 .plainSize = static_cast<uint32_t>(plain.size()),
                                 .payload = isSmaller ? ConstBytes(imploded) : plain}));
}

bool VexStrUncompress(StringRef& string) {
  const std::optional<CompressedString> compressed = Decode(string.bytes());
  if (!compressed) return false;
  const std::optional<ByteVector> plain = Expand(*compressed);
  return plain && Replace(string, *plain);
}

}  // namespace

BuiltinFamily CompressionBuiltins() {
  return {PARLOTTE_BUILTIN(VexStrCompress), PARLOTTE_BUILTIN(VexStrUncompress)};
}

}  // namespace parlotte
