/*
 * Shows a modal dialog with a label over a list box and gives back the index of the line that the
 * user settles on. The result lives in the caller's frame: the dialog procedure writes it through
 * a reference before it ends the dialog, so cancelling leaves it empty.
 */
#include "support/objects/choice_dialog.h"

#include "platform/controls/button.h"
#include "platform/controls/list_box.h"
#include "platform/user/dialog.h"
#include "platform/user/templates.h"
#include "platform/user/user.h"

namespace parlotte {
namespace {

enum : uint16_t { kLabel = 100, kLines = 101 };

constexpr uint32_t kList = WS_BORDER | WS_VSCROLL | WS_TABSTOP | LBS_NOTIFY;

constexpr DialogControl kControls[] = {
    {"Static", "", kLabel, {6, 6, 140, 8}},
    {"ListBox", "", kLines, {6, 16, 140, 72}, kList},
    {"Button", "OK", IDOK, {154, 16, 44, 14}, BS_DEFPUSHBUTTON | WS_TABSTOP},
    {"Button", "Cancel", IDCANCEL, {154, 34, 44, 14}, WS_TABSTOP},
};

constexpr DialogTemplate kTemplate{.box = {20, 20, 204, 94}, .controls = kControls};

LResult ChoiceProc(HWND dialog, Message message, WParam wParam, LParam lParam,
                   const ChoiceDialog& choice, std::optional<size_t>& chosen) {
  switch (message) {
    case WM_INITDIALOG:
      SetWindowText(dialog, choice.caption);
      SetDlgItemText(dialog, kLabel, choice.label);
      for (const std::string& line : choice.lines)
        SendDlgItemMessage(dialog, kLines, LB_ADDSTRING, 0, line);
      SendDlgItemMessage(dialog, kLines, LB_SETCURSEL, 0);
      return 1;
    case WM_COMMAND:
      // A double click on a line counts as OK; its notification code comes in the high word of
      // lParam.
      if (wParam == IDOK || (wParam == kLines && lParam.high() == LBN_DBLCLK)) {
        // The low word is read as signed, so that LB_ERR, which is -1, shows as a negative line
        // when nothing is selected.
        const auto line =
            static_cast<int16_t>(SendDlgItemMessage(dialog, kLines, LB_GETCURSEL).low());
        if (line >= 0) chosen = static_cast<size_t>(line);
        EndDialog(dialog, IDOK);
      } else if (wParam == IDCANCEL) {
        EndDialog(dialog, IDCANCEL);
      }
      return 1;
    default: return 0;
  }
}

}  // namespace

std::optional<size_t> ObjChooseLine(HWND owner, const ChoiceDialog& choice) {
  std::optional<size_t> chosen;
  DialogBox(kTemplate, owner, [&](HWND dialog, Message message, WParam wParam, LParam lParam) {
    return ChoiceProc(dialog, message, wParam, lParam, choice, chosen);
  });
  // Callers index their own vectors with the result, so one past the lines is dropped here.
  return chosen && *chosen < choice.lines.size() ? chosen : std::nullopt;
}

}  // namespace parlotte
