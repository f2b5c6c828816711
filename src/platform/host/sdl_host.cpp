/*
 * Opens a desktop window through SDL and runs the host's screen, input, pointer and clipboard on
 * it. OpenSdlHost starts the video driver, picks a whole-number scale from the display's height,
 * makes the window, fits it with its frame and hands it to an SdlHost, which shuts SDL down when
 * destroyed. Positions and shapes are multiplied by the scale on their way to SDL. Wait leaves
 * events in SDL's queue, Poll turns them into host events, and Present copies changed rectangles
 * to the window.
 */
#include "platform/host/sdl_host.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <utility>

#include "platform/host/sdl_events.h"

namespace parlotte {
namespace {

constexpr SIZE kPreferredScreen{1024, 768};
constexpr SIZE kSmallestScreen{320, 240};
// A display is dense by whole multiples of this height.
constexpr int kOrdinaryDisplayHeight = 1000;
constexpr Uint32 kOpaque = 0xFF000000;
// How long a new window waits for the window manager to say how wide its frame is.
constexpr Uint32 kFrameWaitMilliseconds = 250;

template <auto Free>
struct Freeing {
  void operator()(auto* object) const { Free(object); }
};

using SdlWindow = std::unique_ptr<SDL_Window, Freeing<SDL_DestroyWindow>>;
using SdlSurface = std::unique_ptr<SDL_Surface, Freeing<SDL_FreeSurface>>;
using SdlCursor = std::unique_ptr<SDL_Cursor, Freeing<SDL_FreeCursor>>;
using SdlText = std::unique_ptr<char, Freeing<SDL_free>>;

SDL_Rect ToSdl(const RECT& rect, int scale) {
  return {rect.left * scale, rect.top * scale, rect.width() * scale, rect.height() * scale};
}

// A host cursor cannot invert what lies under it, so such pixels are black.
Uint32 CursorPixel(Pixel pixel) {
  if (pixel == Image::kSeeThrough) return 0;
  return kOpaque | (pixel & Image::kKeepsScreen ? kBlackPixel : pixel);
}

class SdlHost : public Host {
 public:
  SdlHost(SdlWindow window, int scale) : window_(std::move(window)), scale_(scale) {}
  // The members would be destroyed only after this body, when SDL_Quit has already run, so the
  // cursor and the window are freed here first.
  ~SdlHost() override {
    cursor_.reset();
    window_.reset();
    SDL_Quit();
  }

  SIZE screenSize() const override {
    SIZE size;
    SDL_GetWindowSize(window_.get(), &size.cx, &size.cy);
    // Rounds up, so that the screen still reaches the window's edge when its size is no multiple
    // of the scale: 1025 across at scale 2 gives 513 pixels, where 512 would leave a strip.
    return {std::max(1, (size.cx + scale_ - 1) / scale_),
            std::max(1, (size.cy + scale_ - 1) / scale_)};
  }

  void Present(Surface& screen) override {
    const std::vector<RECT> changed = screen.TakeDirty();
    // Asked for anew at each call, because SDL drops the window's surface when the window changes
    // size.
    SDL_Surface* target = SDL_GetWindowSurface(window_.get());
    const SdlSurface source(SDL_CreateRGBSurfaceWithFormatFrom(
        screen.Row(0), screen.size().cx, screen.size().cy, 32,
        screen.size().cx * static_cast<int>(sizeof(Pixel)), SDL_PIXELFORMAT_RGB888));
    if (!target || !source) return;

    std::vector<SDL_Rect> updated;
    for (const RECT& rect : changed) {
      SDL_Rect from = ToSdl(rect, 1);
      SDL_Rect to = ToSdl(rect, scale_);
      // SDL cuts the target rectangle to what it drew, so a part that hangs over the window's
      // edge, as the rounding in screenSize allows, is left out of the update.
      if (SDL_BlitScaled(source.get(), &from, target, &to) == 0) updated.push_back(to);
    }
    SDL_UpdateWindowSurfaceRects(window_.get(), updated.data(), static_cast<int>(updated.size()));
  }

  std::vector<HostEvent> Poll() override {
    std::vector<HostEvent> events;
    // Running code polls all the time; asking the display once a millisecond is enough.
    const Uint32 now = SDL_GetTicks();
    if (std::exchange(lastPoll_, now) == now) return events;
    for (SDL_Event event; SDL_PollEvent(&event);) {
      if (event.type == SDL_WINDOWEVENT) OnWindowEvent(event.window, events);
      TranslateSdlInput(event, scale_, events);
    }
    return events;
  }

  void Wait(std::optional<uint32_t> milliseconds) override {
    SDL_WaitEventTimeout(nullptr, milliseconds ? static_cast<int>(*milliseconds) : -1);
    // Without this, a Poll in the same millisecond as the one before the wait would return before
    // reading the event that ended it.
    lastPoll_.reset();
  }

  void SetPointerShape(const Image* image, POINT hotSpot) override {
    SDL_ShowCursor(image ? SDL_ENABLE : SDL_DISABLE);
    if (!image) return;
    const SIZE size{image->size.cx * scale_, image->size.cy * scale_};
    std::vector<Uint32> pixels;
    // Each image pixel becomes a square: at scale 2, columns 0 and 1 read the image's column 0,
    // and 2 and 3 read its column 1.
    for (int y = 0; y < size.cy; ++y) {
      for (int x = 0; x < size.cx; ++x)
        pixels.push_back(CursorPixel(image->At(x / scale_, y / scale_)));
    }
    const SdlSurface surface(SDL_CreateRGBSurfaceWithFormatFrom(
        pixels.data(), size.cx, size.cy, 32, size.cx * static_cast<int>(sizeof(Uint32)),
        SDL_PIXELFORMAT_ARGB8888));
    SdlCursor cursor(SDL_CreateColorCursor(surface.get(), hotSpot.x * scale_, hotSpot.y * scale_));
    if (!cursor) return;
    // The new cursor is set before the assignment frees the old one, because SDL goes back to its
    // default cursor when the one in use is freed.
    SDL_SetCursor(cursor.get());
    cursor_ = std::move(cursor);
  }

  void MovePointer(POINT position) override {
    SDL_WarpMouseInWindow(window_.get(), position.x * scale_, position.y * scale_);
  }

  std::string ClipboardText() override {
    const SdlText text(SDL_GetClipboardText());
    return text ? text.get() : "";
  }

  void SetClipboardText(const std::string& text) override { SDL_SetClipboardText(text.c_str()); }

  // SDL has no bell.
  void Beep() override { SDL_FlashWindow(window_.get(), SDL_FLASH_BRIEFLY); }

 private:
  void OnWindowEvent(const SDL_WindowEvent& event, std::vector<HostEvent>& events) {
    if (event.event == SDL_WINDOWEVENT_SIZE_CHANGED)
      events.emplace_back(ScreenResized{screenSize()});
    if (event.event == SDL_WINDOWEVENT_FOCUS_LOST) events.emplace_back(FocusLost{});
    if (event.event == SDL_WINDOWEVENT_EXPOSED) Screen().MarkDirty(Screen().bounds());
  }

  SdlWindow window_;
  SdlCursor cursor_;
  int scale_;
  std::optional<Uint32> lastPoll_;
};

// Left to itself, SDL falls back on a driver that shows nothing.
bool StartVideo() {
  // Hints go in before SDL_Init, so that the video driver starts with them. The click that gives
  // the window focus also counts as input, the screen saver may run, and SIGINT and SIGTERM do not
  // become quit events.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  const bool isDriverNamed = SDL_getenv("SDL_VIDEODRIVER");
  if (!isDriverNamed && !SDL_getenv("DISPLAY") && !SDL_getenv("WAYLAND_DISPLAY")) return false;
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return false;
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  return isDriverNamed || driver == "x11" || driver == "wayland";
}

// The usable bounds hold the window with its frame, which the window manager adds once the window
// shows, so a window as large as the display has its bottom rows below the display's edge.
void FitFrameOnDisplay(SDL_Window* window, const SDL_Rect& display) {
  int top = 0, left = 0, bottom = 0, right = 0;
  // Unsigned subtraction keeps the wait right when the tick count wraps. The wait ends early once
  // a border has a width.
  for (Uint32 start = SDL_GetTicks(); SDL_GetTicks() - start < kFrameWaitMilliseconds;) {
    SDL_PumpEvents();
    if (SDL_GetWindowBordersSize(window, &top, &left, &bottom, &right) != 0) return;
    if (top + left + bottom + right > 0) break;
    SDL_Delay(10);
  }
  int width = 0, height = 0;
  SDL_GetWindowSize(window, &width, &height);
  // The window gets at most what the frame leaves: a usable height of 740 with borders of 30 above
  // and 5 below allows 705.
  const int fitWidth = std::min(width, display.w - left - right);
  const int fitHeight = std::min(height, display.h - top - bottom);
  if (fitWidth == width && fitHeight == height) return;
  SDL_SetWindowSize(window, std::max(1, fitWidth), std::max(1, fitHeight));
  // SDL places the inside of the window, so adding the left and top borders puts the frame's
  // corner on the display's corner.
  SDL_SetWindowPosition(window, display.x + left, display.y + top);
}

}  // namespace

std::unique_ptr<Host> OpenSdlHost(const std::string& title) {
  if (!StartVideo()) {
    std::fprintf(stderr, "%s: cannot open a display.\n", title.c_str());
    // Also undoes an SDL_Init that succeeded with a driver StartVideo turns down.
    SDL_Quit();
    return nullptr;
  }
  SDL_Rect display{0, 0, kPreferredScreen.cx, kPreferredScreen.cy};
  SDL_GetDisplayUsableBounds(0, &display);
  // A usable height of 2160 gives scale 2 and 1080 gives 1; 768 would give 0, hence the lower
  // bound.
  const int scale = std::max(1, display.h / kOrdinaryDisplayHeight);
  SdlWindow window(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                    std::min(kPreferredScreen.cx * scale, display.w),
                                    std::min(kPreferredScreen.cy * scale, display.h),
                                    SDL_WINDOW_RESIZABLE));
  if (!window) {
    std::fprintf(stderr, "%s: cannot open a window: %s\n", title.c_str(), SDL_GetError());
    SDL_Quit();
    return nullptr;
  }
  SDL_SetWindowMinimumSize(window.get(), kSmallestScreen.cx * scale, kSmallestScreen.cy * scale);
  FitFrameOnDisplay(window.get(), display);
  return std::make_unique<SdlHost>(std::move(window), scale);
}

}  // namespace parlotte
