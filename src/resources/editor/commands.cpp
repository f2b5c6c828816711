/*
 * Builds the editor's menu bar and keyboard tables as constants from the command ids, so that a
 * menu item and a key with the same id lead to the same command. The submenus are joined in kBar,
 * which becomes kEditorMenu. Both accelerator tables come from kKeys, the second without the
 * leading entries.
 */
#include "resources/editor/commands.h"

namespace parlotte {
namespace {

constexpr MenuEntry kFile[] = {
    {"&Open...", kCmdOpen}, {"&Save", kCmdSave}, {"Save &As...", kCmdSaveAs},
    kMenuSeparator,         {"E&xit", kCmdExit}, {"A&bout Parlotte...", kCmdAbout},
};

// The text after the tab character is only displayed; the key itself works through kKeys, and the
// two must be changed together.
constexpr MenuEntry kEdit[] = {
    {"&Undo\tCtrl+Z", kCmdUndo},
    kMenuSeparator,
    {"Object &Selector\tCtrl+S", kCmdObjectSelector},
    {"&Window Grabber\tCtrl+W", kCmdWindowGrabber, MF_CHECKED},
};

constexpr MenuEntry kOptions[] = {
    {"&Use Grid", kCmdUseGrid},
    {"Sho&w Grid", kCmdShowGrid},
    {"&Align to Grid", kCmdAlignToGrid},
    {"&Tab Order", kCmdTabOrder},
    {"&Show Sample Text", kCmdSampleText},
    {"Show Design Scroll &Bars", kCmdDesignScrollBars},
};

constexpr MenuEntry kResource[] = {
    {"&Export Resources To...", kCmdExportResources},
    {"&Import Resources From...", kCmdImportResources},
    kMenuSeparator,
    {"E&dit Strings...", kCmdEditStrings},
};

constexpr MenuEntry kSearch[] = {
    {"&Find...", kCmdFind},
    {"&Repeat Last Find\tF3", kCmdRepeatFind},
    {"&Change...", kCmdChange},
};

// "&Options" must stay at index 2, which kOptionsMenuPosition repeats. The last two entries are
// commands placed directly on the bar.
constexpr MenuEntry kBar[] = {
    Submenu("&File", kFile),
    Submenu("&Edit", kEdit),
    Submenu("&Options", kOptions),
    Submenu("&Resource", kResource),
    Submenu("&Search", kSearch),
    {"&Hidden Items!", kCmdHiddenItems},
    {"&Run!", kCmdRun},
};

// How many entries at the start of kKeys the editing table leaves out.
constexpr size_t kToolKeyCount = 2;

// Ctrl+S and Ctrl+W must stay in front, as they are dropped by position. F2 gives kCmdOptions,
// which has no menu item.
constexpr Accelerator kKeys[] = {
    {'S', kCmdObjectSelector, FCONTROL},
    {'W', kCmdWindowGrabber, FCONTROL},
    {VK_BACK, kCmdUndo, FALT},
    {'Z', kCmdUndo, FCONTROL},
    {VK_F2, kCmdOptions},
    {VK_F3, kCmdRepeatFind},
};

}  // namespace

constinit const MenuTemplate kEditorMenu = kBar;
constinit const AcceleratorTable kOutlineAccelerators = kKeys;
// Leaves four of the six keys: Alt+Backspace, Ctrl+Z, F2 and F3.
constinit const AcceleratorTable kEditAccelerators = AcceleratorTable(kKeys).subspan(kToolKeyCount);

}  // namespace parlotte
