/*
 * Opens host shared objects under DOS-style library names and hands out small handles for them. A
 * name is expanded into spellings, the first one found as a file is opened, and dlopen's pointer
 * goes into one process-wide table. Symbol lookup and freeing both go through that table, so
 * callers hold only the handle.
 */
#include "platform/kernel/modules.h"

#include <dlfcn.h>

#include <array>

#include "base/code_page.h"
#include "base/format.h"
#include "base/handle_table.h"
#include "platform/kernel/files.h"
#include "platform/kernel/paths.h"

namespace parlotte {
namespace {

HandleTable<HMODULE, void>& Modules() {
  static HandleTable<HMODULE, void> modules;
  return modules;
}

// The directory keeps its trailing separator, so "C:\APP\tax.dll" gives itself, "C:\APP\tax.so"
// and "C:\APP\libtax.so".
std::array<std::string, 3> Spellings(std::string_view name) {
  const std::string_view directory = DirectoryPart(name);
  std::string_view stem = FileNamePart(name);
  stem.remove_suffix(ExtensionPart(name).size());
  return {std::string(name), Format("%s%s.so", directory, stem),
          Format("%slib%s.so", directory, stem)};
}

struct Opened {
  void* library = nullptr;
  LoadError error = LoadError::kNone;
};

Opened OpenSharedObject(std::string_view name) {
  // RTLD_NOW makes an unresolved symbol fail the load here, not at a later call.
  constexpr int kMode = RTLD_NOW | RTLD_LOCAL;
  if (const std::optional<std::string> file = FindLibraryFile(name)) {
    void* library = dlopen(HostPath(*file).value().c_str(), kMode);
    // A file that was found but does not open ends the search; the host's libraries are not tried.
    return {library, library ? LoadError::kNone : LoadError::kNotALibrary};
  }
  // Only a bare name may fall through to the host's own library search.
  if (name.empty() || !DirectoryPart(name).empty()) return {nullptr, LoadError::kFileNotFound};
  for (const std::string& spelling : Spellings(name)) {
    if (void* library = dlopen(AnsiToUtf8(spelling).c_str(), kMode)) return {library};
  }
  return {nullptr, LoadError::kFileNotFound};
}

}  // namespace

std::optional<std::string> FindLibraryFile(std::string_view name) {
  for (const std::string& spelling : Spellings(name)) {
    if (std::optional<std::string> file = SearchFile(spelling)) return file;
  }
  return std::nullopt;
}

ModuleLoad LoadModule(std::string_view name) {
  const Opened opened = OpenSharedObject(name);
  if (!opened.library) return {.error = opened.error};
  // The deleter ties dlclose to the last owner of the pointer.
  return {Modules().Add(std::shared_ptr<void>(opened.library, dlclose))};
}

HMODULE LoadLibrary(std::string_view name) { return LoadModule(name).module; }

void FreeLibrary(HMODULE module) { Modules().Remove(module); }

void* GetProcAddress(HMODULE module, std::string_view name) {
  void* library = Modules().Find(module);
  return library ? dlsym(library, AnsiToUtf8(name).c_str()) : nullptr;
}

}  // namespace parlotte
