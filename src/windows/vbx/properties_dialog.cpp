/*
 * Runs a modal dialog that edits a live control in place: a typed, listed or chosen value goes to
 * the control at once, and the item is written only on OK. On any other ending the control is
 * rebuilt from what the item holds. One DialogState, owned by WndVbxEditProperties, is shared by
 * the functions and passed by reference. Commands arrive in Obey, which reads the selected
 * property, picks an editor for it and passes text to WndVbxSetFromText. Event marks differ from
 * values in that they wait in the list box until OK.
 */
#include "windows/vbx/properties_dialog.h"

#include <algorithm>
#include <optional>

#include "base/format.h"
#include "base/text.h"
#include "outline/item_text.h"
#include "outline/outlines.h"
#include "platform/gdi/bevel.h"
#include "platform/gdi/dc.h"
#include "platform/gdi/draw.h"
#include "platform/gdi/text.h"
#include "platform/user/dialog.h"
#include "platform/user/menu.h"
#include "platform/user/message_box.h"
#include "platform/user/painting.h"
#include "platform/user/placement.h"
#include "platform/user/user.h"
#include "resources/dialogs/vbx_properties.h"
#include "services/common_dialogs.h"
#include "services/dialogs.h"
#include "windows/vbx/property_text.h"
#include "windows/vbx/vbx_events.h"
#include "windows/vbx/vbx_host.h"

namespace parlotte {
namespace {

using namespace vbx_properties_dialog;

constexpr std::string_view kPropertiesCaption = "Properties for : %s ";
constexpr std::string_view kEventsCaption = "Events for : %s ";
constexpr std::string_view kValueLabelText = "Value :";
constexpr std::string_view kEventsLabelText = "Events :";
constexpr std::string_view kUnknownType = "DT_DONT_KNOW";
constexpr std::string_view kInvalidValue = "Invalid property value: %s";
// The cut name is also the one used to look up and to mark the event's constant, not just the one
// drawn.
constexpr size_t kLongestEventName = 79;

constexpr std::string_view kBooleanLines[] = {"0 - False", "1 - True"};
constexpr std::string_view kBorderLines[] = {"0 -  None", "1  - Fixed Single"};
// The number that opens a line is the property's value: ShowValue and TakeListValue read it back
// with atoi, so the wording may change but the number may not.
constexpr std::string_view kPointerLines[] = {
    "0 - (Default)", "1  - Arrow",      "2  - Cross",    "3  - I-Beam",     "4  - Icon",
    "5  - Size",     "6  - Size NE SW", "7  - Size N S", "8  - Size NW SE", "9  - Size W E",
    "10 - Up Arrow", "11 - Hourglass",  "12 - No Drop"};
// Indexed by VbxPictureKind, so the order must follow that enumeration.
constexpr std::string_view kPictureKinds[] = {"(None)", "(Bitmap)", "(Metafile)", "(Icon)"};

// kPopup: the control's own popup, which the button beside the value opens.
enum class Editor { kText, kList, kChooser, kPicture, kPopup, kUnknown };

// The commands of the popup's lines, clear of the dialog's own controls.
constexpr uint16_t kFirstChoice = 1000;

struct EventLine {
  std::string name;
  int index = 0;  // In the class's table.
  // The state when the dialog opened, against which MarkEvents compares the selection to find what
  // changed.
  bool hadConstant = false;
};

// Holds the host window and not the control, so each use looks the control up again and copes with
// its being gone.
struct DialogState {
  HWND host{};
  std::string name;
  std::vector<int> shown;  // The property of each line of the list.
  std::vector<EventLine> events;
  // Made by FillEvents rather than by the template, so it has no value until Start has run.
  HWND eventList{};
  std::vector<VbxChoice> popup;  // The lines of the popup last opened,
  int popupProperty = -1;        // and the property that they are for.
  bool showsEvents = false;
  // True while ShowValue fills the editors. Setting the field's text raises EN_CHANGE, which would
  // otherwise be taken for typing and written back to the control.
  bool isFilling = false;
  // The property whose typed text the control could not take, while the text stays so.
  std::optional<int> refusedProperty;
};

VbxControl* ControlOf(const DialogState& state) { return WndVbxControlOf(state.host); }

// The lines of a property that is chosen from a list.
std::vector<std::string> ListLines(const PvbxProperty& property) {
  auto lines = [](std::span<const std::string_view> fixed) {
    return std::vector<std::string>(fixed.begin(), fixed.end());
  };
  // The two names are tested before the type, so they get these fixed lines whatever type or value
  // names the control declares.
  if (EqualsIgnoringCase(property.name, "BorderStyle")) return lines(kBorderLines);
  if (EqualsIgnoringCase(property.name, "MousePointer")) return lines(kPointerLines);
  if (property.type == PVBX_BOOL) return lines(kBooleanLines);
  std::vector<std::string> names;
  // The array of names ends with a null pointer, and may itself be null.
  for (int index = 0; property.valueNames && property.valueNames[index]; ++index) {
    names.emplace_back(property.valueNames[index]);
  }
  return names;
}

// Any property with lines gets the list. An enumeration without value names gets it too, as an
// empty box.
Editor EditorOf(const PvbxProperty& property) {
  if (!ListLines(property).empty() || property.type == PVBX_BOOL || property.type == PVBX_ENUM) {
    return Editor::kList;
  }
  switch (property.type) {
    case PVBX_PICTURE: return Editor::kPicture;
    case PVBX_COLOR: return Editor::kChooser;
    case PVBX_STRING:
      return EqualsIgnoringCase(property.name, "FontName") ? Editor::kChooser : Editor::kText;
    case PVBX_SHORT:
    case PVBX_LONG:
    case PVBX_REAL: return Editor::kText;
    default: return Editor::kUnknown;
  }
}

Editor EditorFor(const VbxControl& control, int property) {
  // Choices offered by the control itself win over the editor that the type would get.
  if (!control.PopupChoices(property).empty()) return Editor::kPopup;
  return EditorOf(control.properties()[property]);
}

// Black has no 0x, as C's printf writes it.
std::string ColorText(uint32_t value) { return Format("%#08lx", VbxResolveColor(value)); }

// The value as its editor shows it.
std::string ShownValue(const VbxControl& control, int property) {
  const PvbxProperty& type = control.properties()[property];
  const VbxValue& value = control.Get(property);
  switch (type.type) {
    case PVBX_STRING: return value.text;
    // Shorts are shown signed, while longs go through WndVbxValueText and are shown unsigned: -1
    // reads "-1" here but "4294967295" there. Both texts are accepted back as -1.
    case PVBX_SHORT: return std::to_string(value.number);
    case PVBX_COLOR: return ColorText(static_cast<uint32_t>(value.number));
    case PVBX_PICTURE:
      return std::string(kPictureKinds[static_cast<size_t>(value.picture ? value.picture->kind
                                                                         : VbxPictureKind::kNone)]);
    case PVBX_REAL:
    case PVBX_LONG: return WndVbxValueText(control, property, 0);
    default: return std::string(kUnknownType);
  }
}

// Turns the selected line into an index in the control's property table, or -1 when nothing is
// selected. The two numbers differ as soon as a property has been left out of the list.
int SelectedProperty(const DialogState& state, HWND dialog) {
  const int line = SendDlgItemMessage(dialog, kProperties, LB_GETCURSEL).number();
  return line >= 0 && static_cast<size_t>(line) < state.shown.size() ? state.shown[line] : -1;
}

void Show(HWND dialog, uint16_t id, bool show) {
  ShowWindow(GetDlgItem(dialog, id), show ? SW_SHOW : SW_HIDE);
}

void ShowValue(DialogState& state, HWND dialog) {
  const VbxControl* control = ControlOf(state);
  const int property = SelectedProperty(state, dialog);
  // While the events are shown the editors must stay hidden, so nothing is filled.
  if (!control || property < 0 || state.showsEvents) return;
  const PvbxProperty& type = control->properties()[property];
  const Editor editor = EditorFor(*control, property);
  state.isFilling = true;
  state.refusedProperty.reset();  // The field shows what the control holds.
  Show(dialog, kValueList, editor == Editor::kList);
  Show(dialog, kValue, editor != Editor::kList);
  Show(dialog, kChooser,
       editor == Editor::kChooser || editor == Editor::kPicture || editor == Editor::kPopup);
  if (editor == Editor::kList) {
    SendDlgItemMessage(dialog, kValueList, CB_RESETCONTENT);
    const std::vector<std::string> lines = ListLines(type);
    int current = -1;
    for (size_t line = 0; line < lines.size(); ++line) {
      SendDlgItemMessage(dialog, kValueList, CB_ADDSTRING, 0, lines[line]);
      // Compares the leading number and not the position, so "2  - Cross" is picked for the value
      // 2.
      if (std::atoi(lines[line].c_str()) == control->Get(property).number) current = line;
    }
    // When no line carries the value, current is still -1, which leaves the box without a
    // selection.
    SendDlgItemMessage(dialog, kValueList, CB_SETCURSEL, static_cast<uint16_t>(current));
  } else {
    // Pictures, popup choices and unknown types only display their value; they cannot be typed.
    SendDlgItemMessage(
        dialog, kValue, EM_SETREADONLY,
        editor == Editor::kPicture || editor == Editor::kPopup || editor == Editor::kUnknown);
    SetDlgItemText(dialog, kValue, ShownValue(*control, property));
  }
  state.isFilling = false;
}

void Refresh(const DialogState& state) {
  if (const VbxControl* control = ControlOf(state)) {
    InvalidateRect(control->window(), std::nullopt, true);
    // Paints now instead of when the queue is next empty, so the form follows each edit.
    UpdateWindow(control->window());
  }
}

// Works on element 0 only, as the dialog does throughout. The result is false when the control is
// gone or the text was refused.
bool SetFromText(DialogState& state, int property, std::string_view text) {
  VbxControl* control = ControlOf(state);
  if (!control) return false;
  const bool isTaken = WndVbxSetFromText(*control, property, 0, text);
  Refresh(state);
  return isTaken;
}

// Runs on each change of the field, so half-typed text is tried as well. Typing "-5" into a number
// first offers "-", which is refused and remembered, and then "-5", which is taken and clears the
// refusal. That is why the user is not told here but in LeaveValue.
void TakeTypedValue(DialogState& state, HWND dialog) {
  const int property = SelectedProperty(state, dialog);
  const VbxControl* control = ControlOf(state);
  if (state.isFilling || !control || property < 0) return;
  const Editor editor = EditorFor(*control, property);
  if (editor == Editor::kText || editor == Editor::kChooser) {
    const bool isTaken = SetFromText(state, property, GetDlgItemText(dialog, kValue));
    state.refusedProperty = isTaken ? std::nullopt : std::optional(property);
  }
}

// A text that the control refused is not left behind unseen: the user is told, and goes back to
// it. False when that happened.
bool LeaveValue(DialogState& state, HWND dialog) {
  if (!state.refusedProperty) return true;
  const HWND value = GetDlgItem(dialog, kValue);
  // The field still holds the refused text, since ShowValue has not run since it was typed.
  MessageBox(dialog, Format(kInvalidValue, GetWindowText(value)), GetWindowText(dialog),
             MB_OK | MB_ICONEXCLAMATION);
  // The search cannot fail, because a refused property was itself taken from this list by
  // SelectedProperty.
  const auto line = std::ranges::find(state.shown, *state.refusedProperty);
  // After a click on another line the selection has already moved, so it is put back. Selecting by
  // message sends no LBN_SELCHANGE, so ShowValue does not run and overwrite the text.
  SendDlgItemMessage(dialog, kProperties, LB_SETCURSEL,
                     static_cast<uint16_t>(line - state.shown.begin()));
  SetFocus(value);
  // Selects the whole text, so that the next key replaces it.
  SendMessage(value, EM_SETSEL, 0, MakeLong(0, INT16_MAX));
  return false;
}

void TakeListValue(DialogState& state, HWND dialog) {
  const int property = SelectedProperty(state, dialog);
  if (state.isFilling || property < 0) return;
  const std::string line = GetDlgItemText(dialog, kValueList);
  // Only the number is passed on: "3  - I-Beam" becomes "3".
  SetFromText(state, property, std::to_string(std::atoi(line.c_str())));
}

// One choice in the font dialog sets up to six properties, not just the selected one.
void ChooseFontFor(DialogState& state, HWND dialog) {
  VbxControl* control = ControlOf(state);
  if (!control) return;
  const LOGFONT current = VbxControlFont(*control);
  const std::optional<FontChoice> choice = EdcChooseFont(dialog, kRgbBlack, &current);
  if (!choice) return;
  const LOGFONT& font = choice->font;
  const std::pair<std::string_view, std::string> settings[] = {
      {"FontName", font.lfFaceName},
      {"FontSize", std::to_string(VbxFontPoints(font))},
      {"FontItalic", font.lfItalic ? "1" : "0"},
      {"FontUnderline", font.lfUnderline ? "1" : "0"},
      {"FontStrikeThru", font.lfStrikeOut ? "1" : "0"},
      {"FontBold", font.lfWeight >= FW_BOLD ? "1" : "0"},
  };
  for (const auto& [name, text] : settings) {
    // A control need not have all six; those it lacks are skipped.
    if (const std::optional<int> property = control->FindProperty(name)) {
      // Called directly rather than through SetFromText, so that the control is redrawn once after
      // the loop and not for each property.
      WndVbxSetFromText(*control, *property, 0, text);
    }
  }
  Refresh(state);
}

void ChooseColorFor(DialogState& state, HWND dialog, int property) {
  VbxControl* control = ControlOf(state);
  if (!control) return;
  // Resolved first, so that the color dialog starts from the color that is seen.
  const COLORREF current = VbxResolveColor(static_cast<uint32_t>(control->Get(property).number));
  if (const std::optional<COLORREF> color = EdcChooseColor(dialog, current)) {
    control->Set(property, 0, {.number = static_cast<int32_t>(*color)});
    Refresh(state);
  }
}

void ChoosePictureFor(DialogState& state, HWND dialog, int property) {
  const std::optional<FileAnswer> answer =
      FileOpenDialog({.owner = dialog,
                      .title = "Picture",
                      .filters = {{"Bitmap (*.bmp)", "*.bmp"}, {"Icon (*.ico)", "*.ico"}}});
  // Looked up after the file dialog, which runs its own message loop, and not held across it.
  VbxControl* control = ControlOf(state);
  if (!answer || !control) return;
  // A file that cannot be read as a picture changes nothing, and the old picture stays.
  if (VbxPictureRef picture = WndLoadVbxPicture(answer->path)) {
    control->Set(property, 0, {.picture = std::move(picture)});
    Refresh(state);
  }
}

// Opens the control's popup under the button; a chosen line comes back as a command.
void OpenPopup(DialogState& state, HWND dialog, int property) {
  const VbxControl* control = ControlOf(state);
  if (!control) return;
  // Kept in the state because the chosen command is handled in TakeChoice, when this function's
  // own variables may be gone.
  state.popup = control->PopupChoices(property);
  state.popupProperty = property;
  const HMENU menu = CreatePopupMenu();
  for (size_t line = 0; line < state.popup.size(); ++line) {
    AppendMenu(menu, MF_STRING, static_cast<uint16_t>(kFirstChoice + line), state.popup[line].text);
  }
  const RECT button = GetWindowRect(GetDlgItem(dialog, kChooser));
  TrackPopupMenu(menu, TPM_LEFTALIGN, {button.left, button.bottom}, dialog);
  DestroyMenu(menu);
}

void TakeChoice(DialogState& state, HWND dialog, size_t line) {
  // Covers command numbers past the last line, and those that come before a popup has been opened.
  if (line >= state.popup.size() || state.popupProperty < 0) return;
  // Uses the property that the popup was opened for, whatever line is selected by now.
  SetFromText(state, state.popupProperty, state.popup[line].value);
  ShowValue(state, dialog);
}

void Choose(DialogState& state, HWND dialog) {
  const int property = SelectedProperty(state, dialog);
  const VbxControl* control = ControlOf(state);
  if (!control || property < 0) return;
  const PvbxProperty& type = control->properties()[property];
  // Tested before the types, because a picture or color property may have popup choices too.
  if (EditorFor(*control, property) == Editor::kPopup) {
    OpenPopup(state, dialog, property);
  } else if (type.type == PVBX_PICTURE) {
    ChoosePictureFor(state, dialog, property);
  } else if (type.type == PVBX_COLOR) {
    ChooseColorFor(state, dialog, property);
  } else {
    // What is left with a visible button is the FontName string.
    ChooseFontFor(state, dialog);
  }
  // Refills the field even after a cancelled choice, which also drops any refused text that stood
  // in it.
  ShowValue(state, dialog);
}

void ShowView(DialogState& state, HWND dialog) {
  const bool events = state.showsEvents;
  SetWindowText(dialog, Format(events ? kEventsCaption : kPropertiesCaption, state.name));
  SetDlgItemText(dialog, kValueLabel, events ? kEventsLabelText : kValueLabelText);
  SetDlgItemText(dialog, kViewButton, events ? "&Properties" : "&Events");
  ShowWindow(state.eventList, events ? SW_SHOW : SW_HIDE);
  Show(dialog, kProperties, !events);
  // All three are hidden first; ShowValue then brings back those that the selected property needs,
  // or none without a selection.
  for (uint16_t id : {kValue, kChooser, kValueList}) Show(dialog, id, false);
  if (!events) ShowValue(state, dialog);
}

void FillEvents(DialogState& state, HWND dialog) {
  const VbxControl* control = ControlOf(state);
  const RECT area = GetWindowRectInParent(GetDlgItem(dialog, kEventArea));
  // Created even when there is no control, because ShowView uses the handle. It starts hidden,
  // being without WS_VISIBLE. Selection in this multiple-selection list is the mark of an event,
  // and without LBS_SORT the lines keep the order of state.events, on which drawing and marking
  // rely.
  state.eventList =
      CreateWindow({.className = "ListBox",
                    .style = WS_CHILD | WS_BORDER | WS_VSCROLL | WS_TABSTOP | LBS_NOTIFY |
                             LBS_MULTIPLESEL | LBS_OWNERDRAWFIXED | LBS_NOINTEGRALHEIGHT,
                    .x = area.left,
                    .y = area.top,
                    .cx = area.width(),
                    .cy = area.height(),
                    .parent = dialog,
                    .id = kEvents});
  if (!control) return;
  const auto events = control->events();
  for (size_t index = 0; index < events.size(); ++index) {
    const std::string_view name = events[index].name ? events[index].name : "";
    // Skipped events make the line differ from the table index, so EventLine stores the index.
    if (name.empty() || WndIsStandardVbxEvent(name)) continue;
    const std::string shown(name.substr(0, kLongestEventName));
    state.events.push_back({shown, static_cast<int>(index), WndHasVbxEventConstant(shown)});
    SendMessage(state.eventList, LB_ADDSTRING, 0, shown);
    const int line = static_cast<int>(state.events.size()) - 1;
    // LB_SETSEL takes the on or off flag first and the line second.
    SendMessage(state.eventList, LB_SETSEL, state.events.back().hadConstant, line);
  }
}

void Start(DialogState& state, HWND dialog) {
  const VbxControl* control = ControlOf(state);
  if (control) {
    const auto properties = control->properties();
    for (size_t index = 0; index < properties.size(); ++index) {
      if (!properties[index].name || properties[index].flags & PVBX_NOSHOW) continue;
      state.shown.push_back(static_cast<int>(index));
      SendDlgItemMessage(dialog, kProperties, LB_ADDSTRING, 0, std::string(properties[index].name));
    }
  }
  SendDlgItemMessage(dialog, kProperties, LB_SETCURSEL, 0);
  // Must come before ShowView, which shows or hides the list made here. ShowView in turn fills the
  // editor, as the selection set above sends no notification.
  FillEvents(state, dialog);
  ShowView(state, dialog);
}

void DrawEvent(const DialogState& state, const DRAWITEMSTRUCT& item) {
  // An empty list box asks for line -1 when it draws its focus.
  if (item.itemID < 0 || static_cast<size_t>(item.itemID) >= state.events.size()) return;
  // The background is the same for marked and unmarked lines; only the check mark tells them
  // apart.
  FillSolidRect(item.hDC, item.rcItem, GetSysColor(COLOR_WINDOW));
  const int box = item.rcItem.height();
  // A square as wide as the line is high: with a height of 16, the text starts 18 pixels from the
  // left.
  const RECT mark{item.rcItem.left, item.rcItem.top, item.rcItem.left + box, item.rcItem.bottom};
  if (item.itemState & ODS_SELECTED) DrawCheckMark(item.hDC, mark, GetSysColor(COLOR_WINDOWTEXT));
  SetBkMode(item.hDC, TRANSPARENT);
  SetTextColor(item.hDC, GetSysColor(COLOR_WINDOWTEXT));
  const RECT text{mark.right + 2, item.rcItem.top, item.rcItem.right, item.rcItem.bottom};
  DrawText(item.hDC, state.events[item.itemID].name, text,
           DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
}

// Each newly marked event gets its constant, each unmarked one loses it.
void MarkEvents(const DialogState& state) {
  for (size_t line = 0; line < state.events.size(); ++line) {
    const EventLine& event = state.events[line];
    // LB_GETSEL is positive for a selected line, and 0 or negative otherwise.
    const bool marked = SendMessage(state.eventList, LB_GETSEL, line).number() > 0;
    if (marked != event.hadConstant) WndMarkVbxEvent(event.name, event.index, marked);
  }
  // Done once after all the changes, and also when there were none.
  WndRebuildVbxEventList();
}

void Obey(DialogState& state, HWND dialog, const Command& command) {
  switch (command.id) {
    case IDOK:
      // Comes before MarkEvents, so that no constants are changed while the dialog stays open.
      if (!LeaveValue(state, dialog)) break;
      MarkEvents(state);
      EndDialog(dialog, IDOK);
      break;
    // Does not ask LeaveValue: a refused text is dropped along with everything else.
    case IDCANCEL: EndDialog(dialog, IDCANCEL); break;
    case kProperties:
      // On a refusal LeaveValue has put the selection back, and the typed text must not be
      // refilled.
      if (command.notification == LBN_SELCHANGE && LeaveValue(state, dialog)) {
        ShowValue(state, dialog);
      }
      break;
    case kValue:
      if (command.notification == EN_CHANGE) TakeTypedValue(state, dialog);
      break;
    case kValueList:
      if (command.notification == CBN_SELCHANGE) TakeListValue(state, dialog);
      break;
    case kChooser: Choose(state, dialog); break;
    case kViewButton:
      if (!LeaveValue(state, dialog)) break;
      state.showsEvents = !state.showsEvents;
      ShowView(state, dialog);
      break;
    default:
      if (command.id >= kFirstChoice) TakeChoice(state, dialog, command.id - kFirstChoice);
      break;
  }
}

// Puts the control back as the item keeps it.
void Restore(HWND host, HITEM item) {
  VbxControl* control = WndVbxControlOf(host);
  if (!control) return;
  // The reset has to come first: saved text has no lines for empty strings or absent pictures, so
  // without it those properties would keep the abandoned edits.
  control->ResetValues();
  if (const std::optional<int> caption = control->FindProperty("Caption")) {
    // The item's title comes before the saved text, so a caption saved there takes precedence.
    control->Set(*caption, 0, {.text = ItemValueText(item, ItemType::kTitle)});
  }
  WndApplyVbxPropertyText(WndReadVbxPropertyText(item), *control);
}

}  // namespace

bool WndVbxEditProperties(HWND host, HITEM item) {
  VbxControl* control = WndVbxControlOf(host);
  if (!control) return false;
  DialogState state{.host = host, .name = ItemValueText(item)};
  // Set before the dialog opens, so Tag shows the item's name there and is stored with it on OK.
  if (const std::optional<int> tag = control->FindProperty("Tag")) {
    control->Set(*tag, 0, {.text = state.name});
  }
  // Captures by reference, which holds because the dialog is modal and ends before state does.
  const auto procedure = [&](HWND dialog, Message message, WParam wParam,
                             LParam lParam) -> LResult {
    switch (message) {
      case WM_INITDIALOG: Start(state, dialog); return true;
      case WM_COMMAND: Obey(state, dialog, Command::Unpack(wParam, lParam)); return true;
      case WM_DRAWITEM:
        if (const DRAWITEMSTRUCT* draw = lParam.Get<const DRAWITEMSTRUCT>())
          DrawEvent(state, *draw);
        return true;
      default: return false;
    }
  };
  // Any result but IDOK counts as a cancel.
  if (AppDialogBox(kTemplate, GetTopLevelWindow(host), procedure) != IDOK) {
    Restore(host, item);
    return false;
  }
  // The pointer from before the dialog is not reused, because messages were handled in the
  // meantime.
  control = WndVbxControlOf(host);
  if (!control) return false;
  WndStoreVbxPropertyText(item, WndBuildVbxPropertyText(*control));
  AppMarkModified(item);
  return true;
}

}  // namespace parlotte
