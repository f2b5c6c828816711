// Random edits, saves and reloads of an outline, checked against a plain tree.

#include <algorithm>
#include <list>

#include "appfile/app_file.h"
#include "harness/outline/outline_test.h"
#include "outline/attributes.h"
#include "outline/copying.h"
#include "outline/item_data.h"
#include "outline/navigation.h"
#include "outline/storage/state.h"
#include "outline/tree.h"

namespace parlotte {
namespace {

using enum ItemType;

// One item of the plain tree and the handle of its counterpart in the outline. The title is filled
// in and compared for push buttons only. Being a list, the children stay where they are in memory
// when others are added or removed.
struct Node {
  HITEM item;
  ItemType type = kNone;
  std::string text = {};
  std::string title = {};
  std::list<Node> children = {};
};

class RandomOutline : public OutlineTest {
 protected:
  RandomOutline() {
    OutCreateOutline();
    root_ = {OutRoot(), kRoot};
  }

  // Reloads eight times, evenly spread: 4000 steps reload after every 500. Fewer than 8 steps
  // would make the divisor zero. The loop stops at the first failure, since the two trees no
  // longer agree from there on.
  void Run(int steps, const std::vector<ItemType>& types, size_t textSize) {
    for (int step = 1; step <= steps && !HasFailure(); ++step) {
      Edit(types[Below(types.size())], Noise(Below(textSize)));
      largest_ = std::max(largest_, store::FindItem(OutRoot()).items().size());
      if (step % (steps / 8) == 0) Reload();
    }
  }

  size_t largest_ = 0;  // That the root's segment has been.

 private:
  static auto At(std::list<Node>& nodes, size_t index) { return std::next(nodes.begin(), index); }

  // Walks down from the root by random children and stops at a leaf, or earlier when the draw from
  // 6 gives 0, so inner nodes are chosen too.
  Node& SomeNode() {
    Node* node = &root_;
    while (!node->children.empty() && Below(6) != 0) {
      node = &*At(node->children, Below(node->children.size()));
    }
    return *node;
  }

  // An edit that fails, because a segment is full, must change nothing.
  void Edit(ItemType type, const std::string& text) {
    Node& node = SomeNode();
    // A place runs from 0 to the number of children, so it may be the end. The outline names the
    // same place by the sibling before it, with an empty handle for the first.
    const auto place = At(node.children, Below(node.children.size() + 1));
    const HITEM after = place == node.children.begin() ? HITEM() : std::prev(place)->item;
    // Of 20 draws 9 insert, 6 set a text, 3 set a title, 1 copies and 1 deletes, so the tree grows
    // on the whole.
    const size_t action = Below(20);
    if (action < 9) {
      const HITEM item =
          ItemInsert(node.item, after, type, {.defaultChildren = false, .quiet = true});
      if (item) node.children.insert(place, {item, type});
    } else if (action < 15) {
      if (ItemSetText(node.item, text)) node.text = text;
    } else if (action < 18) {
      if (node.type == kPushbutton && AttrSetText(node.item, kTitle, text)) node.title = text;
    } else if (action < 19) {
      // Taken by value before the insertion, as the source may be the target itself or lie above
      // it.
      Node copy = SomeNode();
      // Large trees are neither copied nor deleted, so that one step cannot multiply the outline
      // or empty it.
      if (Count(copy) > 20) return;
      const HITEM item = ItemCopyTree(node.item, after, OutCurrentSlot(), copy.item);
      // The copied nodes still hold the handles of their source and must be given those of the new
      // items.
      if (item) Rename(*node.children.insert(place, std::move(copy)), item);
    } else if (place != node.children.end() && Count(*place) <= 20) {
      EXPECT_TRUE(ItemDelete(place->item));
      node.children.erase(place);
    }
  }

  static size_t Count(const Node& node) {
    size_t count = 1;
    for (const Node& child : node.children) count += Count(child);
    return count;
  }

  // Walks the new items alongside the nodes and relies on both having their children in the same
  // order. The next sibling is fetched before going down.
  static void Rename(Node& node, HITEM item) {
    node.item = item;
    HITEM next = ItemFirstChildRaw(item);
    for (Node& child : node.children) Rename(child, std::exchange(next, ItemNextSiblingRaw(next)));
  }

  static void Compare(const Node& node) {
    ASSERT_EQ(ItemGetType(node.item), node.type);
    ASSERT_EQ(ItemGetText(node.item), node.text);
    if (node.type == kPushbutton) {
      ASSERT_EQ(AttrGetText(node.item, kTitle).text, node.title);
    }
    HITEM next = ItemFirstChildRaw(node.item);
    for (const Node& child : node.children) {
      ASSERT_EQ(std::exchange(next, ItemNextSiblingRaw(next)), child.item);
      ASSERT_EQ(ItemParent(child.item), node.item);
      // A failed ASSERT leaves only the function it stands in, so each level has to pass the
      // failure on.
      ASSERT_NO_FATAL_FAILURE(Compare(child));
    }
    // The outline must have no child beyond those of the plain tree.
    ASSERT_FALSE(next);
  }

  void Reload() {
    store::FindItem(OutRoot()).items().Check();
    // Comparing before the save tells a wrong edit from a wrong file.
    Compare(root_);
    ASSERT_TRUE(AppFileSave("random.app"));
    // The old outline is freed first, so the second comparison can see only what was loaded. It
    // uses the old handles, so loading must give each item the same one.
    OutFreeOutline(OutCurrentSlot());
    OutMakeCurrent(AppOutlineLoadFile("random.app"));
    Compare(root_);
    EXPECT_EQ(OutItemCount(), Count(root_));
  }

  Node root_;
};

TEST_F(RandomOutline, AgreesAcrossManySegments) {
  Run(4000, {kFormWindow, kPushbutton, kPushbutton, kMessageActions, kComment, kSet, kIf}, 60);
}

TEST_F(RandomOutline, AgreesWhenDataFillsASegment) {
  Run(4000, {kPushbutton, kComment}, 1500);
  // The segment must have reached 262144 bytes, that is 4 times 65536, or the run would not have
  // tried the edits that fail for want of room.
  EXPECT_EQ(largest_, 262144u);
}

TEST_F(RandomOutline, AgreesWhenRecordsFillASegment) {
  // Texts of under 10 bytes leave the space to the item records, so it takes many more steps to
  // reach the same limit.
  Run(20000, {kComment, kSet}, 10);
  EXPECT_EQ(largest_, 262144u);
}

}  // namespace
}  // namespace parlotte
