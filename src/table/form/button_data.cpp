/*
 * Packs button definitions into runs of null-terminated texts, unpacks them again, and derives
 * from them the value for a new row.
 */
#include "table/form/button_data.h"

#include "base/text.h"

namespace parlotte::table {
namespace {

std::string TakeText(std::string_view& bytes) {
  std::string text(bytes.substr(0, bytes.find('\0')));
  // The last text may lack its null: for the two bytes ab, size + 1 is 3, and the limit of 2 keeps
  // the removal within the view.
  bytes.remove_prefix(std::min(text.size() + 1, bytes.size()));
  return text;
}

std::string Terminated(const std::string& text) { return text + '\0'; }

}  // namespace

bool TblIsButtonColumn(const TableInstance& table, const Column& column) {
  return table.isFormView() && column.Has(COL_RadioButtons | COL_CheckBox);
}

RadioGroup RadioGroup::Decode(std::string_view bytes) {
  // A single byte left over is the closing null that Encode adds, so the loop ends there instead
  // of reading it as one more button.
  RadioGroup group{TakeText(bytes)};
  while (bytes.size() > 1) group.buttons.push_back({TakeText(bytes), TakeText(bytes)});
  return group;
}

std::string RadioGroup::Encode() const {
  std::string bytes = Terminated(label);
  for (const RadioButton& button : buttons) {
    bytes += Terminated(button.label) + Terminated(button.value);
  }
  return Terminated(bytes);
}

CheckBox CheckBox::Decode(std::string_view bytes) {
  // Braces evaluate from left to right, which keeps the texts in their stored order.
  return {TakeText(bytes), TakeText(bytes), TakeText(bytes)};
}

std::string CheckBox::Encode() const {
  return Terminated(Terminated(label) + Terminated(onValue) + Terminated(offValue));
}

std::string DefaultValue(const Column& column) {
  if (column.Has(COL_CheckBox)) return CheckBox::Decode(column.buttonData).offValue;
  const std::vector<RadioButton> buttons = RadioGroup::Decode(column.buttonData).buttons;
  // A negative default becomes a huge index, so the one test below catches it too.
  const auto index = static_cast<size_t>(column.defaultButton);
  return index < buttons.size() ? buttons[index].value : std::string();
}

bool AreSameValue(std::string_view a, std::string_view b, bool ignoreCase) {
  return ignoreCase ? EqualsIgnoringCase(a, b) : a == b;
}

}  // namespace parlotte::table
