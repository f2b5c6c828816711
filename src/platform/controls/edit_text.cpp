/*
 * Edits a string through one selection, held as an anchor and a caret that Select keeps within the
 * text. ReplaceSelection records what is needed to reverse each change, and Undo goes through it
 * too, so an undo is itself recorded.
 */
#include "platform/controls/edit_text.h"

namespace parlotte::controls {

std::string_view EditText::selection() const {
  return std::string_view(text_).substr(selectionStart(), selectionEnd() - selectionStart());
}

void EditText::Assign(std::string_view text) {
  text_ = text;
  Select(0, 0);
  undo_.reset();
}

void EditText::Select(size_t anchor, size_t caret) {
  anchor_ = std::min(anchor, text_.size());
  caret_ = std::min(caret, text_.size());
}

void EditText::ReplaceSelection(std::string_view with) {
  const size_t start = selectionStart();
  // Text put right behind the last insertion extends that step: "a" and then "b" typed at 0 leave
  // one step with position 0 and length 2.
  if (undo_ && selection().empty() && start == undo_->position + undo_->insertedLength) {
    undo_->insertedLength += with.size();
  } else {
    undo_ = Change{start, with.size(), std::string(selection())};
  }
  text_.replace(start, selection().size(), with);
  MoveCaret(start + with.size(), /*extends=*/false);
}

void EditText::Undo() {
  if (!undo_) return;
  const Change change = *undo_;
  // With no step left to extend, ReplaceSelection has to record a new one, and a second Undo can
  // then restore the change.
  undo_.reset();
  Select(change.position, change.position + change.insertedLength);
  ReplaceSelection(change.removed);
  Select(change.position, caret_);
}

size_t EditText::Before(size_t position) const {
  if (std::string_view(text_).substr(0, position).ends_with("\r\n")) return position - 2;
  return position > 0 ? position - 1 : 0;
}

size_t EditText::After(size_t position) const {
  if (std::string_view(text_).substr(position).starts_with("\r\n")) return position + 2;
  return std::min(position + 1, text_.size());
}

// Skips blanks first, then the word: from 7 in "one two" this gives 4, and from 4 it gives 0.
size_t EditText::WordBefore(size_t position) const {
  while (position > 0 && IsSpaceAt(position - 1)) --position;
  while (position > 0 && !IsSpaceAt(position - 1)) --position;
  return position;
}

size_t EditText::WordAfter(size_t position) const {
  while (position < text_.size() && !IsSpaceAt(position)) ++position;
  while (position < text_.size() && IsSpaceAt(position)) ++position;
  return position;
}

bool EditText::IsSpaceAt(size_t position) const {
  return std::string_view(" \t\r\n").find(text_[position]) != std::string_view::npos;
}

}  // namespace parlotte::controls
