/*
 * Lays out the editor's panel and dialogs as constant data: an array of controls for each, and a
 * DialogTemplate that joins the array with a box, a window class and, for some, a caption and a
 * style. Positions are dialog units inside the box, and the order of an array is also its Tab
 * order. The arrays stay local to this code, while the templates are what other code uses. Larger
 * dialogs have a namespace that draws in the matching ids from the header, so a name such as
 * kTitle stands for a different number in each.
 */
#include "resources/editor/dialogs.h"

#include "platform/controls/button.h"
#include "platform/controls/edit.h"
#include "platform/controls/list_box.h"
#include "platform/controls/static.h"

namespace parlotte {
namespace {

// Window class names. Windows fails to create a dialog when the class of one of its controls is
// not registered, so the custom classes have to be registered before these templates are used.
constexpr std::string_view kDialog = "BorDlgKDDialog21";
constexpr std::string_view kLabel = "KDStatic21";
constexpr std::string_view kEdit = "KDEdit21";
constexpr std::string_view kListBox = "KDListBox21";
constexpr std::string_view kCheckBox = "KDCheckBox21";
constexpr std::string_view kButton = "Button";
// Hides any id of the same name: a using-directive places the ids in parlotte, further out than
// this unnamed namespace, where the lookup stops first. The table's id must therefore be written
// as string_table_ids::kTable. An id called kLabel or kEdit would need the same.
constexpr std::string_view kTable = "Corvat:Table";

// ES_AUTOHSCROLL lets the text grow longer than the field is wide.
constexpr uint32_t kField = WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL;
// LBS_NOTIFY reports selections and double-clicks to the dialog, and LBS_USETABSTOPS expands tab
// characters, so that an entry can have columns.
constexpr uint32_t kChoices = WS_BORDER | WS_TABSTOP | WS_VSCROLL | LBS_NOTIFY | LBS_USETABSTOPS;
constexpr uint32_t kDefaultButton = WS_TABSTOP | BS_DEFPUSHBUTTON;
constexpr uint32_t kOption = WS_TABSTOP | BS_AUTOCHECKBOX;
// The close box from WS_SYSMENU matters here: the dialogs with this style have no Cancel button.
constexpr uint32_t kToolWindow = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;

namespace panel {
using namespace panel_ids;
// The note covers y 17 to 77 and so lies over the title, left, top and width fields; it and they
// cannot be shown together. kTitle and kName share a place too, one to edit the text and one to
// show it. SS_NOPREFIX makes kName show an "&" as it is, instead of underlining the next letter.
constexpr DialogControl kControls[] = {
    {kLabel, "Application Windows:", kListLabel, {6, 5, 120, 8}},
    {kListBox, "", kList, {6, 16, 126, 124}, kChoices | LBS_NOINTEGRALHEIGHT},
    {kLabel,
     "No window is currently being edited. \n\r\n\rClick on a window name to edit that window.",
     kNoWindowNote,
     {142, 17, 112, 60}},
    {kLabel, "Current Window:", kCurrentWindowLabel, {142, 5, 112, 8}},
    {kEdit, "", kTitle, {142, 16, 112, 12}, kField},
    {kLabel, "", kName, {142, 18, 112, 8}, SS_NOPREFIX},
    {kLabel, "Left:", kLeftLabel, {142, 40, 30, 8}},
    {kEdit, "", kLeft, {176, 38, 78, 12}, kField},
    {kLabel, "Top:", kTopLabel, {142, 55, 30, 8}},
    {kEdit, "", kTop, {176, 53, 78, 12}, kField},
    {kLabel, "Width:", kWidthLabel, {142, 70, 30, 8}},
    {kEdit, "", kWidth, {176, 68, 78, 12}, kField},
    {kLabel, "Height:", kHeightLabel, {142, 85, 30, 8}},
    {kEdit, "", kHeight, {176, 83, 78, 12}, kField},
    {kLabel, "Icon File:", kIconFileLabel, {142, 117, 112, 8}},
    {kEdit, "", kIconFile, {142, 128, 112, 12}, kField},
};
}  // namespace panel

// A menu of the bar shows the last two buttons, in the place of the list.
namespace menu_item {
using namespace menu_item_ids;
// The two "Move" buttons span x 6 to 143 at y 31, and so overlap the list, the "Move:" label and
// the Up button, which must be hidden when they appear. The spin controls are labels, not buttons,
// and stand at either side of the accelerator field: down on the left, up on the right.
constexpr DialogControl kControls[] = {
    {kLabel, "Text:", kTitleLabel, {6, 4, 137, 8}},
    {kEdit, "", kTitle, {6, 14, 137, 12}, kField},
    {kListBox, "", kSiblings, {6, 31, 98, 56}, kChoices | LBS_NOINTEGRALHEIGHT},
    {kLabel, "Move:", kMoveLabel, {109, 32, 34, 8}},
    {kButton, "&Up", kUp, {109, 43, 34, 14}, WS_TABSTOP},
    {kButton, "&Down", kDown, {109, 60, 34, 14}, WS_TABSTOP},
    {kLabel, "Keyboard &Accelerator:", kAcceleratorLabel, {6, 92, 137, 8}},
    {kEdit, "", kAccelerator, {20, 102, 109, 12}, kField},
    {kLabel, "", kSpinUp, {130, 102, 13, 12}},
    {kLabel, "", kSpinDown, {6, 102, 13, 12}},
    {kButton, "<-- Move", kMoveLeft, {6, 31, 66, 14}, WS_TABSTOP},
    {kButton, "Move -->", kMoveRight, {77, 31, 66, 14}, WS_TABSTOP},
};
}  // namespace menu_item

// The list fills the dialog up to a margin of 4 units: 4 + 124 + 4 = 132 wide and 4 + 78 + 4 = 86
// high. The box of kHiddenItemsDialog has to change with it.
constexpr DialogControl kHiddenItemsControls[] = {
    {kListBox, "", hidden_items_ids::kList, {4, 4, 124, 78}, kChoices | LBS_NOINTEGRALHEIGHT},
};

namespace search {
using namespace search_ids;
// Shares kFindText, kCaseSensitive and IDOK with the change dialog, so the same code can read the
// search from either.
constexpr DialogControl kFindControls[] = {
    {kLabel, "&Find What:", kNoControlId, {6, 10, 40, 8}},
    {kEdit, "", kFindText, {48, 8, 146, 12}, kField},
    {kCheckBox, "Case &Sensitive", kCaseSensitive, {48, 35, 80, 10}, kOption},
    {kButton, "Find &Next", IDOK, {140, 33, 54, 14}, kDefaultButton},
};
// "Change" and "Change, then Find" start disabled and need enabling at run time, while "Change
// All" can be used at once. Enter finds the next match and changes nothing, as "Find Next" is the
// default button.
constexpr DialogControl kChangeControls[] = {
    {kLabel, "&Find What:", kNoControlId, {6, 7, 40, 8}},
    {kEdit, "", kFindText, {48, 5, 195, 12}, kField},
    {kLabel, "Change &To:", kNoControlId, {6, 23, 40, 8}},
    {kEdit, "", kChangeText, {48, 21, 195, 12}, kField},
    {kCheckBox, "Case &Sensitive", kCaseSensitive, {48, 37, 80, 10}, kOption},
    {kButton, "Find &Next", IDOK, {6, 51, 50, 14}, kDefaultButton},
    {kButton, "C&hange, then Find", kChangeThenFind, {60, 51, 75, 14}, WS_TABSTOP | WS_DISABLED},
    {kButton, "&Change", kChange, {139, 51, 50, 14}, WS_TABSTOP | WS_DISABLED},
    {kButton, "Change &All", kChangeAll, {193, 51, 50, 14}, WS_TABSTOP},
};
}  // namespace search

namespace tab_order {
using namespace tab_order_ids;
// The two arrows are labels of 7 units each, stacked to match the 14 units of the number field
// beside them: 28 + 7 = 35, where kDown starts.
constexpr DialogControl kControls[] = {
    {kLabel, "tab position assigned to the next selected object", kNote, {6, 5, 110, 18}},
    {kEdit, "", kNumber, {6, 28, 28, 14}, kField},
    {kLabel, "", kUp, {35, 28, 11, 7}},
    {kLabel, "", kDown, {35, 35, 11, 7}},
    {kButton, "Reset", kReset, {74, 28, 42, 14}, WS_TABSTOP},
};
}  // namespace tab_order

constexpr DialogControl kStringTableControls[] = {
    {kTable, "", string_table_ids::kTable, {10, 10, 262, 118}, WS_BORDER | WS_TABSTOP},
    {kButton, "OK", IDOK, {189, 144, 40, 14}, kDefaultButton},
    {kButton, "Cancel", IDCANCEL, {234, 144, 40, 14}, WS_TABSTOP},
};

// With SS_ICON the static shows an icon and takes its size from it, whatever width and height are
// given here.
constexpr DialogControl kAboutControls[] = {
    {kLabel, "Parlotte", kNoControlId, {0, 4, 196, 8}, SS_CENTER},
    {"Static", "", about_ids::kIcon, {16, 32, 22, 20}, SS_ICON},
    {kLabel, "Version 4.1.0", kNoControlId, {60, 38, 70, 8}, SS_CENTER},
    {kButton, "OK", IDOK, {80, 55, 38, 14}, kDefaultButton},
};

}  // namespace

// A child window without a caption, to be placed inside a parent, unlike the pop-up dialogs below.
// The constants here are visible to other code only because the included header declares them
// extern; a const at namespace scope is otherwise local to its translation unit.
constinit const DialogTemplate kPanelDialog{
    .box = {0, 0, 260, 146},
    .style = WS_CHILD | WS_VISIBLE,
    .className = kDialog,
    .controls = panel::kControls,
};

// Has the same corner as kHiddenItemsDialog, 135 by 82, so the two cover each other when both open
// at the place given here.
constinit const DialogTemplate kMenuItemDialog{
    .caption = "Parlotte - Menu Item",
    .box = {135, 82, 149, 119},
    .style = kToolWindow,
    .className = kDialog,
    .controls = menu_item::kControls,
};

constinit const DialogTemplate kHiddenItemsDialog{
    .caption = "Parlotte - Hidden Items",
    .box = {135, 82, 132, 86},
    .style = kToolWindow,
    .className = kDialog,
    .controls = kHiddenItemsControls,
};

constinit const DialogTemplate kFindDialog{
    .caption = "Tessaline - Find",
    .box = {100, 200, 200, 55},
    .style = kToolWindow,
    .className = kDialog,
    .controls = search::kFindControls,
};

// Taller and wider than the find dialog, for the second field and the row of four buttons, which
// ends at 193 + 50 = 243 of 249 units.
constinit const DialogTemplate kChangeDialog{
    .caption = "Tessaline - Change",
    .box = {80, 200, 249, 70},
    .style = kToolWindow,
    .className = kDialog,
    .controls = search::kChangeControls,
};

constinit const DialogTemplate kTabOrderDialog{
    .caption = "Tessaline - Tab Order",
    .box = {0, 0, 122, 48},
    .style = kToolWindow,
    .className = kDialog,
    .controls = tab_order::kControls,
};

// Gives no style, so the default of DialogTemplate applies, as in kAboutDialog.
constinit const DialogTemplate kStringTableDialog{
    .caption = "Parlotte - String Table",
    .box = {37, 78, 285, 166},
    .className = kDialog,
    .controls = kStringTableControls,
};

constinit const DialogTemplate kAboutDialog{
    .caption = "Parlotte - About",
    .box = {38, 19, 198, 75},
    .className = kDialog,
    .controls = kAboutControls,
};

}  // namespace parlotte
