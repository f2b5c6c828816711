/*
 * Registers the window classes that items are created with, and tells which class name belongs to
 * an item type. One constant table drives both jobs. A class with a base starts from a copy of the
 * base's record; the base's procedure moves into the class data, where the new procedure can find
 * it. Registration has to succeed before windows of these classes can be made.
 */
#include "windows/classes.h"

#include <algorithm>

#include "platform/controls/controls.h"
#include "platform/user/mdi.h"
#include "platform/user/message_box.h"
#include "platform/user/user.h"
#include "support/controls3d/controls3d.h"
#include "table/table.h"
#include "windows/procs/procedures.h"
#include "windows/query/query_objects.h"
#include "windows/shapes/shape_window.h"
#include "windows/status_bar.h"
#include "windows/type_defaults.h"

namespace parlotte {
namespace {

struct ClassRecord {
  ItemType type;
  std::string_view name;
  WNDPROC procedure = nullptr;  // Null for a class that the table control registers.
  std::string_view base = {};
  // Marks a row that is chosen only when the caller asks for the 3-D look.
  bool threeD = false;
};

using enum ItemType;

// The lookup by type takes the first row that fits, so a 3-D row has to stand above the plain row
// of its type. In the other order a 3-D check box would get Corvat:Check.
constexpr ClassRecord kClasses[] = {
    {kFormWindow, "Corvat:Form", FORMWNDPROC},
    {kDialogBox, "Corvat:Dialog", FORMWNDPROC},
    {kToolBar, "Corvat:FormToolBar", FORMWNDPROC},
    {kMdiWindow, "Corvat:MDIFrame", WndMdiFrameProc},
    {kAccessoryFrame, "Corvat:AccFrame", WndAccFrameProc},
    {kNone, kItemMdiClientClass, WndMdiClientProc, kMdiClientClass},
    {kTableWindow, "Corvat:Table"},
    {kChildTable, "Corvat:ChildTable"},
    {kDataField, "Corvat:Text", WNDPROCTEXT, kEditClass},
    {kSpinField, "Corvat:SpinField", WNDPROCTEXT, kEditClass},
    {kMultilineField, "Corvat:Multi", WNDPROCMULTITEXT, kEditClass},
    {kPushbutton, "Corvat:Push", WNDPROCPUSHBUTTON, kButtonClass},
    {kOptionButton, "Corvat:OptButton", WndOptionButtonProc, kButtonClass},
    {kRadioButton, "Corvat:KDRadio", WndCheckButtonProc, k3dRadioButtonClass, true},
    {kRadioButton, "Corvat:Radio", WndCheckButtonProc, kButtonClass},
    {kCheckBox, "Corvat:KDCheck", WndCheckButtonProc, k3dCheckBoxClass, true},
    {kCheckBox, "Corvat:Check", WndCheckButtonProc, kButtonClass},
    {kGroupBox, "Corvat:KDGroup", WNDPROCGROUPBOX, k3dGroupBoxClass, true},
    {kGroupBox, "Corvat:Group", WNDPROCGROUPBOX, kButtonClass},
    {kHorizontalScrollBar, "Corvat:HScrl", WndScrollBarProc, kScrollBarClass},
    {kVerticalScrollBar, "Corvat:VScrl", WndScrollBarProc, kScrollBarClass},
    {kBackgroundText, "Corvat:BkText", WNDPROCBKGDTEXT, kStaticClass},
    {kListBox, "Corvat:ListBox", WNDPROCLISTBOX, parlotte::kListBoxClass},
    {kComboBox, "Corvat:ComboBox", WNDPROCCOMBOBOX, parlotte::kComboBoxClass},
    {kFrame, "Corvat:Frame", WndPlainItemProc, kRealFrameClass},
    {kLine, "Corvat:Line", WndPlainItemProc, kRealLineClass},
    {kPicture, "Corvat:Pict", WndPictureItemProc, kRealFrameClass},
    {kCustomControl, "Corvat:DefaultCustControl", WndPlainItemProc, kStaticClass},
};

// Items set their own cursors; a container does not repaint all of itself when it is sized.
bool WndRegisterItemClass(const ClassRecord& record) {
  // A base class that cannot be found ends the registration with false; a row without a base
  // starts from a blank record.
  std::optional<WNDCLASS> info = record.base.empty() ? WNDCLASS{} : GetClassInfo(record.base);
  if (!info) return false;
  // The MDI client has a base but no item type, so it counts as a container: it gets the arrow and
  // no redraw styles.
  const bool isChildItem = !record.base.empty() && record.type != kNone;
  info->name = record.name;
  // Puts the new procedure in and hands back the one that was there in a single step. Assigning
  // first would lose the base's procedure.
  info->data = ItemClass{std::exchange(info->procedure, record.procedure)};
  info->style |= CS_DBLCLKS | (isChildItem ? CS_HREDRAW | CS_VREDRAW : 0);
  info->cursor = isChildItem ? HCURSOR{} : LoadCursor(IDC_ARROW);
  return RegisterClass(std::move(*info));
}

}  // namespace

// With threeD false the marked rows are passed over: kRadioButton gives Corvat:Radio, but
// Corvat:KDRadio with true. kDataField has a single row and gives Corvat:Text either way.
std::string_view WndGetClassNameByType(ItemType type, bool threeD) {
  const auto* found = std::ranges::find_if(kClasses, [&](const ClassRecord& record) {
    return record.type == type && (threeD || !record.threeD);
  });
  // kNone would match the row of the MDI client, so it is ruled out by itself. A type without a
  // row gives an empty name too.
  return found == std::end(kClasses) || type == kNone ? "" : found->name;
}

LResult WndProcErrorStub(HWND, Message, WParam, LParam) {
  MessageBox({}, "hWndProcError called", "Corvat");
  return 0;
}

// Stops at the first failure, and what was registered before that stays registered.
bool WndRegisterClasses() {
  return WndRegisterShapeClasses() && StbRegisterClass() && QryRegisterPanelClass() &&
         std::ranges::all_of(kClasses, [](const ClassRecord& record) {
           return record.procedure ? WndRegisterItemClass(record) : TblRegisterClasses(record.name);
         });
}

}  // namespace parlotte
