/*
 * Turns a wanted tab order into moves in the outline and then into the stacking of the form's
 * windows. FedApplyTabOrder checks the wanted list against FedTabOrderList and has FedMoveTabItem
 * put displaced items behind their forerunners. RestackByOutline reads the finished outline, so it
 * runs once, after the last move.
 */
#include "editor/design/tab_order.h"

#include <algorithm>

#include "editor/design/design.h"
#include "editor/design/handles.h"
#include "outline/attributes.h"
#include "outline/item_text.h"
#include "outline/outlines.h"
#include "outline/predicates.h"
#include "outline/tree.h"
#include "platform/user/user.h"
#include "resources/choice_list.h"
#include "windows/create/appliers.h"
#include "windows/identity.h"

namespace parlotte {
namespace {

bool ItemHasMnemonic(HITEM item) {
  const std::string text = ItemValueText(item);
  // Steps over "&&" as a pair: in "R&&D &name" the search goes from 1 to 5 and finds the mnemonic
  // there. For an empty text the bound wraps round to npos, so the loop does not start.
  for (size_t at = text.find('&'); at < text.size() - 1; at = text.find('&', at + 2)) {
    if (text[at + 1] != '&') return true;
  }
  return false;
}

// Their mnemonics lead to the item. The nearest comes last.
std::vector<HITEM> LabelsOf(HITEM item) {
  std::vector<HITEM> labels;
  for (HITEM before : ItemRange<ItemPrevSibling>(ItemPrevSibling(item))) {
    if (FedTabStopAllowed(before)) break;
    if (ItemGetType(before) != ItemType::kBackgroundText) continue;
    if (!ItemHasMnemonic(before)) break;
    labels.insert(labels.begin(), before);
  }
  return labels;
}

void FedMoveTabItem(HITEM item, HITEM after) {
  for (HITEM label : LabelsOf(item)) {
    OutMoveItemAfter(after, label);
    // The next label, and at last the item, goes behind this one, which keeps their order.
    after = label;
  }
  OutMoveItemAfter(after, item);
}

// In design mode each item lies above those before it.
void RestackByOutline(HITEM window) {
  const HWND form = AedWindowOfItem(window);
  if (!WndIsFormClass(form)) return;
  for (HITEM item : ItemChildren(ItemContents(window))) {
    SetWindowPos(AedWindowOfItem(item), HWND_TOP, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  }
  WndRestackChildren(form);
  FedPlaceHandles(form);
}

}  // namespace

bool FedTabStopAllowed(HITEM item) {
  using enum ItemType;
  const ItemType type = ItemGetType(item);
  if (type == kCustomControl) return AttrGetList(item, kTabStop) != choice::kNoTabStop;
  return ItemHasWindow(item) && !TypeIsOneOf(type, kBackgroundText, kFrame, kLine, kPicture);
}

std::vector<HITEM> FedTabOrderList(HITEM window) {
  std::vector<HITEM> items;
  for (HITEM item : ItemChildren(ItemContents(window))) {
    if (FedTabStopAllowed(item)) items.push_back(item);
  }
  return items;
}

void FedApplyTabOrder(HITEM window, std::span<const HITEM> order) {
  std::vector<HITEM> present = FedTabOrderList(window);
  std::erase_if(present, [&](HITEM item) { return std::ranges::find(order, item) == order.end(); });
  // The sizes differ when an ordered item is not in the window, and then nothing is moved.
  if (present.size() != order.size() || std::ranges::equal(present, order)) return;

  for (size_t i = 0; i < order.size(); ++i) {
    // `present` stays as it was before the moves. Items with an unchanged index stay put and the
    // others line up between them: from A B C D to C B A D, C goes first, B stays and A goes after
    // B.
    if (order[i] != present[i]) FedMoveTabItem(order[i], i == 0 ? HITEM{} : order[i - 1]);
  }
  AppMarkModified(window);
  RestackByOutline(window);
}

}  // namespace parlotte
