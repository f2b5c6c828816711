#include "editor/state.h"

#include "outline/outlines.h"

namespace parlotte {

EditorState& Editor() {
  static EditorState state;
  return state;
}

bool EdcHasApplication() { return OutApplicationSlot() != OutlineSlot::kNone; }

}  // namespace parlotte
