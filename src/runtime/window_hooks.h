// Joins live windows to the running application, by filling the window layer's runtime hooks.
#pragma once

namespace parlotte {

// After WndStartup. WndShutdown undoes it.
void WndRuntimeStartup();

}  // namespace parlotte
