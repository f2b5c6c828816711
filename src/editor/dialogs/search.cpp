/*
 * Searches the application's texts in a fixed order: SearchedTexts gathers pairs of item and
 * attribute window by window, and SearchMatchItem looks inside one of them. Between calls
 * SearchFind keeps its start and the place to go on from in Editor().search; it wraps after the
 * last text and ends on coming round to the start. EdcShowFoundItem then opens the match in the
 * panel, the design or the Menu Item dialog. SearchChangeAll goes through the same texts but gives
 * up a search under way, whose offsets would no longer hold.
 */
#include "editor/dialogs/search.h"

#include <algorithm>

#include "base/text.h"
#include "editor/design/design.h"
#include "editor/dialogs/fields.h"
#include "editor/dialogs/menu_item.h"
#include "editor/dialogs/panel.h"
#include "editor/edited_window.h"
#include "outline/attributes.h"
#include "outline/item_text.h"
#include "outline/navigation.h"
#include "outline/predicates.h"
#include "platform/controls/edit.h"
#include "platform/user/user.h"
#include "resources/editor/dialogs.h"
#include "services/dialogs.h"

namespace parlotte {
namespace {

using Place = SearchState::Place;

constexpr size_t kNoMatch = std::string::npos;

// What the panel shows of a window besides its title, in the panel's order.
constexpr ItemType kPanelPlaces[] = {ItemType::kLeft, ItemType::kTop, ItemType::kWidth,
                                     ItemType::kHeight};

void AddIfCarried(HITEM item, ItemType attribute, std::vector<ItemText>& texts) {
  if (AttrFindCarrier(item, attribute)) texts.push_back({item, attribute});
}

// The windows inside an MDI window are left for their own turn.
void CollectTexts(HITEM item, std::vector<ItemText>& texts) {
  // The pair is the same one that the Menu Item dialog ties to its title field, which lets a
  // search go on from that field.
  if (TypeIsLabelItem(ItemGetType(item)) || EdcIsMenuEntry(item))
    texts.push_back(AedViewCarrier(item));
  if (EdcIsMenuEntry(item)) AddIfCarried(item, ItemType::kMenuAccelerator, texts);
  for (ItemType title : {ItemType::kTitle, ItemType::kColumnTitle}) {
    // The item must carry the title itself; one found on another item is not listed here.
    if (ItemHasWinAttr(item) && AttrFindCarrier(item, title) == item)
      texts.push_back({item, title});
  }
  for (HITEM child : ItemChildren(item)) {
    if (!ItemIsTopLevelWindow(child)) CollectTexts(child, texts);
  }
}

void CollectWindowTexts(HITEM window, std::vector<ItemText>& texts) {
  AddIfCarried(window, ItemType::kIconFile, texts);
  const size_t first = texts.size();
  CollectTexts(window, texts);
  // The window's own fields follow its title, ahead of its children's texts.
  const bool hasTitle = first < texts.size() && texts[first].item == window;
  // With the icon file at 0, the window's title at 1 and a button's text at 2, first is 1 and the
  // places go in at 2, between title and button. Without a title of its own they go in at 1.
  const auto after = texts.begin() + static_cast<ptrdiff_t>(first + (hasTitle ? 1 : 0));
  // Gathered apart, because adding to texts directly could make the iterator above invalid.
  std::vector<ItemText> places;
  for (ItemType place : kPanelPlaces) AddIfCarried(window, place, places);
  texts.insert(after, places.begin(), places.end());
}

std::vector<ItemText> SearchedTexts() {
  std::vector<ItemText> texts;
  for (ItemType type : kListedWindowTypes) {
    for (HITEM window : EdcWindowsOfType(type)) CollectWindowTexts(window, texts);
  }
  return texts;
}

size_t SearchMatchItem(ItemText text, size_t from) {
  const SearchState& search = Editor().search;
  const std::string value = ItemValueText(text.item, text.attribute);
  // An offset past the end, as when the value has become shorter since, finds nothing.
  if (search.isCaseSensitive) return value.find(search.findText, from);
  return ToLower(value).find(ToLower(search.findText), from);
}

void StartSearch(const std::vector<ItemText>& texts, std::optional<Place> from) {
  // EdcRepeatFind takes the place before it commits the pending edit, so its text may be gone by
  // now; the search then begins with the first text. The list must not be empty.
  const bool isSearched = from && std::ranges::find(texts, from->text) != texts.end();
  SearchState& search = Editor().search;
  search.start = search.next = isSearched ? *from : Place{texts.front()};
  search.hasWrapped = search.hasFound = false;
}

void SelectInField(HWND field, size_t offset) {
  const int start = static_cast<int>(offset);
  SetFocus(field);
  SendMessage(field, EM_SETSEL, 0,
              MakeLong(start, start + static_cast<int>(Editor().search.findText.size())));
}

}  // namespace

std::optional<Place> SearchFind(std::optional<Place> from) {
  const AppWaitCursor hourglass;
  SearchState& search = Editor().search;
  const std::vector<ItemText> texts = SearchedTexts();
  if (texts.empty() || search.findText.empty()) return std::nullopt;
  const auto indexOf = [&](ItemText text) -> size_t {
    return std::ranges::find(texts, text) - texts.begin();
  };
  if (!search.start || indexOf(search.start->text) == texts.size()) StartSearch(texts, from);

  const size_t start = indexOf(search.start->text);
  // Only the text where the search goes on is read from an offset; the ones after it are read from
  // their beginning.
  for (size_t index = indexOf(search.next.text);; ++index, search.next.offset = 0) {
    if (index == texts.size()) {
      index = 0;
      search.hasWrapped = true;
    }
    // Back at the start, only what lies before the place where the search began is left.
    const bool isBackAtStart = search.hasWrapped && index == start;
    const size_t offset = SearchMatchItem(texts[index], search.next.offset);
    // A search begun at offset 5 still accepts a match at 2 when it is back in that text, but not
    // one at 5 or later, since those had their turn at the outset.
    if (offset != kNoMatch && !(isBackAtStart && offset >= search.start->offset)) {
      // The next look begins behind the match, so matches do not overlap: "aa" in "aaaa" is found
      // at 0 and then at 2.
      search.next = {texts[index], offset + search.findText.size()};
      search.hasFound = true;
      return Place{texts[index], offset};
    }
    if (isBackAtStart) break;
  }
  // Without a start the next call begins a new search. hasFound is left as it is, because
  // SearchEndMessage still has to read it.
  search.start.reset();
  return std::nullopt;
}

void EdcShowFoundItem(Place match) {
  HITEM item = match.text.item;
  // A menu's title is a child of the menu, and it is the menu that can be marked and edited.
  if (ItemGetType(item) == ItemType::kMenuTitle) item = ItemParent(item);
  const HITEM window = ItemEnclosingTopLevelWindow(item);
  // The panel's fields show the edited window, so the switch has to come before a field is looked
  // up.
  EdcSwitchEditedWindow(window);
  if (item == window) {
    if (const HWND field = EdcPanelFieldOf(match.text.attribute))
      return SelectInField(field, match.offset);
  }

  AedMarkItem(item);
  if (!EdcIsMenuEntry(item)) return;
  // Opening and refreshing the dialog both go by the current item, so the entry has to be that
  // first.
  Editor().currentItem = item;
  EdcOpenMenuItemDialog();
  EdcRefreshMenuItemDialog();
  const bool isAccelerator = match.text.attribute == ItemType::kMenuAccelerator;
  SelectInField(GetDlgItem(Editor().menuItemDialog,
                           isAccelerator ? menu_item_ids::kAccelerator : menu_item_ids::kTitle),
                match.offset);
}

ChangeOutcome SearchChangeAll() {
  const AppWaitCursor hourglass;
  SearchState& search = Editor().search;
  search.start.reset();
  ChangeOutcome outcome = ChangeOutcome::kNotFound;
  for (ItemText text : SearchedTexts()) {
    // Going on behind the new text keeps a change from finding its own result: when "a" becomes
    // "aa" at 0, the next look begins at 2.
    for (size_t offset = SearchMatchItem(text, 0); offset != kNoMatch;
         offset = SearchMatchItem(text, offset + search.changeText.size())) {
      const std::string old = ItemValueText(text.item, text.attribute);
      const std::string value =
          std::string(old).replace(offset, search.findText.size(), search.changeText);
      // Changes made before the refused one stay, so kRefused does not mean that nothing has
      // changed.
      if (!ItemSetValueFromEditor(text.item, text.attribute, value)) {
        EdcShowFoundItem({text, offset});
        return ChangeOutcome::kRefused;
      }
      outcome = ChangeOutcome::kChanged;
      if (ItemValueText(text.item, text.attribute) != value) break;  // It now follows its class.
    }
  }
  return outcome;
}

}  // namespace parlotte
