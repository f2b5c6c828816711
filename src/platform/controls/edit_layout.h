// How the text of an edit control falls into lines, and where its characters lie.
#pragma once

#include <string>
#include <vector>

#include "platform/controls/control.h"

namespace parlotte::controls {

class EditLayout {
 public:
  enum class Breaks { kNone, kAtLineEnds, kWrap };
  enum class Alignment { kLeft, kCenter, kRight };

  struct Options {
    HFONT font{};
    int width = 0;
    Breaks breaks = Breaks::kNone;
    Alignment alignment = Alignment::kLeft;
  };

  struct Line {
    size_t start = 0;
    size_t length = 0;  // Without the line's end.
    int width = 0;
    bool isWrapped = false;
  };

  // The text is what is shown, which for a password is not what was typed.
  EditLayout(std::string text, const Options& options);

  int lineHeight() const { return lineHeight_; }
  int lineCount() const { return static_cast<int>(lines_.size()); }
  const Line& line(int index) const { return lines_[index]; }
  std::string_view TextOf(int index) const;
  int widestLine() const;

  int LineOf(size_t position) const;

  // Coordinates are from the left edge of the text's room, before any scrolling.
  int XOf(int index, size_t position) const;
  size_t PositionAt(int index, int x) const;

 private:
  void AddParagraph(size_t start, size_t end, const TextRuler& ruler);
  size_t FittingLength(std::string_view text, const TextRuler& ruler) const;
  int Indent(int index) const;

  std::string text_;
  Options options_;
  int lineHeight_;
  std::vector<Line> lines_;
};

}  // namespace parlotte::controls
