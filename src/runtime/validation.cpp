/*
 * Decides whether a field or a table row may be left. WndRtValidate reformats an unedited field
 * and lets it go; for an edited one it takes the verdict from Judge, records it in the field's
 * state and announces the edit if there is a next window.
 */
#include "runtime/validation.h"

#include "platform/user/window.h"
#include "windows/focus.h"
#include "windows/formats/field_format.h"
#include "windows/identity.h"
#include "windows/messaging.h"
#include "windows/window_data.h"

namespace parlotte {
namespace {

constexpr int32_t kNoRow = 0x7FFFFFF1;

// Without an action that answers, the field has to suit its data type and format.
int32_t Judge(HWND field, HWND next, int32_t row) {
  const std::optional<int32_t> answer = WndSendAppMessage(field, VEM_Validate, next, row);
  // A field that its own action destroyed can hold nobody back.
  if (!IsWindow(field)) return VALIDATE_Ok;
  if (!answer) return FmtValidateField(field, /*report=*/true) ? VALIDATE_Ok : VALIDATE_Cancel;
  // Any number but the two that pass counts as a refusal.
  if (*answer != VALIDATE_Ok && *answer != VALIDATE_OkClearFlag) return VALIDATE_Cancel;
  WndReformatField(field);
  return *answer;
}

void AnnounceEdit(HWND field, HWND next, int32_t row) {
  if (WndIsColumn(field)) WndSendAppMessage(GetParent(field), VEM_FieldEdit, next, row);
  if (IsWindow(field)) WndSendAppMessage(field, VEM_FieldEdit, next, row);
}

}  // namespace

bool WndRtValidate(HWND field, HWND next, int32_t row) {
  if (!WndGetFieldEdited(field)) {
    WndReformatField(field);
    return true;
  }
  const int32_t verdict = Judge(field, next, row);
  const bool valid = verdict != VALIDATE_Cancel;
  // The field stays marked as edited after VALIDATE_Ok, and so is validated again next time. Only
  // VALIDATE_OkClearFlag clears the mark.
  WndSetFieldEdited(field, /*edited=*/verdict != VALIDATE_OkClearFlag, valid);
  if (valid && next) AnnounceEdit(field, next, row);
  return valid;
}

bool WndRtRowValidate(HWND table, int32_t row, int32_t newRow) {
  if (newRow == kNoRow) return true;
  // An empty optional is unequal to any value, so a table without an answering action lets the row
  // go.
  return WndSendAppMessage(table, VEM_RowValidate, 0, row) != VALIDATE_Cancel;
}

}  // namespace parlotte
