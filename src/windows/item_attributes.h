// Reads the attributes of a window's item in the terms of the window layer, whichever outline is
// current. An attribute that the item lacks has the default of its type.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "outline/attributes.h"
#include "outline/blob_store.h"
#include "outline/handles.h"
#include "platform/user/handles.h"
#include "resources/choice_list.h"
#include "resources/item_type.h"
#include "windows/item_look.h"

namespace parlotte {

enum class WindowMode;

struct StoredImage {
  BlobKind kind{};
  ByteVector bytes{};
};

class ItemAttributes {
 public:
  ItemAttributes() = default;
  ItemAttributes(OutlineSlot slot, HITEM item) : slot_(slot), item_(item) {}
  static ItemAttributes Of(HWND window);
  // The entry of the application's Window Defaults for a type of window, if it has one.
  static ItemAttributes DefaultsFor(OutlineSlot slot, ItemType windowType);
  static ItemAttributes WindowDefaults(OutlineSlot slot);
  // The same, made when the application has Window Defaults but no entry for the type yet.
  static ItemAttributes MakeDefaultsFor(OutlineSlot slot, ItemType windowType);

  explicit operator bool() const { return static_cast<bool>(item_); }
  OutlineSlot slot() const { return slot_; }
  HITEM item() const { return item_; }

  ItemType type() const;
  // A query table counts as a plain table.
  ItemType windowType() const;
  // The type of window that an entry of the Window Defaults serves.
  ItemType servedType() const;

  ItemAttributes Child(ItemType type) const;
  // The item's own section if that has entries, or else that of its class.
  ItemAttributes InheritedSection(ItemType type, WindowMode mode) const;
  // Without comments and blank lines.
  std::vector<ItemAttributes> Children() const;
  // The items in the "Contents" of a container.
  std::vector<ItemAttributes> Contents() const;

  bool Has(ItemType attribute) const;
  uint16_t Choice(ItemType attribute) const;
  bool IsYes(ItemType attribute) const { return Choice(attribute) == choice::kYes; }
  // Nothing for "Default".
  std::optional<int> Number(ItemType attribute) const;
  // In thousandths of an inch. Nothing for "Default".
  std::optional<int> Inches(ItemType attribute) const;
  // In pixels, by the given character cell.
  ItemRect Place(SIZE cell) const;
  uint32_t Style(ItemType attribute) const;
  std::string Text(ItemType attribute = ItemType::kSelf) const;
  // Likewise, but an empty text gives its placeholder, such as "(untitled)".
  std::string ShownText(ItemType attribute = ItemType::kSelf) const;

  // The picture or icon that has been stored in the outline for a file attribute.
  std::optional<StoredImage> Image(ItemType attribute) const;

  // These two also serve the entries of the Window Defaults. The text colour of a shape is that of
  // its border or line.
  ColorPair Colors() const;
  FontDesc Font() const;
  // What an entry of the Window Defaults gives, written back. False, with nothing written, for a
  // colour that has no name or a part that the entry does not have.
  bool SetDefaultColors(ColorPair colors) const;
  bool SetDefaultFont(const FontDesc& font) const;
  // Whether a form, dialog box or tool bar has the 3-D look.
  bool Has3dLook() const;

  // The first "On" of its "Message Actions".
  HITEM FirstAction() const;
  // The control id that the compiler has given a child.
  uint16_t ControlId() const;
  // A dialog box of no class that the outline does not list is a panel inside another window.
  bool IsEmbeddedDialog() const;
  // Whether it stands for a member of its container's class.
  bool IsClassChild() const;
  // Whether the editor has it among its marked items.
  bool IsMarked() const;

 private:
  OutlineSlot slot_{};
  HITEM item_{};
};

// The settings of an item window that others ask for by number.
enum class ItemOption : uint16_t {
  kJustify = 4,  // A field's justification: 0 left, 1 centred, 2 right.
};

uint16_t WndQueryItemOption(HWND window, ItemOption option);

}  // namespace parlotte
