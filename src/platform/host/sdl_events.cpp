/*
 * Translates SDL's input events into the host's own, appending them to a list that the caller
 * keeps. The list is also the memory between calls: typed text is joined to the key press at its
 * end, and a dropped file to the drop at its end. Events must therefore be translated in the order
 * in which SDL delivers them.
 */
#include "platform/host/sdl_events.h"

#include <SDL.h>

#include <algorithm>

#include "base/code_page.h"
#include "platform/keys.h"

namespace parlotte {
namespace {

struct KeyMapping {
  SDL_Keycode code;
  uint16_t key;
  // 0 if Num Lock makes no difference to the key.
  uint16_t keyWithoutNumLock = 0;
};

// The right Alt key is left to the keyboard layout, which often types with it.
constexpr KeyMapping kKeys[] = {
    {SDLK_BACKSPACE, VK_BACK},
    {SDLK_TAB, VK_TAB},
    {SDLK_RETURN, VK_RETURN},
    {SDLK_KP_ENTER, VK_RETURN},
    {SDLK_ESCAPE, VK_ESCAPE},
    {SDLK_SPACE, VK_SPACE},
    {SDLK_LSHIFT, VK_SHIFT},
    {SDLK_RSHIFT, VK_SHIFT},
    {SDLK_LCTRL, VK_CONTROL},
    {SDLK_RCTRL, VK_CONTROL},
    {SDLK_LALT, VK_MENU},
    {SDLK_PAUSE, VK_PAUSE},
    {SDLK_CAPSLOCK, VK_CAPITAL},
    {SDLK_NUMLOCKCLEAR, VK_NUMLOCK},
    {SDLK_SCROLLLOCK, VK_SCROLL},
    {SDLK_PAGEUP, VK_PRIOR},
    {SDLK_PAGEDOWN, VK_NEXT},
    {SDLK_END, VK_END},
    {SDLK_HOME, VK_HOME},
    {SDLK_LEFT, VK_LEFT},
    {SDLK_UP, VK_UP},
    {SDLK_RIGHT, VK_RIGHT},
    {SDLK_DOWN, VK_DOWN},
    {SDLK_INSERT, VK_INSERT},
    {SDLK_DELETE, VK_DELETE},
    {SDLK_EQUALS, VK_OEM_PLUS},
    {SDLK_PLUS, VK_OEM_PLUS},
    {SDLK_COMMA, VK_OEM_COMMA},
    {SDLK_MINUS, VK_OEM_MINUS},
    {SDLK_PERIOD, VK_OEM_PERIOD},
    {SDLK_KP_MULTIPLY, VK_MULTIPLY},
    {SDLK_KP_PLUS, VK_ADD},
    {SDLK_KP_MINUS, VK_SUBTRACT},
    {SDLK_KP_DIVIDE, VK_DIVIDE},
    {SDLK_KP_PERIOD, VK_DECIMAL, VK_DELETE},
    {SDLK_KP_0, VK_NUMPAD0, VK_INSERT},
    {SDLK_KP_1, VK_NUMPAD0 + 1, VK_END},
    {SDLK_KP_2, VK_NUMPAD0 + 2, VK_DOWN},
    {SDLK_KP_3, VK_NUMPAD0 + 3, VK_NEXT},
    {SDLK_KP_4, VK_NUMPAD0 + 4, VK_LEFT},
    {SDLK_KP_5, VK_NUMPAD0 + 5, VK_CLEAR},
    {SDLK_KP_6, VK_NUMPAD0 + 6, VK_RIGHT},
    {SDLK_KP_7, VK_NUMPAD0 + 7, VK_HOME},
    {SDLK_KP_8, VK_NUMPAD0 + 8, VK_UP},
    {SDLK_KP_9, VK_NUMPAD9, VK_PRIOR},
};

// 0 for a key that the window system does not know; what it types still arrives as text.
uint16_t VirtualKey(const SDL_Keysym& key) {
  // SDL names letters by their small ASCII codes and virtual keys use the capitals, so SDLK_c
  // gives 'A' + 2, which is 'C'. For digits both codes are the same.
  if (key.sym >= SDLK_a && key.sym <= SDLK_z) return static_cast<uint16_t>('A' + key.sym - SDLK_a);
  if (key.sym >= SDLK_0 && key.sym <= SDLK_9) return static_cast<uint16_t>(key.sym);
  if (key.sym >= SDLK_F1 && key.sym <= SDLK_F12)
    return static_cast<uint16_t>(VK_F1 + key.sym - SDLK_F1);
  const auto* found = std::ranges::find(kKeys, key.sym, &KeyMapping::code);
  if (found == std::end(kKeys)) return 0;
  // Keypad 7 is VK_NUMPAD0 + 7 with Num Lock on and VK_HOME with it off.
  return found->keyWithoutNumLock && !(key.mod & KMOD_NUM) ? found->keyWithoutNumLock : found->key;
}

// Virtual-key codes below '0' are keys such as Enter, Tab and the arrows, with Space as the
// exception. The range from VK_F1 to VK_SCROLL also takes in Num Lock. Text that follows one of
// these gets its own key instead.
bool CanType(uint16_t key) {
  const bool isFunctionKey = key >= VK_F1 && key <= VK_SCROLL;
  return key == VK_SPACE || (key >= '0' && !isFunctionKey);
}

// Text belongs to the key that has just gone down. Other text, such as what a dead key or an
// input method composes, gets a key of its own.
void AddText(const char* utf8, std::vector<HostEvent>& events) {
  for (char character : Utf8ToAnsi(utf8)) {
    auto* last = events.empty() ? nullptr : std::get_if<KeyChanged>(&events.back());
    // A key takes one character only. If "ab" arrives after a key press, 'a' goes to that key and
    // 'b' gets a VK_OEM_8 press and release.
    if (last && last->isDown && !last->character && CanType(last->key)) {
      last->character = character;
    } else {
      events.emplace_back(KeyChanged{VK_OEM_8, true, character});
      events.emplace_back(KeyChanged{VK_OEM_8, false});
    }
  }
}

// Buttons other than these three add no event.
void AddButton(const SDL_MouseButtonEvent& event, std::vector<HostEvent>& events) {
  const bool isDown = event.state == SDL_PRESSED;
  if (event.button == SDL_BUTTON_LEFT) events.emplace_back(ButtonChanged{VK_LBUTTON, isDown});
  if (event.button == SDL_BUTTON_RIGHT) events.emplace_back(ButtonChanged{VK_RBUTTON, isDown});
  if (event.button == SDL_BUTTON_MIDDLE) events.emplace_back(ButtonChanged{VK_MBUTTON, isDown});
}

void AddDroppedFile(char* path, std::vector<HostEvent>& events) {
  // SDL reports each file of a drop in an event of its own. Three in a row become one FilesDropped
  // with three paths, unless another event comes between them or the list is emptied.
  if (events.empty() || !std::holds_alternative<FilesDropped>(events.back())) {
    events.emplace_back(FilesDropped{});
  }
  std::get<FilesDropped>(events.back()).hostPaths.emplace_back(path);
  // SDL leaves the path to the receiver to free, which has to wait until the line above has copied
  // it.
  SDL_free(path);
}

}  // namespace

void TranslateSdlInput(const SDL_Event& event, int scale, std::vector<HostEvent>& events) {
  switch (event.type) {
    case SDL_MOUSEMOTION:
      // From window pixels to screen pixels, rounding towards zero: at a scale of 2, an x of 101
      // becomes 50. The scale must not be 0.
      events.emplace_back(PointerMoved{{event.motion.x / scale, event.motion.y / scale}});
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: AddButton(event.button, events); break;
    case SDL_MOUSEWHEEL:
      // A purely sideways turn has a y of 0 and is dropped.
      if (event.wheel.y != 0) events.emplace_back(WheelTurned{event.wheel.y});
      break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      if (const uint16_t key = VirtualKey(event.key.keysym)) {
        // SDL repeats SDL_KEYDOWN while a key is held, and each repeat is passed on as another
        // press.
        events.emplace_back(KeyChanged{key, event.type == SDL_KEYDOWN});
      }
      break;
    case SDL_TEXTINPUT: AddText(event.text.text, events); break;
    case SDL_DROPFILE: AddDroppedFile(event.drop.file, events); break;
    // Dropped text is not used, but its memory still has to be freed.
    case SDL_DROPTEXT: SDL_free(event.drop.file); break;
    case SDL_QUIT: events.emplace_back(CloseRequested{}); break;
  }
}

}  // namespace parlotte
