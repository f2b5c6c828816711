// The editor's commands, with its menu and accelerators.
#pragma once

#include <cstdint>

#include "platform/user/templates.h"

namespace parlotte {

enum EditorCommand : uint16_t {
  kCmdWindowGrabber = 223,
  kCmdObjectSelector = 225,
  kCmdAbout = 500,
  kCmdUseGrid = 511,
  kCmdDesignScrollBars = 512,
  kCmdOpen = 515,
  kCmdSave = 519,
  kCmdSaveAs = 520,
  kCmdUndo = 524,
  kCmdRun = 525,
  kCmdExportResources = 526,
  kCmdImportResources = 527,
  kCmdEditStrings = 528,
  kCmdAlignToGrid = 600,
  kCmdShowGrid = 606,
  kCmdExit = 770,
  kCmdFind = 800,
  kCmdChange = 801,
  kCmdRepeatFind = 802,
  kCmdOptions = 900,
  kCmdHiddenItems = 902,
  kCmdAlignLeft = 910,
  kCmdAlignCenter = 911,
  kCmdAlignRight = 912,
  kCmdAlignTop = 913,
  kCmdAlignMiddle = 914,
  kCmdAlignBottom = 915,
  kCmdSpaceAcross = 916,
  kCmdSpaceDown = 917,
  kCmdTabOrder = 918,
  kCmdEqualWidth = 919,
  kCmdEqualHeight = 920,
  kCmdEqualSize = 921,
  kCmdSampleText = 922,
};

// The place of "Options" in the menu bar.
inline constexpr int kOptionsMenuPosition = 2;

extern const MenuTemplate kEditorMenu;

// The second table serves while text is being typed.
extern const AcceleratorTable kOutlineAccelerators;
extern const AcceleratorTable kEditAccelerators;

}  // namespace parlotte
