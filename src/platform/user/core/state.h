// Everything that the window system remembers. A session starts with it fresh.
#pragma once

#include <bitset>
#include <deque>
#include <map>

#include "base/handle_table.h"
#include "platform/host/host.h"
#include "platform/user/clipboard.h"
#include "platform/user/core/window_record.h"

namespace parlotte::user {

struct Menu;
class MenuLoop;

inline constexpr size_t kKeyCount = 256;

struct Keyboard {
  void Change(uint16_t key, bool isDown);
  KeyState Get(uint16_t key) const { return {down[key % kKeyCount], toggled[key % kKeyCount]}; }

  std::bitset<kKeyCount> down;
  std::bitset<kKeyCount> toggled;
};

// An event of the host that has not become a message yet.
struct QueuedInput {
  uint64_t serial = 0;
  HostEvent event;
  uint32_t time = 0;
  POINT pointer;
  Keyboard keys;  // As they were just after the event.
  bool isRepeat = false;
};

struct LastClick {
  uint16_t button = 0;
  HWND window{};
  uint32_t time = 0;
  POINT point;
};

struct InputState {
  std::deque<QueuedInput> queue;
  uint64_t nextSerial = 1;
  QueuedInput lastTaken;
  Keyboard keysNow;
  Keyboard keysAtLastMessage;
  POINT pointer;
  LastClick lastClick;
  bool isCursorStale = false;   // Another window may have come under the pointer.
  bool isMenuKeyAlone = false;  // Alt or F10 went down, and nothing else since.

  HWND active{};
  HWND focus{};
  HWND capture{};
  HWND systemModal{};
  bool isActivationLost = false;  // The active window went, and no other could take over.
  // These count changes, so that a call can tell that a handler has overruled it.
  uint64_t activations = 0;
  uint64_t focusChanges = 0;
};

struct Timer {
  HWND window{};
  uint16_t id = 0;
  uint32_t interval = 0;
  uint32_t due = 0;
  TIMERPROC procedure;
};

struct QueueState {
  std::deque<MSG> posted;
  std::optional<int> exitCode;
  MSG lastFetched;
  uint32_t lastFetchTime = 0;
  bool hasNews = false;  // Since the last fetch.
  std::vector<Timer> timers;
  uint16_t lastTimerId = 0;
  HandleTable<HHOOK, MessageFilter> filters;
  std::vector<HHOOK> filterOrder;  // The newest first.
  std::vector<std::pair<uint32_t, LParam>> tokens;
  uint16_t lastToken = 0;
};

// A context that GetDC, GetWindowDC or BeginPaint has given out.
struct OpenDC {
  enum class Area { kScreen, kWindow, kClient };

  HDC dc{};
  HWND window{};
  Area area = Area::kClient;
  std::optional<Region> limit;  // What BeginPaint found invalid, in client coordinates.
};

struct PaintState {
  std::vector<OpenDC> openDCs;
  std::deque<HWND> order;  // The windows that needed painting when last looked for.
  bool isOrderStale = false;
  uint32_t lastPresentTime = 0;
};

struct CaretState {
  HWND window{};
  RECT rect;
  int hideCount = 0;
  bool isDrawn = false;
  uint32_t nextBlink = 0;
};

// A cursor or an icon.
struct Sprite {
  Image image;
  POINT hotSpot;
  bool isShared = false;
};

struct SpriteState {
  HandleTable<uint16_t, Sprite> table;
  std::map<std::tuple<const char*, int, int>, uint16_t> loaded;  // By art and hot spot.
  HCURSOR cursor{};
};

struct ClipboardState {
  std::map<ClipboardFormat, std::vector<uint8_t>> data;
  std::string hostText;  // The host's text when `data` was last in step with it.
  std::vector<std::string> formatNames;
};

struct Drop {
  std::vector<std::string> paths;
  POINT point;
};

struct State {
  Host* host = nullptr;
  std::map<std::string, std::shared_ptr<WNDCLASS>> classes;  // By upper-case name.
  HandleTable<HWND, Window> windows;
  HWND desktop{};
  int defaultPlacements = 0;
  bool isAskingToEnd = false;
  int messageBoxEchoes = 0;  // MessageBoxEcho scopes that are open.

  InputState input;
  QueueState queue;
  PaintState paint;
  CaretState caret;
  SpriteState sprites;
  ClipboardState clipboard;
  HandleTable<HDROP, Drop> drops;
  HandleTable<HMENU, Menu> menus;
  MenuLoop* menuLoop = nullptr;
};

State& GetState();

// Whether a tick count has come, allowing for the clock's wrapping round.
constexpr bool HasCome(uint32_t time, uint32_t now) {
  return static_cast<int32_t>(now - time) >= 0;
}

}  // namespace parlotte::user
