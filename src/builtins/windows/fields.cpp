// The built-ins for the contents of fields: whether they are empty, edited or valid, their type and
// their length.

#include <algorithm>

#include "base/text.h"
#include "builtins/binding.h"
#include "builtins/data_types.h"
#include "outline/query_definition.h"
#include "platform/controls/button.h"
#include "platform/user/user.h"
#include "table/table.h"
#include "windows/focus.h"
#include "windows/formats/field_conversion.h"
#include "windows/formats/field_format.h"
#include "windows/identity.h"
#include "windows/item_text.h"
#include "windows/window_data.h"

namespace parlotte {
namespace {

// Any negative length stands for the default of the field's kind.
constexpr int kDefaultLength = -1;
constexpr int kGreatestLength = 32766;

bool IsField(HWND window) {
  switch (WndGetItemType(window)) {
    case ItemType::kDataField:
    case ItemType::kMultilineField:
    case ItemType::kSpinField:
    case ItemType::kComboBox:
    case ItemType::kColumn: return true;
    default: return false;
  }
}

bool HasCheck(HWND window) {
  const ItemType type = WndGetItemType(window);
  return type == ItemType::kRadioButton || type == ItemType::kCheckBox;
}

bool IsChildItem(HWND window) { return WndSplitItemRef(window).value_or(ItemRef{}).id != 0; }

bool VexIsButtonChecked(HWND button) {
  return HasCheck(button) && SendMessage(button, BM_GETCHECK);
}

bool VexClearField(HWND field) {
  if (!HasCheck(field)) return IsChildItem(field) && WndSetItemText(field, "");
  SendMessage(field, BM_SETCHECK, BST_UNCHECKED);
  return true;
}

bool VexIsNull(HWND field) { return IsChildItem(field) && WndGetItemText(field).empty(); }

constexpr auto VexQueryFieldEdit = WndGetFieldEdited;

// An edited field is due for validation; any other counts as valid.
bool VexSetFieldEdit(HWND field, bool edited) {
  WndSetFieldEdited(field, edited, /*valid=*/!edited);
  return WndIsItemWindow(field);
}

std::optional<NumberValue> NumberIn(HWND field) {
  const std::string text = WndGetItemText(field);
  if (Trim(text).empty()) return std::nullopt;
  return FieldTextToNumber(field, text, /*report=*/false);
}

bool VexIsValidNumber(HWND field) { return NumberIn(field).has_value(); }

bool VexIsValidInteger(HWND field) { return NumIsInteger(NumberIn(field).value_or(NumberValue())); }

bool VexIsValidDecimal(HWND field, int precision, int scale) {
  const std::optional<NumberValue> number = NumberIn(field);
  return number && NumFitsPrecisionScale(*number, precision, scale);
}

bool VexIsValidDateTime(HWND field) {
  const std::string text = WndGetItemText(field);
  return !Trim(text).empty() && FieldTextToDate(field, text, /*report=*/false);
}

// A query table's column has the kind of value of its database type; a type without one is text.
DataType QueryColumnDataType(HWND table, uint16_t column) try {
  switch (QryColumnGetDataType(WndGetItem(table), column)) {
    case QueryValueKind::kNumber: return DT_Number;
    case QueryValueKind::kDateTime: return DT_DateTime;
    default: return DT_String;
  }
} catch (const DamagedData&) {
  return DT_String;  // The settings were reported when the table was made.
}

DataType VexGetDataType(HWND window) {
  if (HasCheck(window)) return DT_Boolean;
  const ItemType type = WndGetItemType(window);
  if (type == ItemType::kHorizontalScrollBar || type == ItemType::kVerticalScrollBar) {
    return DT_Number;
  }
  if (!IsField(window)) return DT_None;
  if (type == ItemType::kColumn &&
      SendMessage(window, TBM_QueryColumnFlags, 0, COL_CreatedAtRunTime)) {
    return DT_String;
  }
  if (const std::optional<uint16_t> column = WndData(window).queryColumn) {
    return QueryColumnDataType(GetParent(window), *column);
  }
  switch (WndData(window).field.dataType) {
    case FieldDataType::kDateTime: return DT_DateTime;
    case FieldDataType::kNumber: return DT_Number;
    case FieldDataType::kString: return DT_String;
    case FieldDataType::kLongString: return DT_LongString;
    default: return DT_None;
  }
}

int VexGetMaxDataLength(HWND field) {
  return IsField(field) ? WndData(field).field.maxLength.value_or(kDefaultLength) : 0;
}

// That is no edit.
void CutText(HWND field, size_t length) {
  const std::string text = WndGetItemText(field);
  if (length == 0 || text.size() <= length) return;
  const bool edited = WndGetFieldEdited(field);
  WndSetItemText(field, text.substr(0, length));
  VexSetFieldEdit(field, edited);
}

bool VexSetMaxDataLength(HWND field, int32_t length) {
  if (!IsField(field)) return false;
  std::optional<int>& maxLength = WndFindData(field)->field.maxLength;
  maxLength = length < 0 ? std::nullopt : std::optional(std::min(length, kGreatestLength));
  FmtApplyTextLimit(field);
  CutText(field, WndGetMaxDataLength(field));
  return true;
}

bool VexSendValidateMsg() { return WndValidateFocusOwner({}); }

// For controls that take part in validation without the window layer's help.
bool VexValidateSet(HWND window, bool takesFocus, int32_t lParam) {
  return takesFocus ? WndSetFocusItem(window, lParam)
                    : WndValidateFocusItem(window, AfterValidation::kForgetOwner);
}

}  // namespace

BuiltinFamily FieldBuiltins() {
  return {
      PARLOTTE_BUILTIN(VexIsButtonChecked),  PARLOTTE_BUILTIN(VexClearField),
      PARLOTTE_BUILTIN(VexIsNull),           PARLOTTE_BUILTIN(VexQueryFieldEdit),
      PARLOTTE_BUILTIN(VexSetFieldEdit),     PARLOTTE_BUILTIN(VexIsValidNumber),
      PARLOTTE_BUILTIN(VexIsValidInteger),   PARLOTTE_BUILTIN(VexIsValidDecimal),
      PARLOTTE_BUILTIN(VexIsValidDateTime),  PARLOTTE_BUILTIN(VexGetDataType),
      PARLOTTE_BUILTIN(VexGetMaxDataLength), PARLOTTE_BUILTIN(VexSetMaxDataLength),
      PARLOTTE_BUILTIN(VexSendValidateMsg),  PARLOTTE_BUILTIN(VexValidateSet),
  };
}

}  // namespace parlotte
