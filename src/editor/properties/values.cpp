/*
 * Lists the values that an attribute can take, gives the text shown for it, and stores a text that
 * was chosen or typed. A list joins the fixed choices to fonts, sizes or pictures found at run
 * time. Number pictures are converted for display on the way out and back again on the way in,
 * both with the default profile, so the two directions must stay in step. AttrApplyText compares
 * the value before and after storing to decide what else has to follow.
 */
#include "editor/properties/values.h"

#include <algorithm>

#include "editor/design/design.h"
#include "editor/dialogs/fields.h"
#include "editor/dialogs/tool_dialogs.h"
#include "language/compiler/compiler.h"
#include "outline/attributes.h"
#include "outline/choices.h"
#include "outline/inheritance.h"
#include "outline/item_text.h"
#include "outline/navigation.h"
#include "outline/outlines.h"
#include "outline/tree.h"
#include "platform/user/message_box.h"
#include "platform/user/window.h"
#include "resources/item_type_table.h"
#include "resources/string_id.h"
#include "services/message_box.h"
#include "support/formats/date_format.h"
#include "support/formats/input_mask.h"
#include "support/formats/number_format.h"
#include "windows/fonts.h"
#include "windows/identity.h"

namespace parlotte {
namespace {

using enum ItemType;
using Texts = std::vector<std::string>;

// The type of the items under Formats that the attribute can name; kNone if there is none.
ItemType PictureTypeOf(HITEM item, ItemType attribute) {
  if (attribute == kInputMask) return kInputMaskPicture;
  if (attribute != kFormat) return kNone;
  // Under a data type other than number or date and time, a format has no pictures, and Store then
  // treats it as an ordinary choice.
  switch (AttrGetList(item, kDataType)) {
    case choice::kNumber: return kNumberPicture;
    case choice::kDateTime: return kDateTimePicture;
    default: return kNone;
  }
}

// A number item keeps currency and loses the date formats and uppercase; a format that is not
// listed here suits every data type.
bool FormatSuits(uint16_t format, ItemType pictureType) {
  switch (format) {
    case choice::kCurrency:
    case choice::kDecimal:
    case choice::kPercentage: return pictureType == kNumberPicture;
    case choice::kDateFormat:
    case choice::kDateTimeFormat:
    case choice::kTimeFormat: return pictureType == kDateTimePicture;
    case choice::kLowercase:
    case choice::kUppercase: return pictureType == kNone;
    default: return true;
  }
}

bool IsValidPicture(ItemType pictureType, std::string_view text) {
  if (pictureType == kNumberPicture) return IsValidNumberPicture(text);
  if (pictureType == kDateTimePicture) return IsValidDatePicture(text);
  // Whatever is neither a number nor a date picture is parsed as an input mask, so kNone must not
  // be passed.
  return InputMask::Parse(text).has_value();
}

// The texts are in their stored form. AttrValueListBuild converts them for display, while
// StorePicture compares them as they are.
Texts Pictures(ItemType pictureType) {
  Texts pictures;
  for (HITEM format : ItemChildren(OutGlobalSection(kFormats))) {
    if (ItemGetType(format) == pictureType) pictures.push_back(ItemValueText(format));
  }
  return pictures;
}

std::string ForDisplay(ItemType pictureType, const std::string& text) {
  return pictureType == kNumberPicture ? NumberPictureForDisplay(text, FmtDefaultProfile()) : text;
}

Texts FontSizes(HITEM item) {
  std::vector<int> sizes = WndEnumFontSizes(ItemValueText(item, kFontName));
  // A font for which no sizes are found is offered those of the default font.
  if (sizes.empty()) sizes = WndEnumFontSizes(WndReadFontDesc({}).face);
  Texts texts;
  for (int size : sizes) texts.push_back(std::to_string(size));
  return texts;
}

// The part of a list that is known only while the program runs.
Texts OfferedValues(HITEM item, ItemType attribute) {
  if (attribute == kFontName) return WndEnumFontNames();
  if (attribute == kFontSize) return FontSizes(item);
  return Pictures(PictureTypeOf(item, attribute));
}

Texts FixedValues(HITEM item, ItemType attribute) {
  const ChoiceList list = ItemTypeChoiceClass(attribute);
  const ChoiceListInfo& info = DescribeChoiceList(list);
  // In such a list the kFreeValue entry stands for any number and has no text worth offering. It
  // is replaced by the item's own value if that is a free one: an item set to 35 offers "35",
  // while an item set to a named choice gets no such line.
  const bool takesNumber = !info.isDynamic && info.freeCode != DataCode::kNull;
  Texts texts;
  for (const Choice& entry : ListChoices(list)) {
    if (takesNumber && entry.value == choice::kFreeValue) {
      if (AttrGetList(item, attribute) == entry.value)
        texts.push_back(ItemValueText(item, attribute));
    } else if (attribute != kFormat || FormatSuits(entry.value, PictureTypeOf(item, attribute))) {
      texts.emplace_back(entry.text);
    }
  }
  return texts;
}

bool AddPicture(ItemType pictureType, std::string_view text) {
  const HITEM format = ItemAppendChild(OutGlobalSection(kFormats), pictureType);
  if (format && ItemSetValueFromText(format, kSelf, text)) return true;
  // The new item is removed again if it does not take its text, so that no picture without a value
  // stays under Formats.
  ItemDelete(format);
  return ErrorBox(StringId::kNoMemoryForItem);
}

// A picture stands for itself, even if it is how a longer one begins.
bool StorePicture(HITEM item, ItemType attribute, ItemType pictureType, std::string text) {
  // This has to come first, since the known pictures and the validity check work on the stored
  // form.
  if (pictureType == kNumberPicture) text = NumberPictureFromDisplay(text, FmtDefaultProfile());
  // Fixed choices and the class default are no pictures: they are stored without being checked as
  // one or added to Formats.
  const bool isChoice = IsClassDefaultText(attribute, text) ||
                        ItemParseKeywordValue(ItemTypeChoiceClass(attribute), text, Texts());
  if (isChoice) return ItemSetValueFromEditor(item, attribute, text, {.offered = Texts()});

  const Texts known = Pictures(pictureType);
  const bool isKnown = std::ranges::find(known, text) != known.end();
  // An unknown picture must be valid before it is added, and it is added before the item refers to
  // it. An invalid one leaves both Formats and the item as they were.
  if (!isKnown && !(IsValidPicture(pictureType, text) && AddPicture(pictureType, text)))
    return false;
  return ItemSetValueFromEditor(item, attribute, text, {.offered = std::span(&text, 1)});
}

bool StoreIconFile(HITEM window, const std::string& name) {
  if (!AedStoreIconFile(window, name)) return false;
  EdcHookItemValueChanged(window, kIconFile);
  return true;
}

bool Store(HITEM item, ItemType attribute, const std::string& text) {
  if (attribute == kIconFile) return StoreIconFile(item, text);
  if (const ItemType pictureType = PictureTypeOf(item, attribute); pictureType != kNone) {
    return StorePicture(item, attribute, pictureType, text);
  }
  const Texts offered = OfferedValues(item, attribute);
  // An empty text counts as one line, and a text with two line breaks as three.
  const int lines = 1 + std::ranges::count(text, '\n');
  return ItemSetValueFromEditor(item, attribute, text, {.offered = offered, .lines = lines});
}

// The pictures of buttons, and those stored internally, travel with the application.
void KeepPictureFile(HITEM item, ItemType changed) {
  // A change of storage concerns the picture file already named: switching to internal loads that
  // file now. A button's picture is loaded whatever the storage.
  const ItemType file = changed == kStorage ? kPictureFileName : changed;
  const bool isKept =
      file == kButtonPictureFileName ||
      (file == kPictureFileName && AttrGetList(item, kStorage) == choice::kInternal);
  if (isKept && !ItemValueText(item, file).empty()) CmpLoadPictureFile(item, file);
}

void RefreshSampleText(HITEM item) {
  const HWND window = AedWindowOfItem(item);
  if (window && FedShowsSampleText())
    FedApplySampleText(WndIsColumn(window) ? GetParent(window) : window);
}

}  // namespace

Texts AttrValueListBuild(HITEM item, ItemType attribute) {
  Texts texts = FixedValues(item, attribute);
  if (DescribeChoiceList(ItemTypeChoiceClass(attribute)).hasClassDefault &&
      ClassAttrIsInherited(item, attribute)) {
    // The class default goes to the front; the fixed choices follow, and the values found at run
    // time come last.
    texts.emplace(texts.begin(), LoadString(StringId::kClassDefaultChoice));
  }
  for (const std::string& text : OfferedValues(item, attribute)) {
    texts.push_back(ForDisplay(PictureTypeOf(item, attribute), text));
  }
  return texts;
}

std::string AttrShownText(HITEM item, ItemType attribute) {
  return ForDisplay(PictureTypeOf(item, attribute), ItemGetDisplayValue(item, attribute).text);
}

void AttrApplyText(HITEM item, ItemType attribute, std::string_view text) {
  // Both facts must be read before Store changes them. If an item follows its class with value A
  // and the user chooses A, the text is the same before and after; only followedClass tells that
  // the item now has a value of its own.
  const bool followedClass = ItemGetDisplayValue(item, attribute).isMarker;
  const std::string before = ItemValueText(item, attribute);
  if (!Store(item, attribute, std::string(text))) return MessageBeep();
  // Taking over the class's value is a change, though the value stays.
  if (followedClass && !AttrUsesClassDefault(item, attribute)) AppMarkModified(item);
  // The stored copy of a picture may be the only one, so it is not replaced without need.
  if (ItemValueText(item, attribute) == before) return;
  // From here on the value has really changed. A refused text has already ended in a beep, and an
  // equal one has returned above.
  KeepPictureFile(item, attribute);
  if (attribute == kFormat || attribute == kInputMask) RefreshSampleText(item);
}

}  // namespace parlotte
