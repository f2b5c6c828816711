#include "windows/buttons/button_face.h"

#include "platform/controls/controls.h"
#include "platform/gdi/gdi.h"
#include "platform/user/user.h"
#include "windows/buttons/button_block.h"
#include "windows/colors.h"
#include "windows/fonts.h"
#include "windows/identity.h"
#include "windows/pictures/picture.h"

namespace parlotte {
namespace {

constexpr unsigned kTextFormat = DT_SINGLELINE | DT_CENTER | DT_VCENTER;
// Between the bevel and what the face shows.
constexpr int kFaceMargin = 1;

struct FaceLayout {
  RECT picture{};
  RECT text{};
};

bool HasPicture(HWND button) { return WndGetPictureKind(button) != PictureKind::kEmpty; }

// The text lies in the middle or, with a picture, below that.
FaceLayout LayOut(HWND button, const RECT& face, SIZE text) {
  FaceLayout layout{face, face.Centered(text)};
  if (text.cx > 0 && HasPicture(button)) {
    layout.text = layout.text.Moved(0, face.bottom - kFaceMargin - layout.text.bottom);
    layout.picture.bottom = layout.text.top;
  }
  return layout;
}

SIZE TextSize(HDC dc, std::string_view text) {
  return text.empty() ? SIZE{} : MeasureText(dc, text, kTextFormat);
}

// Returns what the border encloses.
RECT DrawBorder(HDC dc, RECT rect, const ButtonBlock& block, bool down) {
  if (block.kind == BS_DEFPUSHBUTTON) rect = DrawBevel(dc, rect, kRgbBlack, kRgbBlack);
  if (block.flags & kButtonThinBevel) {
    return DrawEdge(dc, DrawBevel(dc, rect, kRgbBlack, kRgbBlack),
                    down ? Edge::kThinSunken : Edge::kThinRaised);
  }
  if (!down) return DrawEdge(dc, rect, Edge::kRaised);
  return DrawEdge(dc, rect, block.checked ? Edge::kSunken : Edge::kPushed);
}

// A button that is on, and not held just now, has a lighter face.
void FillFace(HDC dc, const RECT& face, COLORREF color, bool lit) {
  SetTextColor(dc, color);
  SetBkColor(dc, lit ? GetSysColor(COLOR_BTNHIGHLIGHT) : color);
  FillRect(dc, face, GetStockObject(HALFTONE_BRUSH));
}

// The stacked images of a push button are the normal and the disabled one; an option button has
// the checked one between them.
void DrawFacePicture(HWND button, HDC dc, const RECT& room, bool checked) {
  PictureDesc* picture = WndFindPicture(button);
  if (!picture) return;
  const bool enabled = IsWindowEnabled(button);
  const bool stacked = picture->imageCount > 1;
  const int disabledImage = WndGetItemType(button) == ItemType::kOptionButton ? 2 : 1;
  if (stacked) picture->currentImage = enabled ? checked : disabledImage;
  picture->Draw(dc, room, enabled || stacked);
}

}  // namespace

void WndDrawOwnerButton(const DRAWITEMSTRUCT& draw) {
  const HWND button = draw.hwndItem;
  const ButtonBlock* found = WndGetButtonBlock(button);
  if (!found) return;
  const ButtonBlock block = *found;
  const std::string text = GetWindowText(button);
  const ItemColors colors = WndGetItemColors(button);
  const bool pushed = draw.itemState & ODS_SELECTED;
  const bool down = pushed || block.checked;

  const HDC dc = draw.hDC;
  const SavedDC saved(dc);
  SelectObject(dc, WndGetWindowFont(button));
  const RECT face = DrawBorder(dc, draw.rcItem, block, down);
  FillFace(dc, face, colors.back, block.checked && !pushed);
  IntersectClipRect(dc, face);

  const FaceLayout layout = LayOut(button, down ? face.Moved(1, 1) : face, TextSize(dc, text));
  DrawFacePicture(button, dc, layout.picture, block.checked);
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, colors.text);
  if (IsWindowEnabled(button)) {
    DrawText(dc, text, layout.text, kTextFormat);
  } else {
    DrawDisabledText(dc, text, layout.text, kTextFormat);
  }
  if ((draw.itemState & ODS_FOCUS) && !(block.flags & kButtonNoFocusRect)) {
    DrawFocusRect(
        dc, text.empty() ? face.Inflated(-kFaceMargin, -kFaceMargin) : layout.text.Inflated(2, 0));
  }
}

void WndDrawPictureButtonFace(HWND button, HDC dc, const RECT& face, std::string_view text) {
  const SavedDC saved(dc);
  IntersectClipRect(dc, face);
  const FaceLayout layout = LayOut(button, face, TextSize(dc, text));
  const ButtonBlock* block = WndGetButtonBlock(button);
  DrawFacePicture(button, dc, layout.picture, block && block->checked);
  SetBkMode(dc, TRANSPARENT);
  DrawText(dc, text, layout.text, kTextFormat);
}

}  // namespace parlotte
