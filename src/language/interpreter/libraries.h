// The libraries whose functions an application declares (see docs/external-functions.md).
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/kernel/modules.h"

namespace parlotte {

class ExternalLibrary {
 public:
  // Null when the library cannot be found or loaded. "kernel.exe" is part of the program.
  static std::shared_ptr<ExternalLibrary> Open(std::string_view name);

  ~ExternalLibrary();
  ExternalLibrary(const ExternalLibrary&) = delete;
  ExternalLibrary& operator=(const ExternalLibrary&) = delete;

  // The function that the library's ordinal map gives for `ordinal`, or else the one of that name.
  // Null if there is none.
  void* Find(std::string_view function, uint16_t ordinal = 0) const;

 private:
  ExternalLibrary(HMODULE module, std::string ordinalMap)
      : module_(module), ordinalMap_(std::move(ordinalMap)) {}

  HMODULE module_;          // none for the kernel
  std::string ordinalMap_;  // the path that it would have
};

}  // namespace parlotte
