/*
 * Wraps a loaded module, or the built-in kernel functions, behind one lookup. A null module stands
 * for the kernel, so Find takes its other branch and the destructor frees nothing.
 */
#include "language/interpreter/libraries.h"

#include "base/text.h"
#include "language/interpreter/calls/kernel_functions.h"
#include "platform/kernel/profile.h"

namespace parlotte {

std::shared_ptr<ExternalLibrary> ExternalLibrary::Open(std::string_view name) {
  const bool isKernel = EqualsIgnoringCase(name, "kernel.exe");
  const HMODULE module = isKernel ? HMODULE{} : LoadLibrary(name);
  if (!isKernel && module == HMODULE{}) return nullptr;
  // The map's path is the library's path with .ini added: foo.dll gives foo.dll.ini.
  const auto file = isKernel ? std::nullopt : FindLibraryFile(name);
  return std::shared_ptr<ExternalLibrary>(new ExternalLibrary(module, file ? *file + ".ini" : ""));
}

ExternalLibrary::~ExternalLibrary() {
  if (module_ != HMODULE{}) FreeLibrary(module_);
}

void* ExternalLibrary::Find(std::string_view function, uint16_t ordinal) const {
  if (module_ == HMODULE{}) return exec::FindKernelFunction(function);
  if (ordinal == 0 || ordinalMap_.empty()) return GetProcAddress(module_, function);
  // For ordinal 12 the key "12" gives the exported name; without that key the declared name is the
  // default.
  return GetProcAddress(
      module_, GetProfileString("Ordinals", std::to_string(ordinal), function, ordinalMap_));
}

}  // namespace parlotte
