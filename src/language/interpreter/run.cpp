/*
 * Carries a run from preparation to its end, with all state in the one global `vm`. ExecPrepareRun
 * comes first: it builds the globals and loads the libraries. ExecRunStart then opens the
 * statement gate, fills in the argument globals, sends VEM_AppStartup and creates the startup
 * windows. ExecRunStop sends VEM_AppExit, closes the gate and drops everything through ReleaseAll,
 * which a failed preparation uses too.
 */
#include "language/interpreter/run.h"

#include "appfile/app_file.h"
#include "language/interpreter/dispatch.h"
#include "language/interpreter/errors.h"
#include "language/interpreter/libraries.h"
#include "language/interpreter/machine.h"
#include "language/interpreter/storage.h"
#include "language/interpreter/variables.h"
#include "language/model/item_error.h"
#include "outline/attributes.h"
#include "outline/blob_store.h"
#include "outline/format_list.h"
#include "outline/item_data.h"
#include "outline/navigation.h"
#include "outline/outlines.h"
#include "outline/strings.h"
#include "platform/user/cursor.h"
#include "platform/user/window.h"
#include "resources/choice_list.h"
#include "services/message_box.h"
#include "support/formats/country_profile.h"
#include "windows/app_messages.h"
#include "windows/vbx/vbx_events.h"

namespace parlotte {

exec::Machine exec::vm;

using namespace exec;

namespace {

bool Refuse(StringId reason) {
  MessageBoxId(reason, MB_OK | MB_ICONEXCLAMATION);
  return false;
}

bool CreateGlobals(HITEM section) {
  Layout layout(ItemGetVarOffset(section));
  layout.AddSection(section);
  if (const BlobId statics = ItemGetBlobId(section, ItemType::kSelf); statics != BlobId::kNone) {
    // Data that cannot be had counts as an empty list, so the section's own variables still get
    // their block.
    const ByteVector list = BlobGetData(statics).value_or(ByteVector());
    for (const VarDesc& variable : ReadVariableList(list)) layout.Add(variable);
  }
  vm.globals = VariableBlock::Create(std::move(layout));
  return vm.globals || Refuse(StringId::kNoMemoryForGlobals);
}

// Empty unless the name is that of a global of that class.
Bytes PlaceOfGlobal(std::string_view name, ValueClass valueClass) {
  const auto variable = ExecFindGlobal(name);
  return variable && variable->valueClass == valueClass ? variable->place : Bytes();
}

// The places point into the globals' block, so they hold only as long as it does. Each must exist
// with the right class, since context values are later mirrored there unchecked.
bool LocateSystemVariables() {
  const SystemPlaces places{
      .hWndForm = PlaceOfGlobal("hWndForm", ValueClass::kHandle),
      .hWndMDI = PlaceOfGlobal("hWndMDI", ValueClass::kHandle),
      .hWndItem = PlaceOfGlobal("hWndItem", ValueClass::kHandle),
      .wParam = PlaceOfGlobal("wParam", ValueClass::kNumber),
      .lParam = PlaceOfGlobal("lParam", ValueClass::kNumber),
  };
  if (places.hWndForm.empty() || places.hWndMDI.empty() || places.hWndItem.empty()) {
    return Refuse(StringId::kSystemWindowsNotHandles);
  }
  if (places.wParam.empty() || places.lParam.empty()) {
    return Refuse(StringId::kSystemParametersNotNumbers);
  }
  vm.systemPlaces = places;
  return true;
}

bool LoadLibraries() {
  for (const HITEM item : ItemChildren(OutGlobalSection(ItemType::kExternalFunctions))) {
    const std::string name(ItemGetText(item));
    if (ItemGetType(item) != ItemType::kLibraryName || name.empty()) continue;
    // A failed open leaves a null entry in the map; ExecPrepareRun then clears it through
    // ReleaseAll.
    if (!(vm.libraries[item] = ExternalLibrary::Open(name))) {
      ErrBoxItem(StringId::kLibraryNotAvailable, name);
      return false;
    }
  }
  return true;
}

bool Prepare() {
  StrAttachAppHeaps();
  const HITEM settings = ItemFindChild(OutApplicationItem(), ItemType::kDesignTimeSettings);
  vm.rejectsMultipleInstances =
      AttrGetList(settings, ItemType::kRejectMultipleInstances) == choice::kYes;
  const HITEM variables = OutGlobalSection(ItemType::kVariables);
  // An application without a variables section passes, and `systemPlaces` stays empty.
  if (variables && !(CreateGlobals(variables) && LocateSystemVariables())) return false;
  return LoadLibraries();
}

// Places and pointers into the blocks go before the blocks themselves. The loop takes begin()
// afresh each time, as Free changes the map.
void ReleaseAll() {
  vm.libraries.clear();
  vm.systemPlaces.reset();
  vm.globals = {};
  while (!vm.variableBlocks.empty()) VariableBlock::Free(vm.variableBlocks.begin()->first);
  vm.retiredBlocks.clear();
  UnlockAllStrings();
  ArrFreeAll();
  // Functions may still be running, and `cached` points into the caches cleared below, so each
  // call first takes its own reference. One that has `kept` is skipped: its `cached` may point
  // into caches already gone.
  for (RunningFunction* running = vm.runningFunctions; running; running = running->outer) {
    if (!running->kept) running->kept = *running->cached;
  }
  vm.caches = {};
  // What was remembered with the old number, such as a node's LastCallee, no longer counts as
  // current.
  ++vm.runNumber;
}

// Does nothing when the application has no global of that name, or has one that is not a Number.
void SetGlobalNumber(std::string_view name, size_t number) {
  const Bytes place = PlaceOfGlobal(name, ValueClass::kNumber);
  if (!place.empty()) StoreNumber(place, NumFromInteger(static_cast<int64_t>(number)));
}

void PublishArguments(std::span<const std::string> arguments) {
  SetGlobalNumber("nArgCount", arguments.size());
  const Bytes place = PlaceOfGlobal("strArgArray", ValueClass::kHandle);
  if (place.empty()) return;
  const HARRAY array = ArrCreate(ValueClass::kString);
  place.SetU16(0, Raw(array));
  // Gives the array an element 0 even without arguments. With "a" and "b", "a" replaces the empty
  // string, "b" becomes element 1, and nArgCount is 2.
  ArrSetElement(array, 0, Value(StringRef()));
  for (int32_t index = 0; const std::string& word : arguments) {
    ArrSetElement(array, index++, Value(StringRef(word)));
  }
}

void CreateStartupWindows() {
  for (const HITEM window : AppFileStartupWindows()) {
    // Asked again before each window, since creating the one before may have run code that stopped
    // the run.
    if (vm.stopRequested || !vm.gate.isRunning || !vm.hooks.createWindow) return;
    // Startup windows are created with no arguments, so one that declares parameters is a fatal
    // error.
    if (ItemFirstChild(ItemFindChild(window, ItemType::kWindowParameters))) {
      ExecFatalError(StringId::kAutoWindowHasParameters);
    }
    vm.hooks.createWindow(window, {});
  }
}

}  // namespace

bool ExecPrepareRun() {
  bool isReady = false;
  try {
    isReady = Prepare();
  } catch (const DamagedData&) {
    Refuse(StringId::kCompiledCodeDamaged);
  }
  // The gate is not open yet, so ExecRunStop would return at once; a half-made preparation has to
  // be undone here.
  if (!isReady) ReleaseAll();
  return isReady;
}

void ExecRunStart(std::span<const std::string> arguments) {
  vm.gate.isRunning = true;
  vm.pump.isEnabled = true;
  FmtResetDefaultProfile();
  SetCursor(LoadCursor(IDC_ARROW));
  // An exit from the hook ends only this block, and the startup message is still sent. Damaged
  // data is turned into a halt inside it.
  ExcCatch([&] {
    HaltOnDamage([&] {
      OutFormatListInit();
      SetGlobalNumber("SqlResultSet", true);
      PublishArguments(arguments);
      if (vm.hooks.runStarting) vm.hooks.runStarting();
    });
  });
  ExecDispatchMessage({}, VEM_AppStartup, 0, 0);
  WndRegisterVbxEventAtoms();
  // There is no frame around the windows' actions, so an exit ends only the one that it came from.
  try {
    HaltOnDamage(CreateStartupWindows);
  } catch (const NonLocalExit&) {
    // Only asks for the stop; the variables and libraries stay until ExecRunStop.
    ExecSetStopFlag();
  }
}

void ExecRunStop() {
  if (!vm.gate.isRunning) return;
  vm.pump.isEnabled = false;
  // A debugger stop would otherwise keep the statements that handle VEM_AppExit from running.
  vm.gate.holdsRun = false;
  // The gate is still open and the variables still exist, as the exit actions need both. ExcCatch
  // keeps an exit in them from skipping the release below. After an error no application code is
  // run.
  if (!vm.gate.inErrorState) ExcCatch([] { ExecDispatchMessage({}, VEM_AppExit, 0, 0); });
  vm.gate.isRunning = false;
  ReleaseAll();
  OutFormatListFree();
  vm.keepsMask = false;
  vm.debugger = {};
  vm.gate.singleStep = false;
  if (vm.hooks.runEnded) vm.hooks.runEnded();
  EnableWindow(MainWindow(), true);
}

bool ExecIsRunning() { return vm.gate.isRunning; }

bool ExecRejectsMultipleInstances() { return vm.rejectsMultipleInstances; }

RunOptions& ExecRunOptions() { return vm.options; }

InterpreterHooks& ExecHooks() { return vm.hooks; }

}  // namespace parlotte
