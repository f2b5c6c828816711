/*
 * Measures, lays out and draws the lines of menu bars and popups. The layout functions store a
 * rectangle in each line, and the paint functions draw from those rectangles, so a changed menu
 * must be laid out before it is painted. Owner-drawn lines are first measured by messages to the
 * owner, and the answers stay in the lines. A bar wraps into rows of one height, while a popup
 * breaks into columns whose width is known only when the column is complete.
 */
#include "platform/user/menus/menu_view.h"

#include "platform/gdi/gdi.h"
#include "platform/user/frame/frame.h"

namespace parlotte {
namespace user {
namespace {

using Ornament = MenuLine::Ornament;

// The margins of a popup, for check marks and for the arrows of submenus.
constexpr int kCheckWidth = 16;
constexpr int kArrowWidth = 16;
constexpr int kShortcutGap = 20;
constexpr int kSeparatorHeight = 8;
// LayOutPopup leaves this gap and PaintPopup draws the divider inside it.
constexpr int kColumnDividerWidth = 4;
constexpr int kBarPadding = 8;
constexpr unsigned kLabelFormat = DT_SINGLELINE | DT_VCENTER;

struct Label {
  std::string_view name;
  std::string_view shortcut;
};

// "Open\tCtrl+O" gives "Open" and "Ctrl+O". Both parts are views into `text` and last no longer
// than it does.
Label SplitLabel(std::string_view text) {
  const size_t tab = text.find_first_of("\t\b");
  if (tab == std::string_view::npos) return {text, {}};
  return {text.substr(0, tab), text.substr(tab + 1)};
}

int TextWidth(HDC dc, std::string_view text) { return MeasureText(dc, text, DT_SINGLELINE).cx; }

void AskOwnerForSizes(Menu& menu, HWND owner) {
  // Goes by position because the owner may change the menu while it answers. After the message
  // `line` may dangle, so the line is looked up again.
  for (int position = 0; position < menu.count(); ++position) {
    const MenuLine& line = menu.lines[position];
    // A size once given is kept, so the owner is not asked at every layout.
    if (!line.Has(MF_OWNERDRAW) || line.ownersSize) continue;
    // An owner that leaves the structure alone gets width 0 and the usual row height.
    MEASUREITEMSTRUCT measure{ODT_MENU, 0, line.id, 0, kMenuRowHeight, line.data};
    SendMessage(owner, WM_MEASUREITEM, 0, &measure);
    if (MenuLine* measured = menu.At(position)) {
      measured->ownersSize = SIZE{measure.itemWidth, measure.itemHeight};
    }
  }
}

// Without margins or the shortcut.
SIZE ContentSize(HDC dc, const MenuLine& line) {
  // The order matters: an owner-drawn separator is still a separator, and a bitmap goes before any
  // text.
  if (line.Has(MF_SEPARATOR)) return {0, kSeparatorHeight};
  if (line.Has(MF_OWNERDRAW)) return line.ownersSize.value_or(SIZE{});
  if (const auto bitmap = GetObject(line.bitmap)) return {bitmap->bmWidth, bitmap->bmHeight + 2};
  return {TextWidth(dc, SplitLabel(line.text).name), kMenuRowHeight};
}

// Gives the lines of a column one width, and returns its right edge.
int FinishColumn(HDC dc, std::span<MenuLine> column, int left) {
  int names = 0;
  int shortcuts = 0;
  int ownerDrawn = 0;
  for (const MenuLine& line : column) {
    int& widest = line.Has(MF_OWNERDRAW) ? ownerDrawn : names;
    widest = std::max(widest, ContentSize(dc, line).cx);
    const std::string_view shortcut = SplitLabel(line.text).shortcut;
    if (!shortcut.empty()) shortcuts = std::max(shortcuts, kShortcutGap + TextWidth(dc, shortcut));
  }
  // Names and shortcuts form two columns, each as wide as its widest entry. With left 0, names of
  // 60 and a shortcut of 40, shortcuts is 20 + 40 = 60, right is 16 + 60 + 60 + 16 = 152, and the
  // shortcuts start at 16 + 60 + 20 = 96. Owner-drawn lines get only the check margin added.
  const int right = left + kCheckWidth + std::max(names + shortcuts + kArrowWidth, ownerDrawn);
  for (MenuLine& line : column) {
    line.rect = {left, line.rect.top, right, line.rect.bottom};
    line.shortcutOffset = kCheckWidth + names + kShortcutGap;
  }
  return right;
}

int BarLineWidth(HDC dc, const MenuLine& line) {
  if (line.ornament != Ornament::kNone) return kMenuRowHeight;
  return line.Has(MF_SEPARATOR) ? 0 : ContentSize(dc, line).cx + 2 * kBarPadding;
}

// The last lines of a bar may stand at its right.
void AlignRight(Menu& menu, int width) {
  const auto first = std::ranges::find_if(menu.lines, [](const MenuLine& line) {
    return line.Has(MF_HELP) || line.text.starts_with('\b') ||
           line.ornament == Ornament::kRestoreButton;
  });
  if (first == menu.lines.end()) return;
  const RECT last = menu.lines.back().rect;
  for (MenuLine& line : std::span(first, menu.lines.end())) {
    if (line.rect.top == last.top) line.rect = line.rect.Moved(std::max(0, width - last.right), 0);
  }
}

// One line being drawn.
class LinePainter {
 public:
  LinePainter(HDC dc, const Menu& menu, int position, POINT origin)
      : dc_(dc),
        menu_(menu.handle),
        line_(menu.lines[position]),
        rect_(line_.rect.Moved(origin)),
        isLit_(menu.selected == position || line_.Has(MF_HILITE)) {}

  void PaintInBar(HWND window) const {
    if (line_.ornament == Ornament::kSystemBox) return DrawSystemBox(dc_, rect_, true);
    if (line_.ornament == Ornament::kRestoreButton) return DrawRestoreButton(dc_, rect_, isLit_);
    // The window that has the bar is also the one asked to draw.
    if (line_.Has(MF_OWNERDRAW)) return AskOwnerToDraw(window, window);
    FillBackground();
    std::string_view text = line_.text;
    // SplitLabel cuts at '\b' too, and would otherwise return an empty name.
    if (text.starts_with('\b')) text.remove_prefix(1);
    PaintContent(SplitLabel(text).name, kBarPadding);
  }

  void PaintInPopup(HWND popup, HWND owner) const {
    if (line_.Has(MF_SEPARATOR)) {
      // A groove two pixels high in the middle of the line, one pixel short at either side.
      DrawEdge(dc_, rect_.Centered({rect_.width() - 2, 2}), Edge::kThinSunken);
      return;
    }
    if (line_.Has(MF_OWNERDRAW)) {
      AskOwnerToDraw(popup, owner);
    } else {
      FillBackground();
      const Label label = SplitLabel(line_.text);
      PaintContent(label.name, kCheckWidth);
      PaintText(label.shortcut, line_.shortcutOffset);
      if (line_.Has(MF_CHECKED)) DrawCheckMark(dc_, Margin(rect_.left, kCheckWidth), TextColor());
    }
    // Drawn for owner-drawn lines too, after the owner has finished.
    if (line_.submenu) {
      DrawArrow(dc_, Margin(rect_.right - kArrowWidth, kArrowWidth), Arrow::kRight, TextColor());
    }
  }

 private:
  RECT Margin(int left, int width) const {
    return RECT::At(left, rect_.top, width, rect_.height());
  }

  COLORREF TextColor() const {
    // Grey wins over the highlight, so a greyed line keeps grey text while it is lit.
    if (line_.Has(MF_GRAYED)) return GetSysColor(COLOR_GRAYTEXT);
    return GetSysColor(isLit_ ? COLOR_HIGHLIGHTTEXT : COLOR_MENUTEXT);
  }

  void FillBackground() const {
    FillRect(dc_, rect_, GetSysColorBrush(isLit_ ? COLOR_HIGHLIGHT : COLOR_MENU));
  }

  void PaintText(std::string_view text, int indent) const {
    const RECT place{rect_.left + indent, rect_.top, rect_.right, rect_.bottom};
    SetBkMode(dc_, TRANSPARENT);
    // The disabled look is for the plain background; on the highlight, greyed text is drawn flat.
    if (line_.Has(MF_GRAYED) && !isLit_) return DrawDisabledText(dc_, text, place, kLabelFormat);
    SetTextColor(dc_, TextColor());
    DrawText(dc_, text, place, kLabelFormat);
  }

  void PaintContent(std::string_view text, int indent) const {
    const auto bitmap = GetObject(line_.bitmap);
    if (!bitmap) return PaintText(text, indent);
    // Centred from top to bottom; from left to right the margin has just the bitmap's width.
    const RECT place =
        Margin(rect_.left + indent, bitmap->bmWidth).Centered({bitmap->bmWidth, bitmap->bmHeight});
    DrawImage(dc_, place.topLeft(), GetBitmapImage(line_.bitmap));
  }

  void AskOwnerToDraw(HWND window, HWND owner) const {
    const uint16_t state = (isLit_ ? ODS_SELECTED : 0) | (line_.Has(MF_GRAYED) ? ODS_GRAYED : 0) |
                           (line_.Has(MF_DISABLED) ? ODS_DISABLED : 0) |
                           (line_.Has(MF_CHECKED) ? ODS_CHECKED : 0);
    DRAWITEMSTRUCT draw{ODT_MENU, 0,     line_.id, ODA_DRAWENTIRE, state,
                        window,   menu_, dc_,      rect_,          line_.data};
    // Whatever the owner does to the context is undone afterwards, so the next line starts from
    // the same state.
    const SavedDC saved(dc_);
    SetTextColor(dc_, GetSysColor(COLOR_MENUTEXT));
    SetBkColor(dc_, GetSysColor(COLOR_MENU));
    SendMessage(owner, WM_DRAWITEM, 0, &draw);
  }

  HDC dc_;
  HMENU menu_;
  MenuLine line_;  // A copy, for the owner may change the menu while it draws.
  // Initialised from line_, as isLit_ is, so both must stay declared after it.
  RECT rect_;
  bool isLit_;
};

}  // namespace

int LayOutMenuBar(const Window& window, int width) {
  // Held because AskOwnerForSizes sends messages, and a handler may destroy the menu.
  const auto menu = HoldMenu(window.menu);
  if (!menu || menu->lines.empty()) return 0;
  AskOwnerForSizes(*menu, window.handle);
  const Owned dc(CreateIC());
  POINT next;
  for (MenuLine& line : menu->lines) {
    const int lineWidth = BarLineWidth(dc, line);
    const bool breaks = line.Has(MF_MENUBREAK | MF_MENUBARBREAK) || next.x + lineWidth > width;
    // A line wider than the whole bar doesn't leave an empty row above it, since nothing breaks at
    // x = 0. In a bar 200 wide, lines of 150 and 80 take two rows, because 230 is too much.
    if (breaks && next.x > 0) next = {0, next.y + kMenuRowHeight};
    line.rect = RECT::At(next, {lineWidth, kMenuRowHeight});
    next.x += lineWidth;
  }
  AlignRight(*menu, width);
  return next.y + kMenuRowHeight;
}

// Draws in the rectangles left by LayOutMenuBar, moved by the corner of `bar`. Without a menu just
// the background is filled.
void PaintMenuBar(HDC dc, const Window& window, const RECT& bar) {
  const auto menu = HoldMenu(window.menu);
  const SavedDC saved(dc);
  IntersectClipRect(dc, bar);
  FillRect(dc, bar, GetSysColorBrush(COLOR_MENU));
  for (int position = 0; menu && position < menu->count(); ++position) {
    LinePainter(dc, *menu, position, bar.topLeft()).PaintInBar(window.handle);
  }
}

SIZE LayOutPopup(Menu& menu, HWND owner) {
  // Done before any iterator is taken, because the owner's handler may change the lines.
  AskOwnerForSizes(menu, owner);
  const Owned dc(CreateIC());
  const int tallest = GetSystemMetrics(SM_CYSCREEN) - 2 * kFrameThickness;
  auto columnStart = menu.lines.begin();
  POINT next;
  int height = 0;
  for (auto line = menu.lines.begin(); line != menu.lines.end(); ++line) {
    const int lineHeight = ContentSize(dc, *line).cy;
    const bool breaks = line->Has(MF_MENUBREAK | MF_MENUBARBREAK) || next.y + lineHeight > tallest;
    // A line too tall for the screen still gets a place: it may start a column but causes no empty
    // one.
    if (breaks && line != columnStart) {
      // Finishes the column from its old start up to this line, which becomes the start of the
      // next. Until then its lines have width 0.
      const int right = FinishColumn(dc, {std::exchange(columnStart, line), line}, next.x);
      next = {right + (line->Has(MF_MENUBARBREAK) ? kColumnDividerWidth : 0), 0};
    }
    line->rect = RECT::At(next, {0, lineHeight});
    next.y += lineHeight;
    height = std::max(height, next.y);
  }
  // The last column is still open when the loop ends. The height is that of the tallest column.
  return {FinishColumn(dc, {columnStart, menu.lines.end()}, next.x), height};
}

void PaintPopup(HDC dc, Menu& menu, HWND owner) {
  const HWND popup = menu.popupWindow;
  // The count is read again in each round, since drawing an owner-drawn line may change the menu.
  for (int position = 0; position < menu.count(); ++position) {
    const MenuLine& line = menu.lines[position];
    if (line.Has(MF_MENUBARBREAK) && line.rect.left > 0) {
      // The gap is four wide and the groove two, so one pixel stays free on either side.
      const int left = line.rect.left - kColumnDividerWidth + 1;
      DrawEdge(dc, RECT::At(left, 0, 2, GetClientRect(popup).height()), Edge::kThinSunken);
    }
    if (RectVisible(dc, line.rect)) LinePainter(dc, menu, position, {}).PaintInPopup(popup, owner);
  }
}

}  // namespace user

SIZE GetMenuCheckMarkDimensions() { return {user::kCheckWidth, user::kCheckWidth}; }

}  // namespace parlotte
