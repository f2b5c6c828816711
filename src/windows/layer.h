// Start-up and shut-down of the window layer.
#pragma once

namespace parlotte {

// Registers the window classes and makes the shared tables.
bool WndStartup();
// Destroys the item windows that are left, frees the shared tables and puts the hooks back to their
// defaults. The classes go with the window session.
void WndShutdown();

}  // namespace parlotte
