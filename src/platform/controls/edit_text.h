// The text of an edit control, with its selection and one step of undo.
#pragma once

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>

namespace parlotte::controls {

class EditText {
 public:
  const std::string& text() const { return text_; }
  size_t caret() const { return caret_; }
  size_t selectionStart() const { return std::min(anchor_, caret_); }
  size_t selectionEnd() const { return std::max(anchor_, caret_); }
  std::string_view selection() const;

  // Forgets the selection and the undo step.
  void Assign(std::string_view text);

  void Select(size_t anchor, size_t caret);
  void MoveCaret(size_t position, bool extends) { Select(extends ? anchor_ : position, position); }

  void ReplaceSelection(std::string_view with);

  // A run of typing is undone as one. Undoing twice restores the change.
  bool CanUndo() const { return undo_.has_value(); }
  void Undo();
  void ForgetUndo() { undo_.reset(); }

  // Neighbouring positions. CR LF counts as one character.
  size_t Before(size_t position) const;
  size_t After(size_t position) const;
  size_t WordBefore(size_t position) const;
  size_t WordAfter(size_t position) const;

 private:
  struct Change {
    size_t position;
    size_t insertedLength;
    std::string removed;
  };

  bool IsSpaceAt(size_t position) const;

  std::string text_;
  size_t anchor_ = 0;
  size_t caret_ = 0;
  std::optional<Change> undo_;
};

}  // namespace parlotte::controls
