// Makes a run-only file from a text outline, with no display: the work of the mkapp tool.
#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

namespace parlotte {

// Hears of an error and the line of the source that it is about; 0 for none.
using SourceErrorHandler = std::function<void(uint32_t line, std::string_view text)>;

// Whether the file was written. Files that the source names are found from the current directory.
bool MakeApplication(std::string_view source, std::string_view targetPath,
                     const SourceErrorHandler& onError);

}  // namespace parlotte
