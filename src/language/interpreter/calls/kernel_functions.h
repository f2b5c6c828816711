// The functions that an application can declare under the library "kernel.exe".
#pragma once

#include <string_view>

namespace parlotte::exec {

// By name, without regard to case. Null if there is none.
void* FindKernelFunction(std::string_view name);

}  // namespace parlotte::exec
