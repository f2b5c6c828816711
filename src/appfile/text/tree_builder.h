// Grows the current outline from the lines of a text outline.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

#include "outline/handles.h"
#include "outline/item_line.h"
#include "resources/item_type.h"

namespace parlotte::text_outline {

class TreeBuilder {
 public:
  // What a line stands for: an item, or one of its attributes.
  struct Target {
    HITEM item = {};
    ItemType attribute = ItemType::kSelf;
  };

  TreeBuilder();

  // The deepest level that the next line can have.
  int nextLevel() const { return static_cast<int>(open_.size()) - 1; }

  // What the latest line stands for.
  Target current() const { return {open_.back().item, open_.back().attribute}; }

  // Ends the lines at this level and below, so that the next one stands at `level`.
  void CloseTo(int level);

  // What a line would be at the next level; nothing if it cannot stand there.
  std::optional<KeywordMatch> Match(std::string_view text) const;

  // Takes a line of a type that Match gave. False if there is no room for its item.
  bool Open(ItemType type);

  // Of the latest line. False if the text is no value of its type.
  bool SetValue(std::string_view text, int lines);

  // Between these two, lines are the attributes of the window that the latest line, a comment,
  // names. False if it names none.
  bool BeginCommentedAttributes(bool isClassObject);
  void EndCommentedAttributes();
  bool inCommentedAttributes() const { return commentLevel_.has_value(); }

  // Ends all lines, and gives classes and their objects what the text left out.
  void Finish();

 private:
  // A line that can still get lines below it.
  struct OpenLine {
    HITEM item = {};
    ItemType attribute = ItemType::kSelf;
    // The item's or attribute's type; for a comment, that of the item whose line it quotes.
    ItemType type = ItemType::kNone;
    HITEM lastChild = {};
    HITEM latestChild = {};  // That of the latest line, which may be a section further up.
    std::vector<ItemType> ownValues = {};  // The attributes for which the text gave a value.
  };

  bool TakesAttributes(const OpenLine& parent) const;
  HITEM PlaceChild(OpenLine& parent, ItemType type);
  void Close();
  OpenLine& ItemLineOf(HITEM item);
  bool SetClass(HITEM item, std::string_view name);

  std::vector<OpenLine> open_;  // The root, then one for each level.
  std::optional<int> commentLevel_;
};

}  // namespace parlotte::text_outline
