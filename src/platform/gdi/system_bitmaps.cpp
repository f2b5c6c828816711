/*
 * Turns small pictures drawn as text into new bitmaps on request. LoadBitmap has ArtOf pick the
 * drawing for a number, and ParseTextArt and CreateBitmap then build a bitmap from it, anew on
 * every call.
 */
#include "platform/gdi/system_bitmaps.h"

#include "platform/gdi/bitmap.h"
#include "platform/gdi/image.h"

namespace parlotte {
namespace {

constexpr TextArt kCheck{R"(
  WWWWWWWWWWWWWW
  WWWWWWWWWWWW#W
  WWWWWWWWWWW##W
  WWWWWWWWWW###W
  WWWWWWWWW###WW
  W#WWWWWW###WWW
  W##WWWW###WWWW
  W###WW###WWWWW
  WW######WWWWWW
  WWW####WWWWWWW
  WWWW##WWWWWWWW
  WWWWWWWWWWWWWW
)"};

constexpr TextArt kLeftArrow{R"(
  WWWWWWWWWWWWWWWW
  WWWWWWWWWWWWWWWW
  WWWWWWW#WWWWWWWW
  WWWWWW##WWWWWWWW
  WWWWW###WWWWWWWW
  WWWW########WWWW
  WWW#########WWWW
  WWWW########WWWW
  WWWWW###WWWWWWWW
  WWWWWW##WWWWWWWW
  WWWWWWW#WWWWWWWW
  WWWWWWWWWWWWWWWW
  WWWWWWWWWWWWWWWW
)"};

constexpr TextArt kRightArrow{R"(
  WWWWWWWWWWWWWWWW
  WWWWWWWWWWWWWWWW
  WWWWWWWW#WWWWWWW
  WWWWWWWW##WWWWWW
  WWWWWWWW###WWWWW
  WWWW########WWWW
  WWWW#########WWW
  WWWW########WWWW
  WWWWWWWW###WWWWW
  WWWWWWWW##WWWWWW
  WWWWWWWW#WWWWWWW
  WWWWWWWWWWWWWWWW
  WWWWWWWWWWWWWWWW
)"};

constexpr TextArt kUpArrow{R"(
  WWWWWWWWWWWWW
  WWWWWWWWWWWWW
  WWWWWW#WWWWWW
  WWWWW###WWWWW
  WWWW#####WWWW
  WWW#######WWW
  WWWWW###WWWWW
  WWWWW###WWWWW
  WWWWW###WWWWW
  WWWWW###WWWWW
  WWWWWWWWWWWWW
  WWWWWWWWWWWWW
)"};

constexpr TextArt kDownArrow{R"(
  WWWWWWWWWWWWW
  WWWWWWWWWWWWW
  WWWWW###WWWWW
  WWWWW###WWWWW
  WWWWW###WWWWW
  WWWWW###WWWWW
  WWW#######WWW
  WWWW#####WWWW
  WWWWW###WWWWW
  WWWWWW#WWWWWW
  WWWWWWWWWWWWW
  WWWWWWWWWWWWW
)"};

// The enum has a fixed underlying type, so a caller can pass an int that names no bitmap. Such a
// number falls out of the switch, which has no default case, and gives null.
const TextArt* ArtOf(SystemBitmap which) {
  switch (which) {
    case OBM_CHECK: return &kCheck;
    case OBM_OLD_LFARROW: return &kLeftArrow;
    case OBM_OLD_RGARROW: return &kRightArrow;
    case OBM_OLD_DNARROW: return &kDownArrow;
    case OBM_OLD_UPARROW: return &kUpArrow;
  }
  return nullptr;
}

}  // namespace

// Null art never reaches ParseTextArt: an unknown number answers an empty handle instead. The
// drawings themselves are constants, so deleting one loaded bitmap leaves later loads unaffected.
HBITMAP LoadBitmap(SystemBitmap which) {
  const TextArt* art = ArtOf(which);
  return art ? CreateBitmap(ParseTextArt(*art)) : HBITMAP{};
}

}  // namespace parlotte
