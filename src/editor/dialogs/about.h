// The About box.
#pragma once

namespace parlotte {

void EdcShowAboutBox();

}  // namespace parlotte
