/*
 * Runs a whole compile: links classes and windows, rebuilds the declarations unless the last ones
 * still hold, numbers the child windows, then compiles the code of the globals, classes and
 * windows. The phases share one Compilation, and their order matters, since later ones read what
 * earlier ones stored with the items. A fault travels as an exception up to CmpCompileApplication,
 * which hands it to the listener and answers false. A compile that fails discards the
 * declarations, so that the next one makes them again; one that succeeds sets the flag that lets
 * the next keep them.
 */
#include "language/compiler/compiler.h"

#include "appfile/app_file.h"
#include "base/scope.h"
#include "language/compiler/declarations/child_numbers.h"
#include "language/compiler/declarations/class_links.h"
#include "language/compiler/declarations/constants.h"
#include "language/compiler/declarations/external_functions.h"
#include "language/compiler/declarations/inherited_menus.h"
#include "language/compiler/declarations/late_bound_tables.h"
#include "language/compiler/declarations/message_tables.h"
#include "language/compiler/declarations/resources.h"
#include "language/compiler/declarations/symbol_pass.h"
#include "language/compiler/declarations/variable_layout.h"
#include "language/compiler/statements.h"
#include "outline/blob_store.h"
#include "outline/outlines.h"
#include "services/message_box.h"
#include "services/non_local_exit.h"
#include "services/status_dialog.h"

namespace parlotte {
namespace compiler {
namespace {

// Runs a pass whose failure, once reported, is summed up by a second message.
void RunPass(Compilation& compilation, void (*pass)(Compilation&), StringId summary) {
  try {
    pass(compilation);
  } catch (const CompileError& error) {
    compilation.Report(error);
    // The detail has just been reported, so the summary names no item. It is reported in turn by
    // CmpCompileApplication, which gives the user two messages for one fault.
    throw MakeReport(HITEM{}, summary);
  }
}

void CompileDeclarations(Compilation& compilation) {
  compilation.BeginPhase(StringId::kCompilingExternalFunctions);
  CmpCompileExternalFunctions(compilation);
  compilation.BeginPhase(StringId::kCompilingVariables);
  RunPass(compilation, CmpLayoutVariables, StringId::kErrorCompilingVariables);
  compilation.BeginPhase(StringId::kBuildingSymbolTable);
  CmpBuildSymbolTable(compilation);
  compilation.BeginPhase(StringId::kCompilingConstants);
  // This must follow the symbol table, because a string constant looks up its own name there to
  // store its handle.
  CmpCompileConstants(compilation);
  VirtFunDropTables();
  compilation.BeginPhase(StringId::kCompilingFields);
}

// All of the code in a window or class.
void CompileHome(Compilation& compilation, HITEM home) {
  for (HITEM item : WithObjects(home)) {
    StorePictureFile(item);
    CmpCompileStatements(compilation, ItemFindChild(item, ItemType::kMessageActions));
    // WithObjects puts the home itself first. Its functions wait until its objects, menus and icon
    // are done, at the end of this method.
    if (item != home) CmpCompileFunctions(compilation, item);
  }
  CmpCompileStatements(compilation, ItemFindChild(home, ItemType::kNamedMenus));
  CmpCompileStatements(compilation, ItemFindChild(home, ItemType::kMenu));
  CmpInheritMenu(compilation, home);
  if (!ItemIsClass(home)) StoreIconFile(home);
  CmpCompileFunctions(compilation, home);
}

void CompileExecutableCode(Compilation& compilation) {
  const HITEM globals = GlobalDeclarations();
  compilation.BeginPhase(StringId::kCompilingResources);
  CmpCompileResources(compilation);
  compilation.BeginPhase(StringId::kCompilingInternalFunctions);
  CmpCompileFunctions(compilation, globals);
  if (const HITEM menus = ItemFindChild(globals, ItemType::kNamedMenus); menus) {
    compilation.BeginPhase(StringId::kCompilingNamedMenus);
    CmpCompileStatements(compilation, menus);
  }
  compilation.BeginPhase(StringId::kCompilingApplicationActions);
  CmpCompileStatements(compilation, ItemFindChild(globals, ItemType::kApplicationActions));
  compilation.BeginPhase(StringId::kCompilingClassActions);
  for (HITEM classItem : ClassDefinitions()) CompileHome(compilation, classItem);
  compilation.BeginPhase(StringId::kCompilingWindowActions);
  for (HITEM window : AllWindows()) CompileHome(compilation, window);
  LoadRemainingFiles();
}

void RunPhases(Compilation& compilation) {
  RunPass(compilation, CmpLinkClasses, StringId::kErrorCompilingClasses);
  CmpLinkWindows(compilation);
  if (compilation.keepsDeclarations()) {
    // A kept constant still holds the handle of its string, so the heaps are reset just on the
    // other branch, where the constants are computed again.
    StrHeapsDetachFromApp();
  } else {
    StrResetHeaps();
    CompileDeclarations(compilation);
  }
  CmpNumberChildWindows(compilation);
  // Runs for kept declarations too, and needs the variables to be laid out, so it cannot move
  // above the branch.
  CmpStoreClassChildOffsets();
  compilation.BeginPhase(StringId::kCompilingMessageActions);
  CmpCompileMessageNumbers(compilation);
  compilation.BeginPhase(StringId::kCompilingClassMessages);
  CmpBuildMessageTables();
  compilation.BeginPhase(StringId::kCompilingExecutableCode);
  CompileExecutableCode(compilation);
  VirtFunMergeClasses();
  RequireStored(StrHeapsStoreInApp(), HITEM{});
  compilation.BeginPhase(StringId::kFinishedCompiling);
}

class StatusDialogListener : public CompileListener {
 public:
  void BeginPhase(StringId title) override { ProgressSetDetail(title); }
  void Report(const CompileError& error) override { CmpReportError(error); }

  bool Step() override {
    ProgressStep();
    // The answer is turned round, because false is what tells the compile to stop.
    return !ProgressPumpMessages();
  }
};

void DiscardDeclarations() {
  SymDiscard();
  DiscardConstantValues();
  // The flag has to fall together with the symbols and constant values. Were it left set, the next
  // compile would skip CompileDeclarations and work without them.
  OutSetFlag(OutlineFlag::kDeclarationsCompiled, false);
  OutResetProgressCount(true);
}

}  // namespace
}  // namespace compiler

bool CmpCompileApplication(CompileListener& listener) {
  using namespace compiler;
  if (OutHasFlag(OutlineFlag::kCompiled)) return true;
  if (AppFileIsRunOnly()) {
    listener.Report(MakeReport(HITEM{}, StringId::kNoSourceToCompile));
    return false;
  }
  // Armed after the two early returns, so an application that is compiled already, or has no
  // source, keeps its declarations. From here it covers the failure returns and any other
  // exception, until Cancel.
  ScopeExit cleanUp([] {
    DiscardDeclarations();
    StrHeapsDropDetached();
  });
  try {
    Compilation compilation(listener, OutHasFlag(OutlineFlag::kDeclarationsCompiled));
    // An exit comes from a part of the outline that cannot be read, and has been reported.
    if (ExcCatch([&] { RunPhases(compilation); })) return false;
  } catch (const CompileError& error) {
    listener.Report(error);
    return false;
  } catch (const CompileAbandoned&) {
    return false;
  }
  cleanUp.Cancel();
  OutSetFlag(OutlineFlag::kDeclarationsCompiled, true);
  AppSetCompiled(true);
  OutResetProgressCount(false);
  return true;
}

bool CmpCompileApplication() {
  // Tested here as well as in the other overload, so that no dialog opens when there is nothing to
  // do.
  if (OutHasFlag(OutlineFlag::kCompiled)) return true;
  if (!ProgressOpen()) return ErrorBox(StringId::kNoRoomForCompiledCode);
  const ScopeExit close(ProgressClose);
  ProgressSetRange(OutGetProgressTotal());
  ProgressSetTitle(StringId::kCompilingTitle);
  ProgressShow();
  compiler::StatusDialogListener listener;
  return CmpCompileApplication(listener);
}

namespace {

bool StoreOrReport(void (*store)(HITEM), HITEM item) {
  // No listener exists outside a compile, so the fault goes straight to a message box.
  try {
    store(item);
    return true;
  } catch (const CompileError& error) {
    CmpReportError(error);
    return false;
  }
}

}  // namespace

bool CmpLoadIconFile(HITEM window) { return StoreOrReport(compiler::StoreIconFile, window); }

bool CmpLoadPictureFile(HITEM item, ItemType attribute) {
  // Cleared before the load, so a file that cannot be read does not leave the old picture in
  // place.
  ItemClearBlob(item, attribute);
  return StoreOrReport(compiler::StorePictureFile, item);
}

void CmpDiscardCompiled() {
  // A file without source could never make them again.
  if (OutHasFlag(OutlineFlag::kDeclarationsCompiled) && !AppFileIsRunOnly()) {
    compiler::DiscardDeclarations();
  }
}

}  // namespace parlotte
