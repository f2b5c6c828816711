// A window as the window system keeps it, and the tree of windows.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/gdi/region.h"
#include "platform/user/user.h"

namespace parlotte::user {

struct ScrollBarState {
  ScrollRange range;
  int position = 0;
  bool isEnabled = true;
  std::optional<int> draggedThumb;     // Its offset along the bar, while the user drags it.
  std::optional<uint16_t> pushedPart;  // SB_LINEUP to SB_PAGEDOWN, while the user holds it down.
};

struct Attachment {
  const void* key;
  std::shared_ptr<void> object;
};

struct Window {
  enum class Life { kAlive, kDying, kHeardDestroy, kHeardNcDestroy, kGone };

  bool Has(uint32_t styleBits) const { return (style & styleBits) == styleBits; }
  void SetStyleBits(uint32_t bits, bool on) { style = on ? style | bits : style & ~bits; }
  bool isGone() const { return life == Life::kGone; }
  bool isDesktop() const { return !parent && !isGone(); }
  bool isTopLevel() const { return parent && !parent->parent; }
  bool isTransparent() const { return exStyle & WS_EX_TRANSPARENT; }
  RECT clientBounds() const { return RECT::At({}, client.size()); }
  // From the parent's client coordinates to this window's.
  POINT clientOffset() const { return rect.topLeft() + client.topLeft(); }

  HWND handle{};
  std::shared_ptr<WNDCLASS> windowClass;
  WNDPROC procedure = nullptr;
  uint32_t style = 0;
  uint32_t exStyle = 0;
  uint16_t id = 0;
  std::string text;
  Life life = Life::kAlive;
  std::vector<Attachment> attachments;

  // Siblings run from the top of the Z order to the bottom.
  Window* parent = nullptr;
  Window* firstChild = nullptr;
  Window* lastChild = nullptr;
  Window* above = nullptr;
  Window* below = nullptr;
  HWND owner{};

  RECT rect;        // In the parent's client area.
  RECT client;      // From the window's own corner.
  RECT normalRect;  // While minimised or maximised.
  std::optional<POINT> iconPosition;
  bool restoresToMaximized = false;
  bool isHiddenWithOwner = false;
  bool owesSizeMessages = false;

  Region update;
  Region updateForChildren;  // Not yet passed on to them.
  bool needsErase = false;
  bool needsFrame = false;
  bool isRedrawOff = false;

  bool isCaptionLit = false;
  HMENU menu{};
  HMENU systemMenu{};
  std::array<ScrollBarState, SB_BOTH> scrollBars{{{.range = {0, 100}}, {.range = {0, 100}}, {}}};
};

// Any message may destroy any window. Code that sends one holds the record, and asks isGone().
using HeldWindow = std::shared_ptr<Window>;

Window* Find(HWND handle);
HeldWindow Hold(HWND handle);
inline HWND HandleOf(const Window* window) { return window ? window->handle : HWND{}; }

// Puts a window just below `above`, or at the top if that is null.
void Link(Window& window, Window& parent, Window* above);
void Unlink(Window& window);

// Whether `window` is `ancestor` or lies inside it.
bool IsWithin(HWND ancestor, HWND window);
// Whether `window` is `owner` or is owned by it, directly or not.
bool IsOwnedWithin(HWND owner, HWND window);
// Visible, with all its parents visible and none of them minimised.
bool IsShowing(const Window& window);
// Screen positions.
POINT ClientOrigin(const Window& window);
RECT ScreenRect(const Window& window);

// Makes the record of a window that has no parent yet, or null if there are too many windows.
HeldWindow NewWindow(std::shared_ptr<WNDCLASS> windowClass);
// Takes a window and its children out of the system without telling them.
void DropWindow(HWND handle);

std::shared_ptr<WNDCLASS> FindClass(std::string_view name);

}  // namespace parlotte::user
