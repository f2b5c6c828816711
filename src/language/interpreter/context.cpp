/*
 * Works out with which windows and variables a piece of application code runs, and makes that the
 * machine's current context. A context is built from a window or a menu item, becomes current
 * through an ExecContextScope, and is then copied into the system variables. The scopes share the
 * stack vm.savedContexts, so they must end in the reverse of the order in which they began. Encode
 * and Decode turn a context into sealed bytes and back.
 */
#include "language/interpreter/context.h"

#include <algorithm>
#include <cstring>

#include "language/interpreter/machine.h"
#include "language/interpreter/storage.h"
#include "windows/identity.h"
#include "windows/window_data.h"

namespace parlotte {

using exec::vm;

namespace {

constexpr size_t kSealSize = 4;

// Ties the fields of an encoded context to this run. It is odd, so the String never looks empty.
uint32_t SealOf(ConstBytes fields) {
  // The run number enters the sum, so the same fields get another seal in a run with another
  // number. The shift drops the top bit and frees the lowest for the 1: a sum of 5 gives 11.
  const size_t hash = std::hash<std::string_view>{}(fields.Chars());
  return static_cast<uint32_t>(hash + vm.runNumber) << 1 | 1;
}

bool IsOwnForm(ItemType type) {
  return type == ItemType::kFormWindow || type == ItemType::kTableWindow ||
         type == ItemType::kChildTable || type == ItemType::kDialogBox ||
         type == ItemType::kMdiWindow;
}

}  // namespace

// Order and widths must match what Decode reads, and together they fill kSize: 4 bytes of seal, 8
// of items, 6 of windows, 16 of bases, 4 of lParam and 2 of wParam make 40. The seal goes in last
// because it is computed from the 36 bytes behind it.
ByteVector ExecContext::Encode() const {
  ByteVector bytes(kSealSize);
  for (const HITEM item : {statement, windowItem}) AppendU32(bytes, Raw(item));
  for (const HWND window : {hWndItem, hWndForm, hWndMDI}) AppendU16(bytes, window);
  for (const FarPtr base : bases()) AppendU32(bytes, base.Pack());
  AppendU32(bytes, lParam);
  AppendU16(bytes, wParam);
  Bytes(bytes).SetU32(0, SealOf(ConstBytes(bytes).From(kSealSize)));
  return bytes;
}

std::optional<ExecContext> ExecContext::Decode(ConstBytes bytes) {
  if (!vm.gate.isRunning || bytes.size() < kSize) return std::nullopt;
  ByteReader reader(bytes.First(kSize));
  const uint32_t seal = reader.U32();
  if (seal != SealOf(reader.rest())) return std::nullopt;
  // Initialisers in braces are evaluated from left to right, so these reads follow the layout. As
  // arguments of a function they would have no fixed order.
  const ExecContext context{
      .statement = HITEM{reader.U32()},
      .windowItem = HITEM{reader.U32()},
      .hWndItem = HWND{reader.U16()},
      .hWndForm = HWND{reader.U16()},
      .hWndMDI = HWND{reader.U16()},
      .formBase = FarPtr::Unpack(reader.U32()),
      .objectBase = FarPtr::Unpack(reader.U32()),
      .classBase = FarPtr::Unpack(reader.U32()),
      .outerBase = FarPtr::Unpack(reader.U32()),
      .lParam = reader.U32(),
      .wParam = reader.U16(),
  };
  // A matching seal does not tell whether a block was freed since the encoding. A null base names
  // no block and passes.
  const bool isStale = std::ranges::any_of(
      context.bases(), [](FarPtr base) { return base && !vm.blocks.IsLive(base.block); });
  return isStale ? std::nullopt : std::optional(context);
}

const ExecContext& ExecCurrentContext() { return vm.context; }

ExecContext ExecContextOfWindow(HWND window) {
  if (!window) return {};
  ExecContext context{.windowItem = WndGetItem(window), .hWndItem = window};
  const HWND holder = IsOwnForm(WndGetItemType(window)) ? window : WndGetParentWindow(window);
  if (WndGetItemType(holder) == ItemType::kMdiWindow) {
    context.hWndMDI = holder;
    context.hWndForm = WndInnerWindow(WndGetActiveMdiChild(holder));
  } else {
    context.hWndMDI = WndFindMdiFrame(holder);
    context.hWndForm = holder;
  }
  // The two bases differ when the holder is an MDI window: formBase then belongs to the form in
  // its active child, outerBase to the MDI window itself. SetBases adds its offsets to outerBase,
  // which must therefore be set before it.
  context.formBase = exec::VariablesOfWindow(context.hWndForm);
  context.outerBase = exec::VariablesOfWindow(holder);
  exec::SetBases(context, !context.windowItem ? BaseOffsets{} : ClsWindowBases(context.windowItem));
  return context;
}

ExecContextScope::ExecContextScope() { vm.savedContexts.push_back(vm.context); }

// The delegated constructor has saved the old context before this body replaces it. The object
// then counts as constructed, so the destructor restores the context even if publishing throws.
ExecContextScope::ExecContextScope(const ExecContext& context) : ExecContextScope() {
  vm.context = context;
  ExecPublishSysVars();
}

ExecContextScope::~ExecContextScope() {
  vm.context = vm.savedContexts.back();
  vm.savedContexts.pop_back();
  ExecPublishSysVars();
  if (!vm.retiredBlocks.empty()) exec::FreeRetiredBlocks();
}

void ExecPublishSysVars() {
  if (!vm.systemPlaces) return;
  const exec::SystemPlaces& places = *vm.systemPlaces;
  // Each place was found with room for its value as the run started; every call ends here.
  const auto putHandle = [](Bytes place, uint16_t handle) {
    std::memcpy(place.data(), &handle, sizeof handle);
  };
  putHandle(places.hWndForm, vm.context.hWndForm);
  putHandle(places.hWndMDI, vm.context.hWndMDI);
  putHandle(places.hWndItem, vm.context.hWndItem);
  NumberPieces::Of(vm.context.wParam).Store(places.wParam.data());
  // The parameters differ in sign: an lParam of 0xFFFFFFFF is stored as -1, a wParam of 0xFFFF as
  // 65535.
  NumberPieces::Of(static_cast<int32_t>(vm.context.lParam)).Store(places.lParam.data());
}

namespace exec {

// Climbs from a control to the nearest window with variables of its own, but not past a top-level
// one, whose variables are returned even when it has none.
FarPtr VariablesOfWindow(HWND window) {
  while (window && !WndGetInstanceVars(window) && !WndIsTopLevelType(WndGetItemType(window))) {
    window = WndGetParentWindow(window);
  }
  return WndGetInstanceVars(window);
}

void SetBases(ExecContext& context, BaseOffsets offsets) {
  context.objectBase = context.outerBase + offsets.object;
  context.classBase = context.outerBase + offsets.classPart;
}

ExecContext ContextOfMenu(HWND window, HITEM item) {
  const HITEM home = ClsHomeOf(item);
  const auto partIn = [&](HWND owner) {
    return WndHasItem(owner) && home ? ClsPartOffset(WndGetItem(owner), home) : std::nullopt;
  };
  HWND owner = WndInnerWindow(window);
  // An MDI window shows the menu of its active child, and that code runs for the child.
  const HWND child = WndInnerWindow(WndData(owner).menuWindow);
  if (child && home != WndGetItem(owner) && !partIn(owner)) owner = child;

  ExecContext context = ExecContextOfWindow(owner);
  // The menu item may come from a class of the owner, and its code then needs the part of that
  // class as its object. Without such a part the base from ExecContextOfWindow stays.
  if (const auto inherited = partIn(owner)) context.objectBase = context.outerBase + *inherited;
  return context;
}

}  // namespace exec
}  // namespace parlotte
