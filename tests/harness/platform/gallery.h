// A small program that shows everything that the platform layer has: an MDI frame with a menu bar,
// documents, a dialog with every control, message boxes and the common dialogs.
#pragma once

#include <span>
#include <string>

namespace parlotte {

// Needs a window session. What the user enters in the dialog is written to C:\GALLERY.TXT.
int RunGallery(std::span<const std::string> arguments);

}  // namespace parlotte
