/*
 * Reads the attributes of an outline item for the window layer, and writes those of the Window
 * Defaults entries. An ItemAttributes pairs an outline slot with an item; the outline functions
 * take no slot, so a method opens an OutlineScope for its own before it calls them. The same
 * colour or font attribute has different types in a window and in a defaults entry, so these are
 * looked up through lists of variants. Writing goes through SetDefaultColors and SetDefaultFont,
 * on an entry that MakeDefaultsFor creates if need be.
 */
#include "windows/item_attributes.h"

#include <algorithm>

#include "base/format.h"
#include "outline/choices.h"
#include "outline/class_lookup.h"
#include "outline/item_data.h"
#include "outline/item_text.h"
#include "outline/marks.h"
#include "outline/outlines.h"
#include "outline/predicates.h"
#include "outline/tree.h"
#include "windows/window_data.h"

namespace parlotte {
namespace {

using enum ItemType;

struct DefaultsEntry {
  ItemType window;
  ItemType entry;
};

// Searched in both directions: DefaultsFor and MakeDefaultsFor go from window type to entry,
// servedType from entry to window type. Each type must therefore stand only once on its side. A
// window type that is not listed has no defaults entry.
constexpr DefaultsEntry kDefaultsEntries[] = {
    {kFormWindow, kFormWindowDefaults},
    {kTableWindow, kTableWindowDefaults},
    {kDialogBox, kDialogBoxDefaults},
    {kToolBar, kToolBarDefaults},
    {kChildTable, kChildTableDefaults},
    {kDataField, kDataFieldDefaults},
    {kMultilineField, kMultilineFieldDefaults},
    {kSpinField, kSpinFieldDefaults},
    {kPushbutton, kPushbuttonDefaults},
    {kRadioButton, kRadioButtonDefaults},
    {kOptionButton, kOptionButtonDefaults},
    {kCheckBox, kCheckBoxDefaults},
    {kGroupBox, kGroupBoxDefaults},
    {kBackgroundText, kBackgroundTextDefaults},
    {kListBox, kListBoxDefaults},
    {kComboBox, kComboBoxDefaults},
    {kFrame, kFrameDefaults},
    {kLine, kLineDefaults},
    {kPicture, kPictureDefaults},
};

constexpr uint16_t kBold = FONT_EnhBold;
constexpr uint16_t kItalic = FONT_EnhItalic;
constexpr uint16_t kUnderline = FONT_EnhUnderline;
constexpr uint16_t kStrikeOut = FONT_EnhStrikeOut;

// From choice::kPlain on.
constexpr uint16_t kEnhancementStyles[] = {
    FONT_EnhNormal,
    kBold,
    kUnderline,
    kStrikeOut,
    kItalic,
    kBold | kUnderline,
    kBold | kStrikeOut,
    kBold | kItalic,
    kItalic | kStrikeOut,
    kItalic | kUnderline,
    kStrikeOut | kUnderline,
    kBold | kItalic | kStrikeOut,
    kBold | kItalic | kUnderline,
    kBold | kStrikeOut | kUnderline,
    kItalic | kStrikeOut | kUnderline,
    kBold | kItalic | kStrikeOut | kUnderline,
};

// An enhancement below kPlain wraps round to a huge index, fails the range test and so gives
// FONT_EnhDefault. Within the table, kPlain + 7 gives bold italic.
uint16_t StyleOfEnhancement(uint16_t enhancement) {
  const size_t index = enhancement - size_t{choice::kPlain};
  return index < std::size(kEnhancementStyles) ? kEnhancementStyles[index] : FONT_EnhDefault;
}

// Windows, and the entries of Window Defaults for children and for top-level windows, each have
// their own variant of the same attributes.
ItemType VariantOf(const ItemAttributes& item, std::initializer_list<ItemType> variants) {
  // The order of the list matters: the first variant that the item carries wins.
  const auto* found = std::ranges::find_if(variants, [&](ItemType v) { return item.Has(v); });
  return found == variants.end() ? kNone : *found;
}

// An item that carries none of the variants has the default colour.
COLORREF ColorOf(const ItemAttributes& item, std::initializer_list<ItemType> variants) {
  const ItemType attribute = VariantOf(item, variants);
  return attribute == kNone ? COLOR_Default : ColorIndexToRgb(item.Choice(attribute));
}

// For an entry with a border or line colour in place of a text colour, that colour takes the text
// half of a ColorPair.
constexpr std::initializer_list<ItemType> kDefaultTextColors = {
    kChildTextColor, kTopTextColor, kDefaultBorderColor, kDefaultLineColor};
constexpr std::initializer_list<ItemType> kDefaultBackColors = {kChildBackgroundColor,
                                                                kTopBackgroundColor};

// The variant that an entry of the Window Defaults may hold, whether it holds it yet or not.
ItemType EntryVariant(ItemType entry, std::initializer_list<ItemType> variants) {
  const auto* found =
      std::ranges::find_if(variants, [&](ItemType v) { return ItemTypeAllowsChild(entry, v); });
  return found == variants.end() ? kNone : *found;
}

// The inverse of StyleOfEnhancement: bold italic stands at index 7 and gives kPlain + 7. The match
// is exact, so a style with any further bit gives kDefault.
uint16_t EnhancementOfStyle(uint16_t style) {
  const auto* found = std::ranges::find(kEnhancementStyles, style);
  if (style == FONT_EnhDefault || found == std::end(kEnhancementStyles)) return choice::kDefault;
  return static_cast<uint16_t>(choice::kPlain + (found - std::begin(kEnhancementStyles)));
}

// A colour to write: none where the entry has no such part, which only the default may leave.
struct ColorWrite {
  ItemType attribute = kNone;
  std::optional<uint16_t> index{};
};

// Checks a colour without touching the outline. Nothing means a refusal: the colour has no index,
// or it is not the default and the entry has no part to hold it. A plan whose attribute is kNone
// is valid, and WriteChoice then succeeds without writing.
std::optional<ColorWrite> PlanColorWrite(ItemType entry, std::initializer_list<ItemType> variants,
                                         COLORREF color) {
  const ColorWrite write{EntryVariant(entry, variants), ColorRgbToIndex(color)};
  if (!write.index) return std::nullopt;
  if (write.attribute == kNone && color != COLOR_Default) return std::nullopt;
  return write;
}

bool WriteChoice(HITEM entry, ItemType attribute, uint16_t value) {
  if (attribute == kNone) return true;
  return ItemSetValueNoClass(entry, attribute, ChoiceText(ItemTypeChoiceClass(attribute), value));
}

}  // namespace

ItemAttributes ItemAttributes::Of(HWND window) {
  return {WndData(window).slot, WndGetItem(window)};
}

ItemAttributes ItemAttributes::WindowDefaults(OutlineSlot slot) {
  const OutlineScope outline(slot);
  return {slot, OutGlobalSection(kWindowDefaults)};
}

// The result is empty both for a window type without an entry in the table and for an entry that
// the outline does not hold yet. MakeDefaultsFor can add the second kind, but not the first.
ItemAttributes ItemAttributes::DefaultsFor(OutlineSlot slot, ItemType windowType) {
  const auto* found = std::ranges::find(kDefaultsEntries, windowType, &DefaultsEntry::window);
  if (found == std::end(kDefaultsEntries)) return {};
  return WindowDefaults(slot).Child(found->entry);
}

ItemAttributes ItemAttributes::MakeDefaultsFor(OutlineSlot slot, ItemType windowType) {
  const ItemAttributes existing = DefaultsFor(slot, windowType);
  const ItemAttributes section = WindowDefaults(slot);
  // Without a Window Defaults section there is nothing to append to, and `existing`, which is
  // empty then, is the answer.
  if (existing || !section) return existing;
  const auto* found = std::ranges::find(kDefaultsEntries, windowType, &DefaultsEntry::window);
  if (found == std::end(kDefaultsEntries)) return {};
  const OutlineScope outline(slot);
  return {slot, ItemAppendChild(section.item(), found->entry)};
}

ItemType ItemAttributes::type() const {
  const OutlineScope outline(slot_);
  return ItemGetType(item_);
}

ItemType ItemAttributes::windowType() const { return ItemTypeBase(type()); }

ItemType ItemAttributes::servedType() const {
  const auto* found = std::ranges::find(kDefaultsEntries, type(), &DefaultsEntry::entry);
  return found == std::end(kDefaultsEntries) ? kNone : found->window;
}

// When there is no such child the result keeps the slot but has a null item, which MakeDefaultsFor
// relies on to see that an entry is missing.
ItemAttributes ItemAttributes::Child(ItemType type) const {
  const OutlineScope outline(slot_);
  return {slot_, ItemFindChild(item_, type)};
}

// Run mode follows the class link stored with the item; otherwise the class is found by its name.
ItemAttributes ItemAttributes::InheritedSection(ItemType type, WindowMode mode) const {
  const OutlineScope outline(slot_);
  const ClassLink link = mode == WindowMode::kRun ? ClassLink::kStored : ClassLink::kByName;
  return {slot_, ItemFindInheritedChild(item_, type, link)};
}

std::vector<ItemAttributes> ItemAttributes::Children() const {
  const OutlineScope outline(slot_);
  std::vector<ItemAttributes> children;
  for (HITEM child : ItemChildren(item_)) children.emplace_back(slot_, child);
  return children;
}

std::vector<ItemAttributes> ItemAttributes::Contents() const {
  const OutlineScope outline(slot_);
  return Child(TypeContentsSection(type())).Children();
}

bool ItemAttributes::Has(ItemType attribute) const {
  const OutlineScope outline(slot_);
  return static_cast<bool>(AttrFindCarrier(item_, attribute));
}

// A stored kClassDefault is replaced by the default for the attribute's type. Number treats the
// same value differently, as no number at all.
uint16_t ItemAttributes::Choice(ItemType attribute) const {
  const OutlineScope outline(slot_);
  const uint16_t value = AttrGetList(item_, attribute);
  return value == choice::kClassDefault ? ItemTypeDefault(attribute) : value;
}

// Both kinds of default give nothing, so that a caller can supply its own value, as Font does with
// 0 for the size.
std::optional<int> ItemAttributes::Number(ItemType attribute) const {
  const OutlineScope outline(slot_);
  const ListAndInt number = AttrGetListInt(item_, attribute);
  if (number.list == choice::kDefault || number.list == choice::kClassDefault) return std::nullopt;
  return number.value;
}

// The coordinate counts only where the choice says that a free value was entered. Its low word is
// read as signed, so 0xFFFF gives -1.
std::optional<int> ItemAttributes::Inches(ItemType attribute) const {
  if (Choice(attribute) != choice::kFreeValue) return std::nullopt;
  const OutlineScope outline(slot_);
  return SignedLowWord(AttrGetCoord(item_, attribute));
}

// An item without a rectangle gives a default ItemRect, so the caller cannot tell the two apart.
ItemRect ItemAttributes::Place(SIZE cell) const {
  const OutlineScope outline(slot_);
  return ItemGetRect(item_, cell).value_or(ItemRect{});
}

uint32_t ItemAttributes::Style(ItemType attribute) const {
  const OutlineScope outline(slot_);
  return AttrGetNumber(item_, attribute, DataCode::kWinStyle);
}

// kSelf asks for the item's own text instead of an attribute's. The string is made while the
// outline scope is still open, and belongs to the caller.
std::string ItemAttributes::Text(ItemType attribute) const {
  const OutlineScope outline(slot_);
  return std::string(attribute == kSelf ? ItemGetText(item_) : AttrGetText(item_, attribute).text);
}

std::string ItemAttributes::ShownText(ItemType attribute) const {
  const OutlineScope outline(slot_);
  return ItemValueTextOrPlaceholder(item_, attribute);
}

// Empty data counts as no image, so a StoredImage from here has at least one byte.
std::optional<StoredImage> ItemAttributes::Image(ItemType attribute) const {
  const OutlineScope outline(slot_);
  const BlobId blob = ItemGetBlobId(item_, attribute);
  std::optional<ByteVector> bytes = BlobGetData(blob);
  if (!bytes || bytes->empty()) return std::nullopt;
  return StoredImage{BlobGetInfo(blob)->kind, std::move(*bytes)};
}

// One call serves windows and defaults entries alike. Border and line colours come before text
// colours in the list, so an item that carries one of them reports it as its text colour.
ColorPair ItemAttributes::Colors() const {
  return {ColorOf(*this, {kBorderColor, kLineColor, kTextColor, kDefaultBorderColor,
                          kDefaultLineColor, kChildTextColor, kTopTextColor}),
          ColorOf(*this, {kBackgroundColor, kChildBackgroundColor, kTopBackgroundColor})};
}

// Without a font name the size and the enhancement are not looked at, and the font stays a default
// FontDesc. Otherwise a default name leaves the face empty and a default size gives 0, the same
// signs that SetDefaultFont turns back into default choices.
FontDesc ItemAttributes::Font() const {
  FontDesc font;
  const ItemType name = VariantOf(*this, {kFontName, kChildFontName, kTopFontName});
  if (name == kNone) return font;
  if (Choice(name) != choice::kDefault) font.face = Text(name);
  font.points = Number(VariantOf(*this, {kFontSize, kChildFontSize, kTopFontSize})).value_or(0);
  font.style = StyleOfEnhancement(
      Choice(VariantOf(*this, {kFontEnhancement, kChildFontEnhancement, kTopFontEnhancement})));
  return font;
}

bool ItemAttributes::SetDefaultColors(ColorPair colors) const {
  const OutlineScope outline(slot_);
  const ItemType entry = type();
  const auto text = PlanColorWrite(entry, kDefaultTextColors, colors.text);
  const auto back = PlanColorWrite(entry, kDefaultBackColors, colors.back);
  // Both colours are checked before either is written, so a colour that cannot be stored leaves
  // the entry unchanged.
  if (!text || !back) return false;
  return WriteChoice(item_, text->attribute, *text->index) &&
         WriteChoice(item_, back->attribute, *back->index);
}

bool ItemAttributes::SetDefaultFont(const FontDesc& font) const {
  const OutlineScope outline(slot_);
  const ItemType entry = type();
  const ItemType name = EntryVariant(entry, {kChildFontName, kTopFontName});
  const ItemType size = EntryVariant(entry, {kChildFontSize, kTopFontSize});
  const ItemType style = EntryVariant(entry, {kChildFontEnhancement, kTopFontEnhancement});
  // An entry with no place for a font can only be left at the default, which succeeds because
  // there is nothing to write.
  if (name == kNone) return font == FontDesc{};
  const bool wrote = font.face.empty() ? WriteChoice(item_, name, choice::kDefault)
                                       : ItemSetValueNoClass(item_, name, font.face);
  // 0 points is written as the default choice, 12 points as the text "12".
  const bool wroteSize = font.points == 0
                             ? WriteChoice(item_, size, choice::kDefault)
                             : ItemSetValueNoClass(item_, size, Format("%d", font.points));
  // The enhancement is written only after the name and the size have both succeeded.
  return wrote && wroteSize && WriteChoice(item_, style, EnhancementOfStyle(font.style));
}

// The item's own display style decides, unless it defers to the default. The entry for its type in
// Window Defaults is asked then, through a different attribute with a choice value of its own.
bool ItemAttributes::Has3dLook() const {
  const uint16_t style = Choice(kDisplayStyle);
  if (style != choice::kDefaultStyle) return style == choice::kEtchedStyle;
  return DefaultsFor(slot_, type()).Choice(kDefaultDisplayStyle) == choice::kEtchedByDefault;
}

HITEM ItemAttributes::FirstAction() const {
  const OutlineScope outline(slot_);
  return ItemFirstChild(ItemFindChild(item_, kMessageActions));
}

uint16_t ItemAttributes::ControlId() const {
  const OutlineScope outline(slot_);
  return ItemGetDlgItem(item_);
}

// A dialog box that the outline lists, or that is a class object, does not count as embedded.
bool ItemAttributes::IsEmbeddedDialog() const {
  const OutlineScope outline(slot_);
  return ItemGetType(item_) == kDialogBox && ItemIsNotListed(item_) && !ItemIsClassObject(item_);
}

bool ItemAttributes::IsClassChild() const {
  const OutlineScope outline(slot_);
  return ItemIsClassChild(item_);
}

// The item's own mark is not enough: its parent must also be the one under which the outline
// currently has its marks.
bool ItemAttributes::IsMarked() const {
  const OutlineScope outline(slot_);
  return ItemIsMarked(item_) && ItemParent(item_) == OutMarkParent();
}

// 0 is the answer for a window without an item, and for an option value that the switch does not
// handle.
uint16_t WndQueryItemOption(HWND window, ItemOption option) {
  const ItemAttributes item = ItemAttributes::Of(window);
  if (!item) return 0;
  switch (option) {
    case ItemOption::kJustify: return item.Choice(ItemType::kJustify);
  }
  return 0;
}

}  // namespace parlotte
