/*
 * Runs the two dialogs that edit a column's button definition and hand back its encoded form. The
 * radio dialog works on a decoded copy of the group: applying and deleting buttons change that
 * copy, and only Accept encodes it into the result. The check box dialog keeps no copy; it fills
 * its fields at the start and reads them when OK is pressed. Both end with false on Cancel, and
 * the caller then gets nothing.
 */
#include "table/form/button_dialogs.h"

#include "base/text.h"
#include "platform/controls/edit.h"
#include "platform/controls/list_box.h"
#include "platform/user/message_box.h"
#include "resources/dialogs/table_buttons.h"
#include "resources/string_id.h"
#include "services/dialogs.h"
#include "table/form/button_data.h"

namespace parlotte::table {
namespace {

constexpr WParam kLongestLabel = 99;
constexpr POINT kAllText{0, 0x7FFF};

int ShowMessage(HWND dialog, StringId text, uint16_t style = MB_ICONEXCLAMATION) {
  return MessageBox(dialog, LoadString(text), "Fennick", style);
}

uint32_t IgnoreCaseFlag(HWND dialog, uint16_t checkBox) {
  return IsDlgButtonChecked(dialog, checkBox) ? COL_IgnoreCase : 0;
}

// The default button is kept in result_ as the user goes, but the bytes and flags there are final
// only after Accept, so result() counts only if the dialog ended with true.
class RadioGroupDialog {
 public:
  RadioGroupDialog(std::string_view title, const TableButtonData& present)
      : title_(title), group_{title_}, result_(present) {
    if (present.flags & COL_RadioButtons) {
      group_ = RadioGroup::Decode(present.bytes);
    } else {
      // A check box's definition is not carried over: the group starts without buttons, labelled
      // with the column's title.
      result_ = {};
    }
  }

  const TableButtonData& result() const { return result_; }

  LResult Handle(HWND dialog, Message message, WParam wParam, LParam lParam) {
    dialog_ = dialog;
    if (message == WM_INITDIALOG) Start();
    if (message == WM_COMMAND) OnCommand(Command::Unpack(wParam, lParam));
    return message == WM_INITDIALOG || message == WM_COMMAND;
  }

 private:
  using Id = radio_group_dialog::Id;

  LResult Send(uint16_t id, Message message, int wParam = 0, LParam lParam = {}) const {
    return SendDlgItemMessage(dialog_, id, message, static_cast<WParam>(wParam), lParam);
  }
  void Enable(uint16_t id, bool enable) const { EnableWindow(GetDlgItem(dialog_, id), enable); }
  bool IsModified() const {
    return Send(Id::kLabel, EM_GETMODIFY) || Send(Id::kValue, EM_GETMODIFY);
  }

  void Start() {
    SetDlgItemText(dialog_, Id::kColumn, title_);
    SetDlgItemText(dialog_, Id::kGroupLabel, group_.label);
    CheckDlgButton(dialog_, Id::kIgnoreCase, result_.flags & COL_IgnoreCase);
    Send(Id::kLabel, EM_LIMITTEXT, kLongestLabel);
    ListButtons();
    Show(LB_ERR);
  }

  void OnCommand(const Command& command) {
    switch (command.id) {
      case Id::kLabel:
      case Id::kValue:
        if (command.notification != EN_CHANGE) return;
        return Enable(Id::kApply, !GetDlgItemText(dialog_, Id::kLabel).empty());
      case Id::kNew:
        // Unapplied edits are applied first; if that is refused, the fields stay as they are for
        // the user to correct.
        if (IsModified() && !Apply()) return;
        Show(LB_ERR);
        SetFocus(GetDlgItem(dialog_, Id::kLabel));
        return;
      case Id::kApply: Apply(); return;
      case Id::kDelete: return Delete();
      case Id::kMakeDefault:
        if (selected_ == LB_ERR) return;  // A new button becomes the default when it is applied.
        result_.defaultButton = IsDlgButtonChecked(dialog_, Id::kMakeDefault) ? selected_ : 0;
        return;
      case Id::kButtons:
        if (command.notification == LBN_SELCHANGE) OnSelectionChange();
        return;
      case IDOK: return Accept();
      case IDCANCEL: return EndDialog(dialog_, false);
    }
  }

  void ListButtons() {
    Send(Id::kButtons, LB_RESETCONTENT);
    for (const RadioButton& button : group_.buttons)
      Send(Id::kButtons, LB_ADDSTRING, 0, button.label);
  }

  void Select(int index) {
    selected_ = index;
    // LB_ERR clears the list's selection. Setting it from code sends no LBN_SELCHANGE, so this
    // does not lead back to OnSelectionChange.
    Send(Id::kButtons, LB_SETCURSEL, index);
    for (uint16_t edit : {Id::kLabel, Id::kValue}) Send(edit, EM_SETMODIFY, false);
    for (uint16_t button : {Id::kApply, Id::kDelete}) Enable(button, index != LB_ERR);
  }

  void Show(int index) {
    const RadioButton button = index == LB_ERR ? RadioButton{} : group_.buttons[index];
    SetDlgItemText(dialog_, Id::kLabel, button.label);
    SetDlgItemText(dialog_, Id::kValue, button.value);
    CheckDlgButton(dialog_, Id::kMakeDefault, index == result_.defaultButton);
    // Comes after the fields are filled, so that its reset of their modify flags makes the shown
    // text count as unedited.
    Select(index);
  }

  bool IsDuplicate(const RadioButton& button) const {
    const bool ignoreCase = IsDlgButtonChecked(dialog_, Id::kIgnoreCase);
    for (int i = 0; i < std::ssize(group_.buttons); ++i) {
      const RadioButton& other = group_.buttons[i];
      // The button being edited is not compared with itself; LB_ERR is no position, so a new one
      // is compared with them all. Yes and yes clash as labels whatever the setting, but as values
      // only when case is ignored.
      if (i != selected_ && (EqualsIgnoringCase(other.label, button.label) ||
                             AreSameValue(other.value, button.value, ignoreCase))) {
        return true;
      }
    }
    return false;
  }

  bool Apply() {
    const RadioButton button{GetDlgItemText(dialog_, Id::kLabel),
                             GetDlgItemText(dialog_, Id::kValue)};
    if (IsDuplicate(button)) {
      ShowMessage(dialog_, StringId::kDuplicateRadioButton);
      SetFocus(GetDlgItem(dialog_, Id::kLabel));
      Send(Id::kLabel, EM_SETSEL, 0, kAllText);
      return false;
    }
    if (selected_ != LB_ERR) {
      group_.buttons[selected_] = button;
    } else {
      if (IsDlgButtonChecked(dialog_, Id::kMakeDefault)) {
        // The size before the button is added is the position it will get: with two buttons
        // present, the new one is at 2.
        result_.defaultButton = static_cast<int>(group_.buttons.size());
      }
      group_.buttons.push_back(button);
    }
    ListButtons();
    // The applied text stays in the fields, which now stand for a new button. Their modify flags
    // are cleared, so New and a change of selection do not apply it a second time.
    Select(LB_ERR);
    return true;
  }

  void Delete() {
    if (selected_ == LB_ERR) return;
    group_.buttons.erase(group_.buttons.begin() + selected_);
    // Here selected_ is still the erased position. Erasing 1 turns a default of 3 into 2 and
    // leaves 0 alone; a default of 1 becomes 0, which the next line does not lower further.
    if (result_.defaultButton == selected_) result_.defaultButton = 0;
    if (result_.defaultButton > selected_) --result_.defaultButton;
    ListButtons();
    Show(LB_ERR);
  }

  void OnSelectionChange() {
    // The list has already moved to the new entry. It is read before Apply, which refills the list
    // and clears its selection.
    const int chosen = Send(Id::kButtons, LB_GETCURSEL).number();
    const bool saves = IsModified() && ShowMessage(dialog_, StringId::kSaveRadioButton,
                                                   MB_YESNO | MB_ICONQUESTION) == IDYES;
    if (saves && !Apply()) {
      // A refused Apply leaves selected_ alone, so the list goes back to the button whose edits
      // are still in the fields, or to none for a new one.
      Send(Id::kButtons, LB_SETCURSEL, selected_);
    } else {
      Show(chosen);
    }
  }

  void Accept() {
    if (group_.buttons.empty()) {
      ShowMessage(dialog_, StringId::kNoRadioButtons);
      return;
    }
    group_.label = GetDlgItemText(dialog_, Id::kGroupLabel);
    result_.bytes = group_.Encode();
    result_.flags = COL_RadioButtons | IgnoreCaseFlag(dialog_, Id::kIgnoreCase);
    EndDialog(dialog_, true);
  }

  // Must be declared before group_, whose label the constructor takes from it.
  const std::string title_;
  RadioGroup group_;
  TableButtonData result_;
  HWND dialog_{};
  int selected_ = LB_ERR;  // The button that the edit fields stand for.
};

void StartCheckBoxDialog(HWND dialog, std::string_view title, const TableButtonData& present) {
  using namespace check_box_dialog;
  const bool isDefined = present.flags & COL_CheckBox;
  // A radio group's definition is not decoded here; the label then starts as the title, and both
  // values start empty.
  const CheckBox box = isDefined ? CheckBox::Decode(present.bytes) : CheckBox{std::string(title)};
  SetDlgItemText(dialog, kColumn, title);
  SetDlgItemText(dialog, kLabel, box.label);
  SetDlgItemText(dialog, kOnValue, box.onValue);
  SetDlgItemText(dialog, kOffValue, box.offValue);
  CheckDlgButton(dialog, kIgnoreCase, isDefined && (present.flags & COL_IgnoreCase));
}

std::optional<TableButtonData> ReadCheckBoxDialog(HWND dialog) {
  using namespace check_box_dialog;
  const CheckBox box{GetDlgItemText(dialog, kLabel), GetDlgItemText(dialog, kOnValue),
                     GetDlgItemText(dialog, kOffValue)};
  // Without both values there is no result, and the caller keeps the dialog open until there is
  // one or the user cancels. The label may be empty.
  if (box.onValue.empty() || box.offValue.empty()) {
    ShowMessage(dialog, StringId::kNoCheckBoxValue);
    return std::nullopt;
  }
  return TableButtonData{box.Encode(), COL_CheckBox | IgnoreCaseFlag(dialog, kIgnoreCase)};
}

}  // namespace

std::optional<TableButtonData> AskForRadioGroup(HWND owner, std::string_view title,
                                                const TableButtonData& present) {
  RadioGroupDialog dialog(title, present);
  const DLGPROC procedure = std::bind_front(&RadioGroupDialog::Handle, &dialog);
  if (!AppDialogBox(radio_group_dialog::kTemplate, owner, procedure)) return std::nullopt;
  return dialog.result();
}

std::optional<TableButtonData> AskForCheckBox(HWND owner, std::string_view title,
                                              const TableButtonData& present) {
  std::optional<TableButtonData> result;
  AppDialogBox(check_box_dialog::kTemplate, owner,
               [&](HWND dialog, Message message, WParam id, LParam) -> LResult {
                 if (message == WM_INITDIALOG) StartCheckBoxDialog(dialog, title, present);
                 if (message != WM_COMMAND) return message == WM_INITDIALOG;
                 if (id == IDOK) result = ReadCheckBoxDialog(dialog);
                 if (result || id == IDCANCEL) EndDialog(dialog, result.has_value());
                 return true;
               });
  return result;
}

}  // namespace parlotte::table
