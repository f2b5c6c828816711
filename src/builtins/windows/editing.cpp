// The built-ins for the edit commands, which go to the window that has the focus, and for text on
// the clipboard.

#include "builtins/binding.h"
#include "builtins/tables/rows.h"
#include "platform/user/clipboard.h"
#include "platform/user/input.h"
#include "windows/identity.h"
#include "windows/item_state.h"
#include "windows/pictures/picture_window.h"

namespace parlotte {
namespace {

template <Message kCommand>
bool Do() {
  return WndEditCommand(kCommand);
}

template <Message kCommand>
bool CanDo() {
  return WndEditCanDo(kCommand);
}

constexpr auto VexEditCut = Do<WM_CUT>;
constexpr auto VexEditCopy = Do<WM_COPY>;
constexpr auto VexEditPaste = Do<WM_PASTE>;
constexpr auto VexEditClear = Do<WM_CLEAR>;
constexpr auto VexEditUndo = Do<WM_UNDO>;
constexpr auto VexEditInsertObject = Do<kEditInsertObject>;
constexpr auto VexEditPasteFrom = Do<kEditPasteFromFile>;
constexpr auto VexEditPasteLink = Do<kEditPasteLink>;
constexpr auto VexEditCopyTo = Do<kEditCopyToFile>;
constexpr auto VexEditPasteSpecial = Do<kEditPasteSpecial>;

constexpr auto VexEditCanUndo = CanDo<WM_UNDO>;
constexpr auto VexEditCanInsertObject = CanDo<kEditInsertObject>;
constexpr auto VexEditCanPasteFrom = CanDo<kEditPasteFromFile>;
constexpr auto VexEditCanPasteLink = CanDo<kEditPasteLink>;
constexpr auto VexEditCanCopyTo = CanDo<kEditCopyToFile>;
constexpr auto VexEditCanPasteSpecial = CanDo<kEditPasteSpecial>;

// A table cuts and pastes whole rows.
bool VexEditCanCut() {
  const HWND focus = GetFocus();
  return WndIsTableClass(focus) ? VexTblAnyRows(focus, ROW_Selected, 0) : WndEditCanDo(WM_CUT);
}

bool VexEditCanPaste() {
  return WndIsTableClass(GetFocus()) ? IsClipboardFormatAvailable(CF_TEXT) : WndEditCanDo(WM_PASTE);
}

bool VexEditCopyString(std::string_view text) {
  SetClipboardText(text);
  return true;
}

bool VexEditPasteString(StringRef& string) {
  const std::optional<std::string> text = GetClipboardText();
  if (text) string = StringRef(*text);
  return text.has_value();
}

}  // namespace

BuiltinFamily EditingBuiltins() {
  return {
      PARLOTTE_BUILTIN(VexEditCut),          PARLOTTE_BUILTIN(VexEditCanCut),
      PARLOTTE_BUILTIN(VexEditPaste),        PARLOTTE_BUILTIN(VexEditCanPaste),
      PARLOTTE_BUILTIN(VexEditUndo),         PARLOTTE_BUILTIN(VexEditCanUndo),
      PARLOTTE_BUILTIN(VexEditInsertObject), PARLOTTE_BUILTIN(VexEditCanInsertObject),
      PARLOTTE_BUILTIN(VexEditPasteFrom),    PARLOTTE_BUILTIN(VexEditCanPasteFrom),
      PARLOTTE_BUILTIN(VexEditPasteLink),    PARLOTTE_BUILTIN(VexEditCanPasteLink),
      PARLOTTE_BUILTIN(VexEditCopyTo),       PARLOTTE_BUILTIN(VexEditCanCopyTo),
      PARLOTTE_BUILTIN(VexEditPasteSpecial), PARLOTTE_BUILTIN(VexEditCanPasteSpecial),
      PARLOTTE_BUILTIN(VexEditCopy),         PARLOTTE_BUILTIN(VexEditClear),
      PARLOTTE_BUILTIN(VexEditCopyString),   PARLOTTE_BUILTIN(VexEditPasteString),
  };
}

}  // namespace parlotte
