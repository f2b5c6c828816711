// The host that people use: one resizable window on their desktop.
#pragma once

#include <memory>
#include <string>

#include "platform/host/host.h"

namespace parlotte {

// Null, after saying why on standard error, if there is no display.
std::unique_ptr<Host> OpenSdlHost(const std::string& title);

}  // namespace parlotte
