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

// The window that a name means to the running statement. A name brings no parameters with it.
HITEM WndTemplateByName(std::string_view name) {
  const auto symbol = CmpResolveInItemContext(name, ExecCurrentContext().statement);
  if (!symbol || !IsWindowTemplate(symbol->item)) return {};
  if (ItemFirstChild(ItemFindChild(symbol->item, ItemType::kWindowParameters))) {
    ExecFatalError(StringId::kWindowParametersByName);
  }
  return symbol->item;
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

HWND VexCreateWindowFromStr(std::string_view name, HWND owner) {
  return VexCreateWindow(WndTemplateByName(name), owner, {});
}

int VexModalDialog(HITEM item, HWND owner, BuiltinArguments parameters) {
  if (!IsWindowTemplate(item)) return kNoDialog;
  const DialogKind kind = KindOf(item);
  if (kind == DialogKind::kModeless) return kNoDialog;
  const HWND dialog = CreateInstance(item, owner, parameters);
  return dialog ? RunModalLoop(dialog, kind) : kNoDialog;
}

int VexModalDialogFromStr(std::string_view name, HWND owner) {
  return VexModalDialog(WndTemplateByName(name), owner, {});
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
