// Reading a text outline.
#include <string>

#include "appfile/text/data_block.h"
#include "appfile/text/lines.h"
#include "appfile/text/tree_builder.h"
#include "appfile/text_outline.h"
#include "base/scope.h"
#include "base/text.h"
#include "outline/outlines.h"
#include "resources/item_type_table.h"
#include "resources/string_id.h"
#include "services/message_box.h"
#include "services/status_dialog.h"

namespace parlotte {
namespace text_outline {
namespace {

constexpr int kDeepestLevel = 99;
// In bytes, counting the CR LF between the lines of a value.
constexpr size_t kLongestValue = 31744;

// Thrown to end the reading, after the user has been told or has cancelled.
struct ReadingEnded {};

// Fills the current outline line by line. ReadLine handles data blocks and attribute markers
// itself and passes other lines to ReadItemLine, which closes the tree down to the line's level,
// matches the keyword, opens the item and sets its value. Once a line is refused by Match,
// skipLevel_ drops what stands below it. ReadingEnded leaves from any depth, with the outline half
// built, so the caller has to discard it.
class Reader {
 public:
  Reader(std::string_view text, const TextReadOptions& options) : lines_(text), options_(options) {}

  void Read() {
    while (!lines_.atEnd()) ReadLine();
    // Also catches a text that is empty or holds nothing but blank lines, for which no form was
    // ever chosen.
    if (!OutApplicationItem()) Fail(StringId::kInvalidApplicationFile);
    tree_.Finish();
  }

 private:
  struct Value {
    std::string text;
    int lines = 1;
  };

  void ReadLine() {
    // line_ keeps the whole line for messages while the prefixes are cut from rest. Both it and
    // lineNumber_ stay at the first line of a data block or a value of several lines.
    std::string_view rest = line_ = TakeLine();
    lineNumber_ = lines_.linesTaken();
    if (ConsumePrefix(rest, kDataLine)) return ReadDataBlock(rest);
    if (ConsumePrefix(rest, kWinAttrLine)) return ReadWinAttrLine(rest);
    if (TrimEnd(rest) == kEndWinAttrLine) return tree_.EndCommentedAttributes();
    // A stored text ends at a zero byte, so a line that holds one could not be written back.
    if (rest.find('\0') != std::string_view::npos) return Complain(StringId::kInvalidInputLine);

    if (const std::optional<ItemLine> line = ParseItemLine()) ReadItemLine(*line);
  }

  std::string_view TakeLine() {
    // A caller with onError gets no status dialog, so there is no progress to step and no
    // cancelling to look for.
    if (!options_.onError) {
      ProgressStep();
      if (ProgressPumpMessages()) throw ReadingEnded();
    }
    return lines_.Take();
  }

  // The block is read to its end even if it will not be stored, or its lines would be taken for
  // items. If the text ends before the end line, the value is dropped.
  void ReadDataBlock(std::string_view heading) {
    DataBlock block(heading);
    while (!lines_.atEnd()) {
      const std::string_view line = TakeLine();
      if (!line.starts_with(kEndDataLine)) {
        block.AddLine(line);
        continue;
      }
      // The value belongs to the line opened last, so it is dropped under a skipped line and
      // before the first item line.
      if (!skipLevel_ && form_) block.Store(tree_.current().item, tree_.current().attribute);
      return;
    }
  }

  void ReadWinAttrLine(std::string_view rest) {
    // Below a skipped line the marker alone is passed over, and the lines after it are judged by
    // their level. If the tree refuses the block, the loop swallows it up to its end line.
    if (skipLevel_ || tree_.BeginCommentedAttributes(Trim(rest) == kWinAttrOfClass)) return;
    while (!lines_.atEnd() && TrimEnd(TakeLine()) != kEndWinAttrLine) {
    }
  }

  // The first line that has any text decides the form.
  void ChooseForm() {
    form_ = line_.starts_with(kHeadLine) ? TextOutlineForm::kHead : TextOutlineForm::kIndented;
    if (form_ == TextOutlineForm::kHead) return;
    const ItemLine first = ParseIndentedLine(line_);
    if (!ItemTypeMatchKeyword(first.text, ItemType::kApplication)) {
      Fail(StringId::kInvalidApplicationFile);
    }
    // With the application at two TABs, a line with three TABs has level 1.
    baseIndentation_ = first.level;
  }

  std::optional<ItemLine> ParseItemLine() {
    const bool isBlank = Trim(line_).empty();
    // Before the form is known a blank line says nothing, and in the head form an item has a head
    // line even if it is blank.
    if (isBlank && form_ != TextOutlineForm::kIndented) return std::nullopt;
    if (!form_) ChooseForm();

    if (form_ == TextOutlineForm::kHead) {
      const std::optional<ItemLine> line = ParseHeadLine(line_);
      // What is skipped may have values of several lines.
      if (!line && !skipLevel_) Complain(StringId::kInvalidInputLine);
      return line;
    }
    ItemLine line = ParseIndentedLine(line_);
    line.level -= baseIndentation_;
    // A blank line is an item only where it is indented like one.
    if (isBlank && (line.level < 1 || line.level > tree_.nextLevel())) return std::nullopt;
    return line;
  }

  void ReadItemLine(const ItemLine& line) {
    // After a refusal at level 2, lines at level 3 and deeper are dropped; the next one at level 2
    // or less is judged afresh.
    if (skipLevel_ && line.level > *skipLevel_) return;
    skipLevel_.reset();
    // A line can be at most one level deeper than the one before it: after level 2, level 3 is the
    // limit.
    if (line.level < 0 || line.level > kDeepestLevel || line.level > tree_.nextLevel()) {
      return Complain(StringId::kBadIndentation);
    }
    CheckVersion(line.text);

    // Has to come before Match and Open, which both take the last open line as the parent.
    tree_.CloseTo(line.level);
    const std::optional<KeywordMatch> match = tree_.Match(line.text);
    if (!match) return SkipSubtree(line);
    if (!tree_.Open(match->type)) Fail(StringId::kNoMemoryForItem);
    // Attribute lines are not reported, since they add no item. The item has no value yet when the
    // callback runs.
    if (options_.onItem && tree_.current().attribute == ItemType::kSelf) {
      options_.onItem(tree_.current().item, lineNumber_);
    }
    // The further lines are consumed here even if the value is then refused, so they are not
    // mistaken for items.
    const Value value = ReadValue(*match, line.level);
    if (!tree_.SetValue(value.text, value.lines)) Complain(StringId::kItemValueNotAllowed);
  }

  // Remarks are dropped quietly where there is no item to hold them.
  void SkipSubtree(const ItemLine& line) {
    skipLevel_ = line.level;
    const bool isRemark =
        Trim(line.text).empty() || ItemTypeMatchKeyword(line.text, ItemType::kComment);
    if (!isRemark && !tree_.inCommentedAttributes()) Complain(StringId::kItemTypeNotAllowed);
  }

  // There is no conversion from older versions.
  void CheckVersion(std::string_view text) {
    // One accepted version line settles the matter for the rest of the text. A line with the
    // version prefix that fails the keyword match, or design-time settings ahead of any version,
    // ends the reading.
    if (isVersionAccepted_) return;
    if (ItemTypeMatchKeyword(text, ItemType::kOutlineVersion)) {
      isVersionAccepted_ = true;
    } else if (text.starts_with(kVersionPrefix) ||
               ItemTypeMatchKeyword(text, ItemType::kDesignTimeSettings)) {
      Fail(StringId::kIncorrectFileVersion);
    }
  }

  Value ReadValue(const KeywordMatch& match, int level) {
    Value value{std::string(match.value)};
    const bool isMultiLine = ItemTypeHasFlag(match.type, TypeFlag::kMultiLine);
    // Gathering stops as soon as the limit is passed, so an endless value costs little before it
    // fails.
    while (isMultiLine && !lines_.atEnd() && value.text.size() <= kLongestValue) {
      // Peeked, because a line that does not continue the value must be left for ReadLine.
      const std::optional<std::string_view> more = Continuation(lines_.Peek(), level);
      if (!more) break;
      TakeLine();
      value.text.append("\r\n").append(*more);
      ++value.lines;
    }
    if (value.text.size() > kLongestValue) Fail(StringId::kItemTooLong);
    return value;
  }

  // The text that a line adds to the value of the item before it.
  std::optional<std::string_view> Continuation(std::string_view line, int level) const {
    if (line.find('\0') != std::string_view::npos) return std::nullopt;  // An invalid line.
    if (form_ == TextOutlineForm::kIndented) {
      // With the application at one TAB and the item at level 2, further lines need 1 + 2 + 2 = 5
      // TABs. A sixth TAB belongs to the value.
      const int depth = baseIndentation_ + level + kContinuationDepth;
      if (ParseIndentedLine(line).level < depth) return std::nullopt;
      return line.substr(depth);
    }
    // In the head form whatever is not a marker continues the value, blank lines included. The end
    // marker counts as one only inside commented attributes; elsewhere it is ordinary text.
    if (line.starts_with(kHeadLine) || line.starts_with(kWinAttrLine) ||
        line.starts_with(kDataLine) || (line == kEndWinAttrLine && tree_.inCommentedAttributes())) {
      return std::nullopt;
    }
    return line;
  }

  // Returns if the reading is to go on without the line.
  void Complain(StringId problem) const {
    const std::string_view message = LoadString(problem);
    // The callback's answer, or the user's, decides whether to go on. Cancel is the default
    // button.
    const bool goesOn = options_.onError
                            ? options_.onError({lineNumber_, line_, message})
                            : MessageBoxId(StringId::kTextLineError,
                                           MB_OKCANCEL | MB_DEFBUTTON2 | MB_ICONEXCLAMATION,
                                           lineNumber_, line_, message) == IDOK;
    if (!goesOn) throw ReadingEnded();
  }

  [[noreturn]] void Fail(StringId problem) const {
    if (options_.onError) {
      // The answer is ignored, since the reading ends in either case.
      options_.onError({lineNumber_, line_, LoadString(problem), true});
    } else if (problem != StringId::kNoMemoryForItem) {  // The store has said that itself.
      ErrorBox(problem);
    }
    throw ReadingEnded();
  }

  LineSource lines_;
  // A reference, so the caller's options must outlive the reader.
  const TextReadOptions& options_;
  TreeBuilder tree_;
  std::string_view line_;
  uint32_t lineNumber_ = 0;
  std::optional<TextOutlineForm> form_;
  int baseIndentation_ = 0;
  std::optional<int> skipLevel_;  // Lines deeper than this are dropped.
  bool isVersionAccepted_ = false;
};

bool ReadIntoCurrentOutline(std::string_view text, const TextReadOptions& options) {
  const bool showsStatus = !options.onError && ProgressOpen(options.owner);
  // Set up before the reading starts, so the dialog closes whether the text is read to its end or
  // not.
  const ScopeExit closeStatus([=] {
    if (showsStatus) ProgressClose();
  });
  if (showsStatus) {
    ProgressSetTitle(StringId::kReadingApplicationFile);
    ProgressShow();
  }
  try {
    Reader(text, options).Read();
    return true;
  } catch (const ReadingEnded&) {
    return false;
  }
}

}  // namespace
}  // namespace text_outline

OutlineSlot OutTextRead(std::string_view text, const TextReadOptions& options) {
  // Taken first, since the new outline becomes the current one. On failure this slot is made
  // current again; on success the new outline stays current.
  const OutlineSlot previous = OutCurrentSlot();
  const OutlineSlot slot = OutCreateOutline();
  if (slot == OutlineSlot::kNone) {
    ErrorBox(options.owner, StringId::kNoMemoryToReadOutline);
    return OutlineSlot::kNone;
  }
  // Covers the early return and an exception that passes through, until Cancel keeps the outline.
  ScopeExit discard([=] {
    OutFreeOutline(slot);
    OutMakeCurrent(previous);
  });
  if (!text_outline::ReadIntoCurrentOutline(text, options)) return OutlineSlot::kNone;

  discard.Cancel();
  // Building the tree may have marked the outline as modified, though it matches its text.
  OutSetFlag(OutlineFlag::kModified, false);
  OutResetProgressCount(false);
  return slot;
}

}  // namespace parlotte
