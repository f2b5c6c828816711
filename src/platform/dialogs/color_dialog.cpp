#include "platform/dialogs/color_dialog.h"

#include <algorithm>
#include <vector>

#include "base/scope.h"
#include "base/text.h"
#include "platform/controls/controls.h"
#include "platform/gdi/gdi.h"
#include "platform/user/dialog.h"
#include "platform/user/user.h"

namespace parlotte {
namespace {

// Each swatch is an owner-drawn button, the basic ones first.
enum : uint16_t { kRed = 706, kGreen, kBlue, kSample, kAddCustom = 712, kFirstSwatch = 800 };

static_assert(kFirstCustomColorId == kFirstSwatch + 48);

constexpr int kSwatchesPerRow = 8;
constexpr int kFullLevel = 255;

constexpr auto kBasicColors = std::to_array<COLORREF>({
    0x8080FF, 0x80FFFF, 0x80FF80, 0x80FF00, 0xFFFF80, 0xFF8000, 0xC080FF, 0xFF80FF,
    0x0000FF, 0x00FFFF, 0x00FF80, 0x40FF00, 0xFFFF00, 0xC08000, 0xC08080, 0xFF00FF,
    0x404080, 0x4080FF, 0x00FF00, 0x808000, 0x804000, 0xFF8080, 0x400080, 0x8000FF,
    0x000080, 0x0080FF, 0x008000, 0x408000, 0xFF0000, 0xA00000, 0x800080, 0xFF0080,
    0x000040, 0x004080, 0x004000, 0x404000, 0x800000, 0x400000, 0x400040, 0x800040,
    0x000000, 0x008080, 0x408080, 0x808080, 0x808040, 0xC0C0C0, 0xE0E0E0, 0xFFFFFF,
});

constexpr uint32_t kLevel = WS_BORDER | WS_TABSTOP;

constexpr DialogControl kControls[] = {
    {"Static", "Basic Colors:", kNoControlId, {6, 4, 100, 8}},
    {"Static", "Custom Colors:", kNoControlId, {6, 104, 100, 8}},
    {"Button", "", kSample, {146, 15, 86, 40}, BS_OWNERDRAW | WS_DISABLED},
    {"Static", "&Red:", kNoControlId, {146, 64, 30, 8}},
    {"Edit", "", kRed, {180, 62, 26, 12}, kLevel},
    {"Static", "&Green:", kNoControlId, {146, 79, 30, 8}},
    {"Edit", "", kGreen, {180, 77, 26, 12}, kLevel},
    {"Static", "&Blue:", kNoControlId, {146, 94, 30, 8}},
    {"Edit", "", kBlue, {180, 92, 26, 12}, kLevel},
    {"Button", "&Add to Custom Colors", kAddCustom, {146, 114, 86, 14}, WS_TABSTOP},
    {"Button", "OK", IDOK, {126, 148, 50, 14}, WS_TABSTOP | BS_DEFPUSHBUTTON},
    {"Button", "Cancel", IDCANCEL, {182, 148, 50, 14}, WS_TABSTOP},
};

DialogControl Swatch(int index) {
  constexpr DialogUnits kCell{5, 14, 16, 14};
  constexpr int kGapAboveCustom = 15;
  const int gap = index < std::ssize(kBasicColors) ? 0 : kGapAboveCustom;
  return {"Button",
          "",
          static_cast<uint16_t>(kFirstSwatch + index),
          {kCell.x + index % kSwatchesPerRow * kCell.width,
           kCell.y + index / kSwatchesPerRow * kCell.height + gap, kCell.width, kCell.height},
          BS_OWNERDRAW | (index == 0 ? WS_TABSTOP | WS_GROUP : 0)};
}

class ColorDialog {
 public:
  ColorDialog(COLORREF initial, CustomColors& custom) : color_(initial), custom_(custom) {}

  std::optional<COLORREF> Run(HWND owner) {
    std::vector<DialogControl> controls(std::begin(kControls), std::end(kControls));
    for (size_t i = 0; i < kBasicColors.size() + custom_.size(); ++i)
      controls.push_back(Swatch(static_cast<int>(i)));
    const DialogTemplate dialog{
        .caption = "Color", .box = {0, 0, 238, 168}, .isCentred = true, .controls = controls};
    const int answer = DialogBox(dialog, owner, std::bind_front(&ColorDialog::Handle, this));
    return answer == IDOK ? std::optional(color_) : std::nullopt;
  }

 private:
  LResult Handle(HWND dialog, Message message, WParam wParam, LParam lParam) {
    dialog_ = dialog;
    switch (message) {
      case WM_INITDIALOG: ShowLevels(); return true;
      case WM_COMMAND: Obey(Command::Unpack(wParam, lParam)); return true;
      case WM_DRAWITEM: Draw(*lParam.Get<const DRAWITEMSTRUCT>()); return true;
      default: return false;
    }
  }

  COLORREF ColorOf(uint16_t id) const {
    if (id == kSample) return color_;
    const size_t index = id - kFirstSwatch;
    return index < kBasicColors.size() ? kBasicColors[index]
                                       : custom_.at(index - kBasicColors.size());
  }

  void Obey(const Command& command) {
    if (command.id == IDOK || command.id == IDCANCEL) return EndDialog(dialog_, command.id);
    if (command.id == kAddCustom) {
      custom_[nextCustom_++ % custom_.size()] = color_;
    } else if (command.id >= kFirstSwatch) {
      color_ = ColorOf(command.id);
      ShowLevels();
    } else if (command.notification == EN_CHANGE && !isShowingLevels_) {
      color_ = RGB(Level(kRed), Level(kGreen), Level(kBlue));
    } else {
      return;
    }
    RedrawWindow(dialog_);
  }

  int Level(uint16_t id) const {
    return static_cast<int>(
        std::clamp<int64_t>(LeadingInteger(GetDlgItemText(dialog_, id)), 0, kFullLevel));
  }

  void ShowLevels() {
    const ScopedValue showing(isShowingLevels_, true);
    SetDlgItemText(dialog_, kRed, std::to_string(GetRValue(color_)));
    SetDlgItemText(dialog_, kGreen, std::to_string(GetGValue(color_)));
    SetDlgItemText(dialog_, kBlue, std::to_string(GetBValue(color_)));
  }

  void Draw(const DRAWITEMSTRUCT& item) const {
    const COLORREF color = ColorOf(item.CtlID);
    const bool isChosen = item.CtlID != kSample && color == color_;
    FillSolidRect(item.hDC, item.rcItem, GetSysColor(COLOR_BTNFACE));
    if (isChosen) DrawBevel(item.hDC, item.rcItem.Inflated(-1, -1), kRgbBlack, kRgbBlack);
    if (item.itemState & ODS_FOCUS) DrawFocusRect(item.hDC, item.rcItem);
    FillSolidRect(item.hDC, DrawEdge(item.hDC, item.rcItem.Inflated(-2, -2), Edge::kSunken), color);
  }

  HWND dialog_{};
  COLORREF color_;
  CustomColors& custom_;
  size_t nextCustom_ = 0;
  bool isShowingLevels_ = false;
};

}  // namespace

std::optional<COLORREF> ChooseColor(HWND owner, COLORREF initial, CustomColors& custom) {
  return ColorDialog(initial, custom).Run(owner);
}

}  // namespace parlotte
