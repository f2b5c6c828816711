/*
 * Finds a function by name in a fixed table and gives its bare address, to be called with the
 * types that its definition has. The profile functions pass their arguments on to shared profile
 * code, and every one that yields text ends in the same bounded copy. They keep no state here, so
 * the order of calls does not matter to this code.
 */
#include "language/interpreter/calls/kernel_functions.h"

#include <cstdint>
#include <cstring>

#include "base/text.h"
#include "platform/kernel/clock.h"
#include "platform/kernel/paths.h"
#include "platform/kernel/profile.h"

namespace parlotte::exec {
namespace {

// As much of a text as fits, and its length.
int16_t CopyOut(std::string_view text, char* buffer, int16_t size) {
  // With no room at all, not even the ending zero is written. Otherwise one byte is held back for
  // it: "WINDOWS" with a size of 4 leaves "WIN" and returns 3.
  if (size <= 0) return 0;
  const size_t length = text.copy(buffer, static_cast<size_t>(size - 1));
  buffer[length] = '\0';
  return static_cast<int16_t>(length);
}

uint16_t PrivateInt(const char* section, const char* key, int16_t fallback, const char* file) {
  // Keeps the low 16 bits without their sign, so -1 comes out as 65535.
  return static_cast<uint16_t>(GetProfileInt(section, key, fallback, file));
}

int16_t PrivateString(const char* section, const char* key, const char* fallback, char* buffer,
                      int16_t size, const char* file) {
  return CopyOut(GetProfileString(section, key, fallback, file), buffer, size);
}

int16_t WritePrivateString(const char* section, const char* key, const char* value,
                           const char* file) {
  return WriteProfileString(section, key, value, file);
}

uint16_t WinIniInt(const char* section, const char* key, int16_t fallback) {
  return static_cast<uint16_t>(GetProfileInt(section, key, fallback));
}

int16_t WinIniString(const char* section, const char* key, const char* fallback, char* buffer,
                     int16_t size) {
  return CopyOut(GetProfileString(section, key, fallback), buffer, size);
}

int16_t WriteWinIniString(const char* section, const char* key, const char* value) {
  return WriteProfileString(section, key, value);
}

int16_t WindowsDirectory(char* buffer, int16_t size) {
  return CopyOut(kWindowsDirectory, buffer, size);
}

int16_t TextLength(const char* text) { return static_cast<int16_t>(std::strlen(text)); }

template <typename Function>
void* Entry(Function* function) {
  // The signature is lost here. A caller has to describe the result and arguments exactly as the
  // function declares them.
  return reinterpret_cast<void*>(function);
}

}  // namespace

void* FindKernelFunction(std::string_view name) {
  const std::pair<std::string_view, void*> functions[] = {
      {"GetPrivateProfileInt", Entry(PrivateInt)},
      {"GetPrivateProfileString", Entry(PrivateString)},
      {"WritePrivateProfileString", Entry(WritePrivateString)},
      {"GetProfileInt", Entry(WinIniInt)},
      {"GetProfileString", Entry(WinIniString)},
      {"WriteProfileString", Entry(WriteWinIniString)},
      {"GetWindowsDirectory", Entry(WindowsDirectory)},
      {"GetTickCount", Entry(GetTickCount)},
      {"lstrlen", Entry(TextLength)},
  };
  for (const auto& [exported, entry] : functions) {
    if (EqualsIgnoringCase(exported, name)) return entry;
  }
  return nullptr;
}

}  // namespace parlotte::exec
