// Shared libraries, named by 16-bit handles because those are kept in item data.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace parlotte {

enum class HMODULE : uint16_t {};

// The path of the file that a library name means: "tax.dll" is tax.dll, tax.so or libtax.so,
// wherever SearchFile looks.
std::optional<std::string> FindLibraryFile(std::string_view name);

// Why a library did not load, numbered as a failed load answers: always below 32.
enum class LoadError : uint16_t { kNone = 0, kFileNotFound = 2, kNotALibrary = 11 };

struct ModuleLoad {
  HMODULE module{};
  LoadError error = LoadError::kNone;
};

// Loads the file that FindLibraryFile gives, or else the host's library of that name. A file that
// is not a library of this machine (such as one built for another system) fails to load.
ModuleLoad LoadModule(std::string_view name);
// The same, with the null handle on failure.
HMODULE LoadLibrary(std::string_view name);
void FreeLibrary(HMODULE module);

// Null if the handle is stale or the library has no such function.
void* GetProcAddress(HMODULE module, std::string_view name);

}  // namespace parlotte
