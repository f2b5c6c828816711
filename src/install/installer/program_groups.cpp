#include "install/installer/program_groups.h"

#include <optional>
#include <string>

#include "base/format.h"
#include "install/installer/dialogs.h"
#include "install/installer/inf_reader.h"
#include "install/installer/progress.h"
#include "install/installer/state.h"
#include "install/installer/strings.h"
#include "platform/kernel/files.h"
#include "platform/kernel/profile.h"
#include "platform/user/metrics.h"

namespace parlotte {
namespace {

// Program Manager's next window: a tenth of the screen in from each side, two from the bottom.
void PlaceProgramManager() {
  const std::optional<std::string> progmanIni = SearchFile("PROGMAN.INI");
  if (!progmanIni) return;
  const int width = GetSystemMetrics(SM_CXSCREEN);
  const int height = GetSystemMetrics(SM_CYSCREEN);
  WriteProfileString("Settings", "Window",
                     Format("%d %d %d %d 1", width / 10, height / 10, width - width / 10,
                            height - 2 * (height / 10)),
                     *progmanIni);
}

}  // namespace

int WsBuildProgmanGroups() {
  PlaceProgramManager();
  const std::optional<InfLine> first = InfFindSection(*Ws().inf, "progman.groups");
  if (!first) return 0;
  WsProgressOpen(Ws().mainWindow);
  WsProgressLine(ws_ids::kLine1, WsLoadString(WsString::kBuildingGroups));
  WsProgressRange(InfCountLines(first));
  for (std::optional<InfLine> line = first; line; line = InfNextLine(*line)) {
    WsProgressLine(ws_ids::kLine2, InfGetField(*line, 1).value_or(""));
    // No Program Manager answers on this system: without one, a group's items are passed over.
    WsProgressAdvance(1);
  }
  WsProgressClose();
  return 1;
}

}  // namespace parlotte
