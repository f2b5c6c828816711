#include "builtins/windows/creation.h"

#include "builtins/binding.h"
#include "builtins/windows/modal_loop.h"
#include "language/compiler/text_compiler.h"
#include "language/interpreter/context.h"
#include "language/interpreter/errors.h"
#include "language/interpreter/run.h"
#include "language/interpreter/variables.h"
#include "outline/item_data.h"
#include "outline/navigation.h"
#include "outline/outlines.h"
#include "platform/user/window.h"
#include "resources/string_id.h"
#include "windows/create/create_params.h"
#include "windows/create/creation.h"
#include "windows/destruction.h"
#include "windows/fonts.h"
#include "windows/identity.h"
#include "windows/item_attributes.h"

namespace parlotte {
namespace {

constexpr int kNoDialog = -1;
// This error has no text, so its box shows the number.
constexpr StringId kWindowNeedsMdiOwner{2917};

bool IsWindowTemplate(HITEM item) {
  return WndIsTopLevelType(ItemAttributes(OutApplicationSlot(), item).windowType());
}

// Any window but a dialog box counts as modeless.
DialogKind KindOf(HITEM item) {
  return ItemGetType(item) == ItemType::kDialogBox ? WndGetDialogKind(OutApplicationSlot(), item)
                                                   : DialogKind::kModeless;
}

// The window that a name means to the running statement.
HITEM WndTemplateByName(std::string_view name) {
  const auto symbol = CmpResolveInItemContext(name, ExecCurrentContext().statement);
  return symbol && IsWindowTemplate(symbol->item) ? symbol->item : HITEM{};
}

bool HasWindowParameters(HITEM item) {
  return bool(ItemFirstChild(ItemFindChild(item, ItemType::kWindowParameters)));
}

POINT CascadeOffset(HITEM item) {
  const int instances = ItemGetInstanceCount(item);
  const SIZE cell = WndGetFontCell();
  return {instances * 2 * cell.cx, instances * cell.cy};
}

HWND CreateInstance(HITEM item, HWND owner, BuiltinArguments parameters) {
  if (owner && !IsWindow(owner)) return {};
  if (ExecRejectsMultipleInstances() && ItemGetHwnd(item)) {
    ExecFatalError(StringId::kSecondInstanceRejected);
  }
  if (ItemParent(item) != OutApplicationItem() && WndGetItemType(owner) != ItemType::kMdiWindow) {
    ExecFatalError(kWindowNeedsMdiOwner);
  }
  const auto store = [&](FarPtr block) { ExecCopyWindowParameters(block, item, parameters); };
  return WndCreateItemWindow(OutApplicationSlot(), item, owner, WindowMode::kRun,
                             {.cascade = CascadeOffset(item), .storeParameters = store});
}

// A window made by name brings no parameters with it.
HWND VexCreateWindowFromStr(std::string_view name, HWND owner) {
  const HITEM item = WndTemplateByName(name);
  if (item && HasWindowParameters(item)) ExecFatalError(StringId::kWindowParametersByName);
  return VexCreateWindow(item, owner, {});
}

int VexModalDialog(HITEM item, HWND owner, BuiltinArguments parameters) {
  if (!IsWindowTemplate(item)) return kNoDialog;
  const DialogKind kind = KindOf(item);
  if (kind == DialogKind::kModeless) return kNoDialog;
  const HWND dialog = CreateInstance(item, owner, parameters);
  return dialog ? RunModalLoop(dialog, kind) : kNoDialog;
}

// A dialog box made by name still takes its parameters.
int VexModalDialogFromStr(std::string_view name, HWND owner, BuiltinArguments parameters) {
  return VexModalDialog(WndTemplateByName(name), owner, parameters);
}

bool VexEndDialog(HWND dialog, int16_t value) {
  const WindowData& data = WndData(dialog);
  return data.type == ItemType::kDialogBox && data.isLive() &&
         KindOf(data.item) != DialogKind::kModeless && WndEndDialog(dialog, value);
}

bool VexDestroyWindow(HWND window) { return IsWindow(window) && WndDestroyItemWindow(window); }

}  // namespace

HWND VexCreateWindow(HITEM item, HWND owner, BuiltinArguments parameters) {
  if (!IsWindowTemplate(item) || KindOf(item) != DialogKind::kModeless) return {};
  return CreateInstance(item, owner, parameters);
}

BuiltinFamily WindowCreationBuiltins() {
  return {
      PARLOTTE_BUILTIN(VexCreateWindow), PARLOTTE_BUILTIN(VexCreateWindowFromStr),
      PARLOTTE_BUILTIN(VexModalDialog),  PARLOTTE_BUILTIN(VexModalDialogFromStr),
      PARLOTTE_BUILTIN(VexEndDialog),    PARLOTTE_BUILTIN(VexDestroyWindow),
  };
}

}  // namespace parlotte
