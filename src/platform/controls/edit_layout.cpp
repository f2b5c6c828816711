/*
 * Splits a text into lines once, at construction, and answers later questions from the stored
 * lines. The constructor cuts paragraphs at line feeds, AddParagraph cuts those into lines, and
 * FittingLength chooses each break. Positions count bytes from the start of the whole text, while
 * x includes the indent that the alignment gives a line. There is at least one line, even for an
 * empty text, and the lookups rely on that.
 */
#include "platform/controls/edit_layout.h"

#include <algorithm>

#include "base/text.h"

namespace parlotte::controls {
namespace {

// The length of the longest start of a text that is no wider than a width.
size_t LengthWithin(std::string_view text, int width, const TextRuler& ruler) {
  size_t fits = 0;
  // The search halves the gap between a length that fits and one taken as too long. The cap counts
  // on a pixel or more for each byte: at width 4, no more than 4 bytes are tried.
  size_t tooLong = std::min<size_t>(text.size(), std::max(width, 0)) + 1;
  while (fits + 1 < tooLong) {
    const size_t middle = (fits + tooLong) / 2;
    (ruler.Width(text.substr(0, middle)) <= width ? fits : tooLong) = middle;
  }
  return fits;
}

}  // namespace

EditLayout::EditLayout(std::string text, const Options& options)
    : text_(std::move(text)), options_(options) {
  const TextRuler ruler(options.font);
  lineHeight_ = std::max(GetTextMetrics(ruler.dc()).tmHeight, 1);
  size_t start = 0;
  while (options.breaks != Breaks::kNone) {
    const size_t feed = text_.find('\n', start);
    if (feed == std::string::npos) break;
    AddParagraph(start, feed > start && text_[feed - 1] == '\r' ? feed - 1 : feed, ruler);
    start = feed + 1;
  }
  AddParagraph(start, text_.size(), ruler);
}

std::string_view EditLayout::TextOf(int index) const {
  return std::string_view(text_).substr(lines_[index].start, lines_[index].length);
}

int EditLayout::widestLine() const { return std::ranges::max(lines_, {}, &Line::width).width; }

int EditLayout::LineOf(size_t position) const {
  // The last line that starts at or before the position. The first line starts at 0, so the answer
  // is never -1, and a position at a wrap belongs to the later line.
  const auto next = std::ranges::upper_bound(lines_, position, {}, &Line::start);
  return static_cast<int>(next - lines_.begin()) - 1;
}

int EditLayout::XOf(int index, size_t position) const {
  // A position before the line gives its left end, and one beyond it gives its right end, as
  // substr stops there.
  const size_t count = std::max(position, lines_[index].start) - lines_[index].start;
  if (count == 0) return Indent(index);
  return Indent(index) + TextRuler(options_.font).Width(TextOf(index).substr(0, count));
}

size_t EditLayout::PositionAt(int index, int x) const {
  const TextRuler ruler(options_.font);
  std::string_view text = TextOf(index);
  // The end of a wrapped line is the start of the next, so the caret stops before it.
  if (lines_[index].isWrapped) text.remove_suffix(1);
  x -= Indent(index);
  size_t count = LengthWithin(text, x, ruler);
  const int middleOfNext =
      (ruler.Width(text.substr(0, count)) + ruler.Width(text.substr(0, count + 1))) / 2;
  if (count < text.size() && x > middleOfNext) ++count;
  return lines_[index].start + count;
}

void EditLayout::AddParagraph(size_t start, size_t end, const TextRuler& ruler) {
  do {
    const std::string_view rest = std::string_view(text_).substr(start, end - start);
    const size_t length = FittingLength(rest, ruler);
    const bool isWrapped = length < rest.size();
    const std::string_view shown = isWrapped ? TrimEnd(rest.substr(0, length)) : rest;
    lines_.push_back({start, length, ruler.Width(shown), isWrapped});
    start += length;
  } while (start < end);
}

// A line breaks after the blanks that follow its last whole word, or else inside the word.
size_t EditLayout::FittingLength(std::string_view text, const TextRuler& ruler) const {
  if (options_.breaks != Breaks::kWrap) return text.size();
  const size_t fits = LengthWithin(text, options_.width, ruler);
  if (fits == text.size()) return fits;
  // The search includes the first byte that does not fit. If 3 bytes of "one two" fit, the blank
  // at 3 is found and the line takes 4.
  const size_t blank = text.find_last_of(kBlanks, fits);
  // Taking at least one byte, however narrow the room, lets the loop in AddParagraph end.
  if (blank == std::string_view::npos) return std::max<size_t>(fits, 1);
  return std::min(text.find_first_not_of(kBlanks, blank), text.size());
}

int EditLayout::Indent(int index) const {
  const int room = std::max(options_.width - lines_[index].width, 0);
  if (options_.alignment == Alignment::kLeft) return 0;
  return options_.alignment == Alignment::kCenter ? room / 2 : room;
}

}  // namespace parlotte::controls
