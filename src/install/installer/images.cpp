/*
 * Makes the installer's bitmaps from art compiled into the program. WsLoadBitmap reads the wanted
 * form off the end of the name, FindArt finds the drawing, and Render recolours a copy of it pixel
 * by pixel.
 */
#include "install/installer/images.h"

#include <optional>
#include <utility>

#include "base/text.h"
#include "install/installer/art.h"
#include "platform/gdi/bitmap.h"
#include "platform/gdi/color.h"

namespace parlotte {
namespace {

struct NamedArt {
  std::string_view name;
  TextArt art;
};

constexpr NamedArt kPictures[] = {
    {"NoOption", installer_art::kNoOption},
    {"Option", installer_art::kOption},
    {"Exit", installer_art::kExit},
    {"BIG_LOGO", installer_art::kBigLogo},
};

enum class Form { kPicture, kMask };

std::optional<TextArt> FindArt(std::string_view name) {
  for (const NamedArt& picture : kPictures) {
    if (EqualsIgnoringCase(picture.name, name)) return picture.art;
  }
  return std::nullopt;
}

bool IsSeeThrough(Pixel pixel) { return (pixel & Image::kKeepsScreen) != 0; }

bool IsDark(Pixel pixel) {
  const int red = (pixel >> 16) & 0xFF;
  const int green = (pixel >> 8) & 0xFF;
  const int blue = pixel & 0xFF;
  // The weights add up to 100, so no division is needed: pure red gives 255 * 30 = 7,650, below
  // 12,800 and dark, pure green 15,045 and light.
  return red * 30 + green * 59 + blue * 11 < 128 * 100;
}

// A masked picture is black where it is see-through, so that XOR leaves the ground alone there.
Image Render(const Image& art, Form form, bool isMonochrome) {
  Image image = art;
  for (Pixel& pixel : image.pixels) {
    const bool seeThrough = IsSeeThrough(pixel);
    // A mask depends only on what is see-through, so NAMEx and NAMEmx give the same bitmap.
    if (form == Form::kMask) {
      pixel = seeThrough ? kWhitePixel : kBlackPixel;
    } else if (seeThrough) {
      pixel = kBlackPixel;
    } else if (isMonochrome) {
      pixel = IsDark(pixel) ? kBlackPixel : kWhitePixel;
    }
  }
  return image;
}

}  // namespace

HBITMAP WsLoadBitmap(std::string_view name) {
  Form form = Form::kPicture;
  bool isMonochrome = false;
  // The whole name is tried first, so a picture whose own name ends in x or m is found as itself.
  // The x goes before the m because it is written last: "Exitmx" becomes "Exitm", then "Exit".
  std::optional<TextArt> art = FindArt(name);
  if (!art && !name.empty() && ToLower(name.back()) == 'x') {
    form = Form::kMask;
    name.remove_suffix(1);
    art = FindArt(name);
  }
  if (!art && !name.empty() && ToLower(name.back()) == 'm') {
    isMonochrome = true;
    name.remove_suffix(1);
    art = FindArt(name);
  }
  if (!art) return {};
  return CreateBitmap(Render(ParseTextArt(*art), form, isMonochrome));
}

}  // namespace parlotte
