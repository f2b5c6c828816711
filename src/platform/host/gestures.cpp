/*
 * Turns clicks, drags, key names and text into single events and pauses at the end of a
 * HeadlessHost's queue, so a call returns before the program has seen any of it. Time is reckoned
 * as it will be once the queue is done, not as it is now. The mouse methods build on MoveTo,
 * ButtonDown and ButtonUp; the keyboard methods share one Shift state, which decides what
 * character a later KeyDown carries.
 */
#include "platform/host/gestures.h"

#include <algorithm>

#include "base/text.h"

namespace parlotte {
namespace {

constexpr uint32_t kTimeBetweenClicks = 600;
constexpr int kDragMoves = 4;
constexpr uint32_t kDragMoveTime = 125;

struct KeyName {
  std::string_view name;
  uint16_t key;
};

constexpr KeyName kKeyNames[] = {
    {"Shift", VK_SHIFT},      {"Ctrl", VK_CONTROL},    {"Alt", VK_MENU},
    {"Enter", VK_RETURN},     {"Escape", VK_ESCAPE},   {"Esc", VK_ESCAPE},
    {"Tab", VK_TAB},          {"Space", VK_SPACE},     {"Backspace", VK_BACK},
    {"Insert", VK_INSERT},    {"Delete", VK_DELETE},   {"Home", VK_HOME},
    {"End", VK_END},          {"PageUp", VK_PRIOR},    {"PageDown", VK_NEXT},
    {"Left", VK_LEFT},        {"Right", VK_RIGHT},     {"Up", VK_UP},
    {"Down", VK_DOWN},        {"Minus", VK_OEM_MINUS}, {"Plus", VK_ADD},
    {"CapsLock", VK_CAPITAL}, {"NumLock", VK_NUMLOCK}, {"Pause", VK_PAUSE},
};

// The keys beside letters and digits that type something.
struct KeyCharacter {
  uint16_t key;
  char character;
};

constexpr KeyCharacter kKeyCharacters[] = {
    {VK_SPACE, ' '}, {VK_OEM_MINUS, '-'}, {VK_OEM_COMMA, ','}, {VK_OEM_PERIOD, '.'}, {VK_ADD, '+'},
};

constexpr bool IsUpperCaseLetter(int character) { return character >= 'A' && character <= 'Z'; }

uint16_t KeyThatTypes(char character) {
  if (character == '\n') return VK_RETURN;
  if (character == '\t') return VK_TAB;
  const char upper = ToUpper(character);
  // The virtual-key codes of letters and digits are their capital ASCII codes, so 'a' and 'A' both
  // give 0x41.
  if (IsUpperCaseLetter(upper) || IsDigit(upper)) return static_cast<uint16_t>(upper);
  const auto* found = std::ranges::find(kKeyCharacters, character, &KeyCharacter::character);
  // A character without a key here still gets one, so a single character never makes ParseKey
  // fail.
  return found != std::end(kKeyCharacters) ? found->key : uint16_t{VK_OEM_8};
}

// Shift changes letters only: the 1 key gives '1' with or without it. A key that is not listed
// gives '\0'.
char CharacterOf(uint16_t key, bool isShifted) {
  const char plain = static_cast<char>(key);
  if (IsUpperCaseLetter(key)) return isShifted ? plain : ToLower(plain);
  if (IsDigit(plain)) return plain;
  const auto* found = std::ranges::find(kKeyCharacters, key, &KeyCharacter::key);
  return found != std::end(kKeyCharacters) ? found->character : '\0';
}

std::optional<uint16_t> ParseKey(std::string_view name) {
  // Comes before the function keys, so that "F" alone is the letter.
  if (name.size() == 1) return KeyThatTypes(name[0]);
  for (const KeyName& known : kKeyNames) {
    if (EqualsIgnoringCase(name, known.name)) return known.key;
  }
  if (!ConsumePrefix(name, "F")) return std::nullopt;
  // "F5" gives VK_F1 + 5 - 1. A number that cannot be read counts as 0, which lands just below
  // VK_F1 and is refused.
  const int64_t key = VK_F1 + ParseInteger(name).value_or(0) - 1;
  if (key < VK_F1 || key > VK_F12) return std::nullopt;
  return static_cast<uint16_t>(key);
}

}  // namespace

std::optional<std::vector<uint16_t>> ParseKeys(std::string_view combination) {
  std::vector<uint16_t> keys;
  // The plus sign is the separator, so its key has to be written as "Plus".
  for (std::string_view name : Split(combination, '+')) {
    const std::optional<uint16_t> key = ParseKey(name);
    if (!key) return std::nullopt;
    keys.push_back(*key);
  }
  return keys;
}

void Gestures::MoveTo(POINT point) { host_.Enqueue(PointerMoved{point}); }

void Gestures::ButtonDown(uint16_t button) {
  if (lastPressTime_) {
    // Unsigned subtraction stays right when the tick count wraps round. A press 200 ms after the
    // last one queues a pause of 400 ms.
    const uint32_t elapsed = host_.TimeAfterPendingSteps() - *lastPressTime_;
    if (elapsed < kTimeBetweenClicks) host_.EnqueuePause(kTimeBetweenClicks - elapsed);
  }
  // Read again because the pause above has moved the time at which this press will happen.
  lastPressTime_ = host_.TimeAfterPendingSteps();
  host_.Enqueue(ButtonChanged{button, true});
}

void Gestures::ButtonUp(uint16_t button) { host_.Enqueue(ButtonChanged{button, false}); }

void Gestures::Click(POINT point, uint16_t button) {
  MoveTo(point);
  ButtonDown(button);
  ButtonUp(button);
}

void Gestures::DoubleClick(POINT point, uint16_t button) {
  Click(point, button);
  // Queued directly, since ButtonDown would put its pause between the two presses.
  host_.Enqueue(ButtonChanged{button, true});
  ButtonUp(button);
}

void Gestures::Drag(POINT from, POINT to, uint16_t button) {
  MoveTo(from);
  ButtonDown(button);
  const POINT way = to - from;
  for (int move = 1; move <= kDragMoves; ++move) {
    host_.EnqueuePause(kDragMoveTime);
    // Multiplying before dividing makes the last move end exactly on the target: a way of 10 goes
    // through 2, 5, 7 and 10.
    MoveTo(from + POINT{way.x * move / kDragMoves, way.y * move / kDragMoves});
  }
  ButtonUp(button);
}

void Gestures::KeyDown(uint16_t key) {
  if (key == VK_SHIFT) isShiftDown_ = true;
  host_.Enqueue(KeyChanged{key, true, CharacterOf(key, isShiftDown_)});
}

void Gestures::KeyUp(uint16_t key) {
  if (key == VK_SHIFT) isShiftDown_ = false;
  host_.Enqueue(KeyChanged{key, false});
}

void Gestures::Press(const std::vector<uint16_t>& keys) {
  for (uint16_t key : keys) KeyDown(key);
  std::for_each(keys.rbegin(), keys.rend(), [this](uint16_t key) { KeyUp(key); });
}

void Gestures::Type(std::string_view text) {
  for (char character : text) {
    const uint16_t key = KeyThatTypes(character);
    // A Shift that KeyDown already holds is neither pressed again nor released here.
    const bool needsShift = IsUpperCaseLetter(character) && !isShiftDown_;
    const bool isPrintable = key != VK_RETURN && key != VK_TAB;
    if (needsShift) KeyDown(VK_SHIFT);
    // Carries the character itself, because CharacterOf could not get a '%' back from its key.
    host_.Enqueue(KeyChanged{key, true, isPrintable ? character : '\0'});
    KeyUp(key);
    if (needsShift) KeyUp(VK_SHIFT);
  }
}

}  // namespace parlotte
