// Sample text shows the designer how wide the values of fields and columns will come out.
#include "editor/design/design.h"
#include "editor/design/state.h"
#include "platform/user/user.h"
#include "resources/choice_list.h"
#include "support/formats/value_conversion.h"
#include "support/numbers/date.h"
#include "windows/columns.h"
#include "windows/formats/field_format.h"
#include "windows/identity.h"
#include "windows/item_attributes.h"

namespace parlotte {
namespace {

constexpr int kMaxLetters = 100;
constexpr int kZerosWithoutLimit = 3;
constexpr DateParts kSampleDate{.year = 1900};

// The value of a kind that is formatted as the field formats its values. A mask of the field's own
// is shown as it is, since it is as wide as what can be typed.
std::string SampleOf(HWND window) {
  using enum ItemType;
  const ItemAttributes item = ItemAttributes::Of(window);
  if (item.Has(kInputMask) && item.Choice(kInputMask) >= choice::kPictureText) {
    return item.Text(kInputMask);
  }
  const FieldFormat format = FmtGetFieldFormat(window);
  const int length = item.Number(kMaximumDataLength).value_or(0);

  switch (item.Choice(item.type() == kMultilineField ? kStringType : kDataType)) {
    case choice::kDateTime:
      return DateToText(DateWithKind(DateFromParts(kSampleDate), DateKind::kDateOnly), format)
          .value;
    case choice::kNumber: {
      const int zeros = length > 0 ? length - 1 : kZerosWithoutLimit;
      return NumberToText(NumShift(NumFromInteger(1), zeros), format, LargeNumbers::kWithExponent)
          .value;
    }
    case choice::kString:
    case choice::kLongString:
      return std::string(length > 0 && length < kMaxLetters ? length : kMaxLetters, 'A');
    default: return "";  // A kind of value that has no sample.
  }
}

void ShowSample(HWND window) {
  using enum ItemType;
  const ItemType type = WndGetItemType(window);
  if (WndIsLive(window) || (type != kDataField && type != kMultilineField && type != kColumn)) {
    return;
  }
  const std::string text = FedShowsSampleText() ? SampleOf(window) : "";
  if (type == kColumn) {
    SetColumnSampleText(window, text);
  } else {
    SetWindowText(window, text);
  }
}

// In all design windows for null.
void ShowSamplesIn(HWND window) {
  ShowSample(window);
  WndEnumItemWindows(window, [](HWND child) {
    ShowSample(child);
    return true;
  });
}

}  // namespace

bool FedShowsSampleText() { return Designer().showsSampleText; }

void FedShowSampleText(bool show) {
  Designer().showsSampleText = show;
  ShowSamplesIn({});
}

void FedApplySampleText(HWND window) {
  if (FedShowsSampleText() && window) ShowSamplesIn(window);
}

}  // namespace parlotte
