/*
 * Converts a LOGFONT to and from a fixed little record, with both directions sharing one table of
 * byte offsets so that they stay in step.
 */
#include "platform/gdi/stored_font.h"

namespace parlotte {
namespace {

constexpr size_t kHeight = 0;
constexpr size_t kWeight = 8;
constexpr size_t kItalic = 10;
constexpr size_t kUnderline = 11;
constexpr size_t kStrikeOut = 12;
constexpr size_t kCharSet = 13;
constexpr size_t kPitchAndFamily = 17;
constexpr size_t kFace = 18;

}  // namespace

ByteVector StoredLogFont(const LOGFONT& font) {
  ByteVector stored(kStoredLogFontSize);
  const Bytes bytes(stored);
  // The casts keep the low 16 bits, and I16 restores the sign on reading: a height of -12 is
  // stored as 0xFFF4.
  bytes.SetU16(kHeight, static_cast<uint16_t>(font.lfHeight));
  bytes.SetU16(kWeight, static_cast<uint16_t>(font.lfWeight));
  stored[kItalic] = font.lfItalic;
  stored[kUnderline] = font.lfUnderline;
  stored[kStrikeOut] = font.lfStrikeOut;
  stored[kCharSet] = font.lfCharSet;
  stored[kPitchAndFamily] = font.lfPitchAndFamily;
  // The face field fills bytes 18 to 49. Cutting the name to 31 characters leaves a zero at its
  // end.
  bytes.Put(kFace, AsBytes(std::string_view(font.lfFaceName).substr(0, LF_FACESIZE - 1)));
  return stored;
}

LOGFONT ReadStoredLogFont(ConstBytes bytes) {
  const ConstBytes stored = bytes.First(kStoredLogFontSize);
  return {.lfHeight = stored.I16(kHeight),
          .lfWeight = stored.I16(kWeight),
          .lfItalic = stored.U8(kItalic) != 0,
          .lfUnderline = stored.U8(kUnderline) != 0,
          .lfStrikeOut = stored.U8(kStrikeOut) != 0,
          .lfCharSet = stored.U8(kCharSet),
          .lfPitchAndFamily = stored.U8(kPitchAndFamily),
          .lfFaceName = std::string(stored.From(kFace).Text())};
}

}  // namespace parlotte
