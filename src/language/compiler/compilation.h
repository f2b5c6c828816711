// What the passes of one compile of the application share.
#pragma once

#include <optional>
#include <vector>

#include "language/compiler/check/check_context.h"
#include "language/compiler/compiler.h"
#include "outline/item_data.h"
#include "outline/item_text.h"
#include "outline/outlines.h"
#include "outline/predicates.h"

namespace parlotte::compiler {

// Ends a compile that was cancelled, or whose fault has been reported.
struct CompileAbandoned {};

class Compilation {
 public:
  Compilation(CompileListener& listener, bool keepsDeclarations);

  // Whether the declarations of the last compile still hold, and with them its unchanged code.
  bool keepsDeclarations() const { return keepsDeclarations_; }

  void BeginPhase(StringId title) { listener_.BeginPhase(title); }
  void Report(const CompileError& error) { listener_.Report(error); }

  // Counts an item. Throws CompileAbandoned after Cancel.
  void Step();

  // Runs `work` with the context for an item's text, and blames the item for what that throws.
  template <typename Work>
  auto ForItem(HITEM item, const Work& work) {
    OutNoteProgressItem(item);
    Step();
    try {
      CheckContext context{CodeSite(item), settings_};
      return work(context);
    } catch (CompileError& error) {
      if (!error.item) error.item = item;
      throw;
    }
  }

 private:
  CompileListener& listener_;
  bool keepsDeclarations_;
  ReferenceSettings settings_;
};

HITEM GlobalDeclarations();

// The children of an item's section.
std::vector<HITEM> ItemsIn(HITEM item, ItemType section);

std::vector<HITEM> ClassDefinitions();

// The application's top-level and MDI windows, each MDI window followed by the windows in it.
std::vector<HITEM> AllWindows();

// The classes, then those windows.
std::vector<HITEM> AllHomes();

// A window or class followed by all of its window objects.
std::vector<HITEM> WithObjects(HITEM home);

// The functions of a window, a class, or Global Declarations.
std::vector<HITEM> FunctionsOf(HITEM item);

// Fails, blaming an item, when something could not be stored with it.
void RequireStored(bool stored, HITEM item);

void Store(HITEM item, DataCode code, ConstBytes value);
void Store(HITEM item, DataCode code, uint32_t value);

// Whether what was compiled from an item still holds. An edit clears the mark.
inline bool IsCurrent(HITEM item) { return ItemHasFlag(item, ItemFlag::kCompiled); }
inline void MarkCurrent(HITEM item, bool isCurrent = true) {
  ItemSetFlag(item, ItemFlag::kCompiled, isCurrent);
}

}  // namespace parlotte::compiler
