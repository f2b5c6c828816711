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

// Loads the file that FindLibraryFile gives, or else the host's library of that name. Answers the
// null handle on failure.
HMODULE LoadLibrary(std::string_view name);
void FreeLibrary(HMODULE module);

// Null if the handle is stale or the library has no such function.
void* GetProcAddress(HMODULE module, std::string_view name);

}  // namespace parlotte
