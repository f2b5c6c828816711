/*
 * Lays out the installer's dialogs as tables fixed at compile time: an array of controls, wrapped
 * by Modal with a caption, a size and a font. WsDialogTemplate picks a template by id, and
 * WsDialogBox in frame.cpp runs it. Texts that name an INF value as section.key, such as
 * "dialog.caption", are placeholders until WsCenterDialog has them replaced. The order of the
 * controls in an array is also the order in which Tab visits them, so moving a row changes more
 * than the look.
 */
#include "install/installer/dialogs.h"

#include "install/installer/controls.h"
#include "platform/controls/button.h"
#include "platform/controls/edit.h"
#include "platform/controls/static.h"

namespace parlotte {
namespace {

using namespace ws_ids;

constexpr uint32_t kTab = WS_TABSTOP;
// The button type is a number in the low bits of the style, not a flag, so this cannot be joined
// with another type: BS_DEFPUSHBUTTON (1) | BS_AUTOCHECKBOX (3) gives 3, a plain check box.
constexpr uint32_t kDefault = BS_DEFPUSHBUTTON | WS_TABSTOP;
constexpr uint32_t kField = WS_BORDER | ES_AUTOHSCROLL | WS_TABSTOP;
constexpr uint32_t kPicture = BBS_BITMAP | WS_TABSTOP;
// There is no ES_AUTOHSCROLL, so long lines wrap, and no ES_WANTRETURN, so in a Windows dialog
// Enter presses the default button and Ctrl+Enter starts a new line.
constexpr uint32_t kTextBox = WS_BORDER | ES_MULTILINE | ES_AUTOVSCROLL | WS_VSCROLL | WS_TABSTOP;
constexpr uint32_t kFixedFrame = WS_POPUP | WS_CAPTION | DS_MODALFRAME;

// The text of a bitmap button is the name of its picture: it must match an entry of kPictures in
// images.cpp, where WsLoadBitmap looks it up. The words beside the button are a separate static
// control.
constexpr DialogControl kModeControls[] = {
    {kBitmapButtonClass, "NoOption", kCmdWithDefaults, {12, 10, 28, 24}, kPicture},
    {"Static", "Install Tessaline 4.1 Using Defaults", 100, {48, 16, 140, 10}},
    {kBitmapButtonClass, "Option", kCmdWithOptions, {12, 40, 28, 24}, kPicture},
    {"Static", "Install Tessaline 4.1 Using Options", 101, {48, 46, 140, 10}},
    {kBitmapButtonClass, "Exit", IDCANCEL, {12, 70, 28, 24}, kPicture},
    {"Static", "Exit Installation", 105, {48, 76, 140, 10}},
};

// The two edit fields have the same ids as in kOptionControls, so code that reads or fills them by
// id works with either dialog.
constexpr DialogControl kDirectoryControls[] = {
    {"Static", "Click OK to continue installation in these directories.", 106, {8, 8, 200, 8}},
    {"Static", "Application Directory:", 108, {8, 26, 84, 8}},
    {"Edit", "", kApplicationDirectory, {94, 24, 116, 12}, kField},
    {"Static", "Database Directory:", 109, {8, 44, 84, 8}},
    {"Edit", "", kDatabaseDirectory, {94, 42, 116, 12}, kField},
    {"Button", "OK", IDOK, {52, 64, 50, 14}, kDefault},
    {"Button", "Cancel", IDCANCEL, {116, 64, 50, 14}, kTab},
};

// The check boxes take consecutive ids from kComponentFirst, 200 to 203, so a component's index
// added to the first id gives its box; their number is kShownComponents in dialogs.h. The group
// box only draws a frame. What makes Local and Remote exclude each other is WS_GROUP on Local,
// which starts their group, and WS_GROUP on the static text after Remote, which ends it.
constexpr DialogControl kOptionControls[] = {
    {"Static", "Check the desired options then click OK.", 111, {8, 8, 200, 8}},
    {"Button", "Install Tessaline 4.1", kComponentFirst, {12, 22, 100, 10}, BS_AUTOCHECKBOX | kTab},
    {"Button", "Install Fennick", kComponentFirst + 1, {12, 34, 100, 10}, BS_AUTOCHECKBOX | kTab},
    {"Button", "Install Grollway", kComponentFirst + 2, {12, 46, 100, 10}, BS_AUTOCHECKBOX | kTab},
    {"Button",
     "Install Deployment Files",
     kComponentFirst + 3,
     {12, 58, 100, 10},
     BS_AUTOCHECKBOX | kTab},
    {"Button", "Grollway Repository", 110, {124, 20, 86, 48}, BS_GROUPBOX},
    {"Button", "Local", kFirstChoice, {132, 34, 60, 10}, BS_AUTORADIOBUTTON | WS_GROUP | kTab},
    {"Button", "Remote", kSecondChoice, {132, 48, 60, 10}, BS_AUTORADIOBUTTON},
    {"Static", "Application Directory:", 108, {8, 80, 84, 8}, WS_GROUP},
    {"Edit", "", kApplicationDirectory, {94, 78, 116, 12}, kField},
    {"Static", "Database Directory:", 109, {8, 98, 84, 8}},
    {"Edit", "", kDatabaseDirectory, {94, 96, 116, 12}, kField},
    {"Button", "OK", IDOK, {52, 118, 50, 14}, kDefault},
    {"Button", "Cancel", IDCANCEL, {116, 118, 50, 14}, kTab},
};

constexpr DialogControl kDiskControls[] = {
    {"Static", "Disk", 105, {8, 10, 24, 8}},
    {"Static", "Setup needs the following disk", 110, {40, 8, 160, 8}},
    {"Static", "", kDiskLabel, {40, 20, 160, 8}},
    {"Edit", "", kDiskDirectory, {40, 34, 160, 12}, kField},
    {"Button", "OK", IDOK, {56, 56, 50, 14}, kDefault},
    {"Button", "Cancel", IDCANCEL, {120, 56, 50, 14}, kTab},
};

// The result ids are the installer's own and differ from those of a Windows message box: kCmdRetry
// is 5, which is IDIGNORE there, and kCmdExit is 4, which is IDRETRY. The two sets must not be
// mixed when a result is compared.
constexpr DialogControl kCopyErrorControls[] = {
    {"Static", "", kLine1, {8, 8, 200, 40}, SS_CENTER},
    {"Button", "&Retry", kCmdRetry, {20, 56, 50, 14}, kDefault},
    {"Button", "&Ignore", kCmdIgnore, {83, 56, 50, 14}, kTab},
    {"Button", "&Exit", kCmdExit, {146, 56, 50, 14}, kTab},
};

// The four lines above the bar use the flat text class, which paints ground and text in one
// stroke, so that frequent changes do not flicker.
constexpr DialogControl kProgressControls[] = {
    {kFlatTextClass, "", kLine1, {8, 6, 200, 8}},
    {kFlatTextClass, "", kLine2, {8, 16, 200, 8}},
    {kFlatTextClass, "", kLine3, {8, 26, 200, 8}},
    {kFlatTextClass, "", kLine4, {8, 36, 200, 8}},
    {kProgressBarClass, "", kBar, {8, 48, 200, 12}},
    {"Static", "Press F3 to exit Install.", kNoControlId, {8, 68, 120, 8}},
    {"Button", "Cancel", IDCANCEL, {158, 65, 50, 14}, kTab},
};

// Only the first radio button is a tab stop; the arrow keys move among the three, up to the next
// control with WS_GROUP, which is why Continue carries it. No button has IDCANCEL, yet in a
// Windows dialog Escape still sends that id to the procedure.
constexpr DialogControl kAutoexecChoiceControls[] = {
    {"Static",
     "Setup can add the application directory to the PATH in your AUTOEXEC.BAT.",
     kNoControlId,
     {8, 6, 220, 16}},
    {"Button",
     "&Modify the file for you",
     kFirstChoice,
     {12, 26, 216, 10},
     BS_AUTORADIOBUTTON | WS_GROUP | kTab},
    {"Button",
     "Let you &review and edit changes, before the file is modified",
     kSecondChoice,
     {12, 38, 216, 10},
     BS_AUTORADIOBUTTON},
    {"Button",
     "Let &you modify the file yourself later",
     kThirdChoice,
     {12, 50, 216, 10},
     BS_AUTORADIOBUTTON},
    {"Button", "Continue", kCmdContinue, {90, 68, 56, 14}, kDefault | WS_GROUP},
};

constexpr DialogControl kAutoexecReviewControls[] = {
    {"Static", "New AUTOEXEC.BAT:", kNoControlId, {8, 6, 120, 8}},
    {"Edit", "", kNewText, {8, 16, 240, 60}, kTextBox},
    {"Static", "Current AUTOEXEC.BAT:", kNoControlId, {8, 82, 120, 8}},
    {"Edit", "", kCurrentText, {8, 92, 240, 60}, kTextBox | ES_READONLY},
    {"Button", "Continue", kCmdContinue, {70, 160, 56, 14}, kDefault},
    {"Button", "Cancel", IDCANCEL, {136, 160, 56, 14}, kTab},
};

// kNewText is here the one-line field for the file name, while in the review dialog it is the
// edited text itself; ids need to be unique only within one dialog.
constexpr DialogControl kAutoexecSaveAsControls[] = {
    {"Static", "Save the new AUTOEXEC.BAT as:", kNoControlId, {8, 8, 160, 8}},
    {"Edit", "", kNewText, {8, 20, 200, 12}, kField},
    {"Button", "Save", kCmdSave, {8, 42, 60, 14}, kDefault},
    {"Button", "Don't Save", kCmdDontSave, {78, 42, 60, 14}, kTab},
    {"Button", "Cancel", IDCANCEL, {148, 42, 60, 14}, kTab},
};

constexpr DialogControl kGroupExistsControls[] = {
    {"Static", "", kGroupText, {8, 6, 220, 24}},
    {"Button",
     "Create a group with a &new name",
     kFirstChoice,
     {12, 34, 216, 10},
     BS_AUTORADIOBUTTON | WS_GROUP | kTab},
    {"Button", "&Replace the existing group", kSecondChoice, {12, 46, 216, 10}, BS_AUTORADIOBUTTON},
    {"Button", "&Do not create the group", kThirdChoice, {12, 58, 216, 10}, BS_AUTORADIOBUTTON},
    {"Button", "Continue", kCmdContinue, {60, 76, 56, 14}, kDefault | WS_GROUP},
    {"Button", "Exit", IDCANCEL, {124, 76, 56, 14}, kTab},
};

constexpr DialogControl kGroupNameControls[] = {
    {"Static", "Name of the new program manager group:", kNoControlId, {8, 8, 180, 8}},
    {"Edit", "", kGroupName, {8, 20, 180, 12}, kField},
    {"Button", "OK", IDOK, {40, 40, 50, 14}, kDefault},
    {"Button", "Cancel", IDCANCEL, {104, 40, 50, 14}, kTab},
};

constexpr DialogControl kOlderVersionControls[] = {
    {"Static", "", kVersionText, {8, 8, 220, 40}},
    {"Button", "Continue", kCmdContinue, {60, 54, 56, 14}, kDefault},
    {"Button", "Exit", kCmdExit, {124, 54, 56, 14}, kTab},
};

// The span refers to the array without copying it, so the array must have static storage, as those
// above have. It also takes its length from the array: a control added to a table needs no count
// changed, only a box that is tall enough. In the options dialog the lowest buttons end at 118 +
// 14 = 132 in a box of 140.
constexpr DialogTemplate Modal(std::string_view caption, DialogUnits box,
                               std::span<const DialogControl> controls, bool systemFont = true) {
  return {.caption = caption,
          .box = box,
          .style = kFixedFrame,
          .fontName = systemFont ? "" : "Helv",
          .controls = controls};
}

constexpr DialogTemplate kModeDialog = Modal("dialog.caption", {0, 0, 196, 104}, kModeControls);
constexpr DialogTemplate kDiskDialog =
    Modal("dialog.caption", {0, 0, 208, 78}, kDiskControls, false);
constexpr DialogTemplate kCopyErrorDialog =
    Modal("File Copy Error", {0, 0, 216, 78}, kCopyErrorControls, false);
constexpr DialogTemplate kProgressDialog =
    Modal("dialog.caption", {0, 0, 216, 86}, kProgressControls, false);
constexpr DialogTemplate kDirectoriesDialog =
    Modal("dialog.caption", {0, 0, 218, 86}, kDirectoryControls);
constexpr DialogTemplate kOptionsDialog =
    Modal("dialog.caption", {0, 0, 218, 140}, kOptionControls);
constexpr DialogTemplate kAutoexecChoiceDialog =
    Modal("dialog.caption", {0, 0, 236, 90}, kAutoexecChoiceControls, false);
constexpr DialogTemplate kAutoexecReviewDialog =
    Modal("dialog.caption", {0, 0, 256, 182}, kAutoexecReviewControls, false);
constexpr DialogTemplate kAutoexecSaveAsDialog =
    Modal("dialog.caption", {0, 0, 216, 64}, kAutoexecSaveAsControls, false);
constexpr DialogTemplate kGroupExistsDialog =
    Modal("dialog.caption", {0, 0, 236, 98}, kGroupExistsControls, false);
constexpr DialogTemplate kGroupNameDialog =
    Modal("dialog.caption", {0, 0, 196, 62}, kGroupNameControls, false);
constexpr DialogTemplate kOlderVersionDialog =
    Modal("dialog.caption", {0, 0, 236, 76}, kOlderVersionControls, false);

}  // namespace

const DialogTemplate& WsDialogTemplate(WsDialog dialog) {
  switch (dialog) {
    case WsDialog::kMode: return kModeDialog;
    case WsDialog::kDisk: return kDiskDialog;
    case WsDialog::kCopyError: return kCopyErrorDialog;
    case WsDialog::kProgress: return kProgressDialog;
    case WsDialog::kDirectories: return kDirectoriesDialog;
    case WsDialog::kOptions: return kOptionsDialog;
    case WsDialog::kAutoexecChoice: return kAutoexecChoiceDialog;
    case WsDialog::kAutoexecReview: return kAutoexecReviewDialog;
    case WsDialog::kAutoexecSaveAs: return kAutoexecSaveAsDialog;
    case WsDialog::kGroupExists: return kGroupExistsDialog;
    case WsDialog::kGroupName: return kGroupNameDialog;
    case WsDialog::kOlderVersion: return kOlderVersionDialog;
  }
  // Reached only by a number outside the enumeration that was cast to WsDialog, such as 804, which
  // the ids skip.
  return kModeDialog;
}

}  // namespace parlotte
