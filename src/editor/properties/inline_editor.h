// The edit control or combo box that fills a cascade of the property menu. It goes when the cascade
// closes, and there is no cancelling: whatever it then holds is the user's answer.
#pragma once

#include <functional>
#include <string>

#include "editor/properties/property.h"
#include "platform/user/messages.h"

namespace parlotte {

// How many lines of text the editor of a property needs room for.
int InlineEditorLines(const Property& property);

// `onChanged` is called as the editor is destroyed, if its text has been changed.
HWND InlineEditCreate(HWND popup, const Property& property,
                      std::function<void(std::string text)> onChanged);

enum class EditorInput { kNotTaken, kTaken, kEndsEditing };

// The menu loop keeps all input to itself, so the editor's share must be handed to it.
EditorInput InlineEditorTakeInput(HWND editor, const MSG& message);

}  // namespace parlotte
