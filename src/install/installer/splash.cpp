/*
 * Shows the logo in a borderless-caption popup window, brought in by one of eight randomly chosen
 * effects, and holds it for a second. WsShowSplash loads the bitmap and makes the window, Animate
 * draws through a Painter that copies parts of the logo straight to the window, and Hold keeps
 * messages flowing meanwhile. The window is still open on return, and its handle passes to the
 * caller.
 */
#include "install/installer/splash.h"

#include <algorithm>
#include <chrono>
#include <random>
#include <thread>

#include "install/installer/images.h"
#include "install/installer/progress.h"
#include "platform/controls/static.h"
#include "platform/gdi/bitmap.h"
#include "platform/gdi/gdi.h"
#include "platform/kernel/clock.h"
#include "platform/user/user.h"

namespace parlotte {
namespace {

enum class Effect {
  kFromLeft = 1,
  kFromRight,
  kFromTop,
  kFromBottom,
  kWipeRight,
  kWipeLeft,
  kFromBorder,
  kHalves,
};
// Must match the number of effects, whose values run from 1 without gaps, because RandomEffect
// turns a number from 1 to this count into an effect.
constexpr int kEffectCount = 8;
constexpr int kStep = 2;
constexpr uint32_t kHoldMilliseconds = 1000;

// Holds the window's device context and a memory context with the logo selected. The logo is not
// owned and has to outlive the painter.
class Painter {
 public:
  Painter(HWND window, HBITMAP logo, SIZE size)
      : dc_(GetDC(window)), memory_(CreateCompatibleDC(dc_)), size_(size) {
    previous_ = SelectObject(memory_, logo);
  }
  ~Painter() {
    // The logo is taken out of the memory context before memory_ deletes that context, which
    // happens after this body.
    SelectObject(memory_, previous_);
    ReleaseDC(dc_);
  }

  // The part `from` of the logo, put at `to`.
  void Copy(const RECT& from, POINT to) const {
    BitBlt(dc_, RECT::At(to, from.size()), memory_, from.topLeft(), SRCCOPY);
  }
  void Whole(POINT offset = {}) const { Copy(RECT::At({}, size_), offset); }

 private:
  HDC dc_;
  Owned<HDC> memory_;
  HBITMAP previous_{};
  SIZE size_;
};

// Moves the logo in two pixels at a time. Each copy covers what the one before it drew, so nothing
// has to be erased. The loop stops short of 0: a distance of 100 ends at offset 2 and 101 at
// offset 1, and Animate then draws the logo in its final place.
void Slide(const Painter& painter, SIZE size, Effect effect) {
  const int distance =
      effect == Effect::kFromLeft || effect == Effect::kFromRight || effect == Effect::kHalves
          ? size.cx
          : size.cy;
  for (int left = distance; left > 0; left -= kStep) {
    switch (effect) {
      case Effect::kFromLeft: painter.Whole({-left, 0}); break;
      case Effect::kFromRight: painter.Whole({left, 0}); break;
      case Effect::kFromTop: painter.Whole({0, -left}); break;
      case Effect::kFromBottom: painter.Whole({0, left}); break;
      default:
        // The upper half comes from the left and the lower half from the right.
        painter.Copy({0, 0, size.cx, size.cy / 2}, {-left, 0});
        painter.Copy({0, size.cy / 2, size.cx, size.cy}, {left, size.cy / 2});
        break;
    }
  }
}

void Animate(const Painter& painter, SIZE size, Effect effect) {
  switch (effect) {
    case Effect::kWipeRight:
      // Each column is copied once to its own place, so the wipes are complete without the final
      // whole copy.
      for (int x = 0; x < size.cx; ++x) painter.Copy({x, 0, x + 1, size.cy}, {x, 0});
      return;
    case Effect::kWipeLeft:
      for (int x = size.cx - 1; x >= 0; --x) painter.Copy({x, 0, x + 1, size.cy}, {x, 0});
      return;
    case Effect::kFromBorder:
      // Draws rings one pixel wide from the edge inwards until they meet: a shorter side of 5
      // takes insets 0, 1 and 2.
      for (int inset = 0; inset * 2 < std::min(size.cx, size.cy); ++inset) {
        const RECT ring = RECT::At({}, size).Inflated(-inset, -inset);
        painter.Copy({ring.left, ring.top, ring.right, ring.top + 1}, ring.topLeft());
        painter.Copy({ring.left, ring.bottom - 1, ring.right, ring.bottom},
                     {ring.left, ring.bottom - 1});
        painter.Copy({ring.left, ring.top, ring.left + 1, ring.bottom}, ring.topLeft());
        painter.Copy({ring.right - 1, ring.top, ring.right, ring.bottom},
                     {ring.right - 1, ring.top});
      }
      break;
    default: Slide(painter, size, effect); break;
  }
  painter.Whole();
}

// Time passes as it does for the user; a virtual clock is simply moved on.
void Hold() {
  if (IsClockVirtual()) return AdvanceVirtualClock(kHoldMilliseconds);
  const uint32_t end = GetTickCount() + kHoldMilliseconds;
  // A quit message makes WsPumpMessages return false and ends the hold early.
  while (GetTickCount() < end && WsPumpMessages()) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
}

Effect RandomEffect() {
  // Seeded with the time in seconds, so two starts within the same second show the same effect.
  std::minstd_rand random(static_cast<unsigned>(std::time(nullptr)));
  return static_cast<Effect>(std::uniform_int_distribution<int>(1, kEffectCount)(random));
}

}  // namespace

// Null when the logo cannot be loaded or the window cannot be made; the installer can then go on
// without a splash.
HWND WsShowSplash() {
  const Owned<HBITMAP> logo(WsLoadBitmap("BIG_LOGO"));
  const std::optional<BITMAP> info = logo ? GetObject(logo.get()) : std::nullopt;
  if (!info) return {};
  // Two more than the bitmap each way, for a border of one pixel on every side.
  const SIZE size{info->bmWidth + 2, info->bmHeight + 2};
  const HWND splash = CreateWindow({.className = kStaticClass,
                                    .style = WS_POPUP | WS_BORDER | WS_VISIBLE | SS_WHITERECT,
                                    .x = (GetSystemMetrics(SM_CXSCREEN) - size.cx) / 2,
                                    .y = (GetSystemMetrics(SM_CYSCREEN) - size.cy) / 3,
                                    .cx = size.cx,
                                    .cy = size.cy});
  if (!splash) return {};
  // Has the white background painted now, so that a pending paint does not cover the logo later.
  UpdateWindow(splash);
  {
    // The block ends the painter, and so releases the window's device context, before Hold
    // dispatches messages.
    const Painter painter(splash, logo, {info->bmWidth, info->bmHeight});
    Animate(painter, {info->bmWidth, info->bmHeight}, RandomEffect());
  }
  Hold();
  return splash;
}

}  // namespace parlotte
