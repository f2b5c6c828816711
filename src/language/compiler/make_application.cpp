#include "language/compiler/make_application.h"

#include <unordered_map>

#include "appfile/app_file.h"
#include "appfile/text_outline.h"
#include "base/scope.h"
#include "language/compiler/compiler.h"
#include "outline/navigation.h"
#include "outline/outlines.h"
#include "services/message_box.h"
#include "services/services.h"

namespace parlotte {
namespace {

// Reports each error at the line that made its item, or the nearest item above that.
class SourceListener : public CompileListener {
 public:
  explicit SourceListener(const SourceErrorHandler& onError) : onError_(onError) {}

  void NoteLine(HITEM item, uint32_t line) { lines_[item] = line; }

  void Report(const CompileError& error) override {
    HITEM item = error.item;
    while (item && !lines_.contains(item)) item = ItemParent(item);
    onError_(item ? lines_.at(item) : 0, error.text);
  }

 private:
  const SourceErrorHandler& onError_;
  std::unordered_map<HITEM, uint32_t> lines_;
};

// Reads on after an error, to report the others too, but then gives no outline.
OutlineSlot ReadSource(std::string_view source, SourceListener& listener,
                       const SourceErrorHandler& onError) {
  bool isSound = true;
  const OutlineSlot slot = OutTextRead(
      source, {.onError =
                   [&](const TextLineError& error) {
                     onError(error.lineNumber, error.message);
                     isSound = false;
                     return true;
                   },
               .onItem = [&](HITEM item, uint32_t line) { listener.NoteLine(item, line); }});
  if (isSound) return slot;
  OutFreeOutline(slot);
  return OutlineSlot::kNone;
}

}  // namespace

bool MakeApplication(std::string_view source, std::string_view targetPath,
                     const SourceErrorHandler& onError) {
  // What the editor would let its user pass over, such as a missing picture, is an error here.
  bool hasComplained = false;
  const ScopedValue route(Services().boxRoute, [&](std::string_view text, uint16_t) -> int {
    onError(0, text);
    hasComplained = true;
    return IDYES;
  });
  const OutlineScope restore(OutCurrentSlot());
  SourceListener listener(onError);
  const OutlineSlot slot = ReadSource(source, listener, onError);
  if (slot == OutlineSlot::kNone) return false;
  const ScopeExit unload([slot] { OutFreeOutline(slot); });

  if (!CmpCompileApplication(listener) || hasComplained) return false;
  return AppFileWrite(targetPath, /*editable=*/true);
}

}  // namespace parlotte
