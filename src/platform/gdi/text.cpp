/*
 * Measures and paints text in the font of a device context, from single runs up to wrapped and
 * aligned paragraphs. DrawText and MeasureText share BreakIntoLines, so both break the text at the
 * same places. Each line then goes through WalkTabbedText, which either paints or just measures,
 * and painting ends in PaintText. PaintText tells the observer, fills the background, records the
 * run for a printer and paints the glyphs. Functions that change colours, background mode or
 * clipping hold a SavedDC while they do so.
 */
#include "platform/gdi/text.h"

#include <algorithm>

#include "base/text.h"
#include "platform/gdi/raster.h"
#include "platform/gdi/vector_page.h"

namespace parlotte {
namespace {

using gdi::DeviceContext;
using gdi::FindContext;

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
constexpr int kCharactersPerTab = 8;
constexpr int kCellHeightPerRulePixel = 20;

// A line under or through text, at a distance below the baseline.
void PaintRule(DeviceContext& context, POINT start, int width, int drop) {
  const int thickness =
      std::max(context.typeface().metrics().tmHeight / kCellHeightPerRulePixel, 1);
  gdi::Fill(context, RECT::At(start.x, start.y + drop, width, thickness),
            gdi::SolidBrush(context.textColor));
}

void TellObserver(const DeviceContext& context, const RECT& cell, std::string_view text) {
  const TextObserver& observer = gdi::Gdi().textObserver;
  if (!observer || !context.visible) return;
  // The cell is in the context's own coordinates, while `drawable` lies on the surface, so the
  // offset is added first. The observer gets the whole text even if only part of its cell shows;
  // the bounds tell which part.
  const Region shown = context.drawable & cell.Moved(context.offset());
  if (!shown.empty()) observer(text, shown.bounds());
}

// `at` is the top left corner of the text's cell.
void PaintText(DeviceContext& context, POINT at, std::string_view text) {
  gdi::Typeface& typeface = context.typeface();
  const TEXTMETRIC& metrics = typeface.metrics();
  const int width = typeface.Width(text);
  const RECT cell = RECT::At(at, {width, metrics.tmHeight});
  TellObserver(context, cell, text);
  if (context.backMode == OPAQUE) gdi::Fill(context, cell, gdi::SolidBrush(context.backColor));
  const POINT start{at.x, at.y + metrics.tmAscent};
  {
    // If the run was recorded as text, this scope keeps the glyph pixels painted below from being
    // recorded a second time. It closes before the rules are painted, because the recorded run
    // holds glyphs only and no underline or strikeout.
    const gdi::VectorScope vector(context, gdi::RecordText(context, start, text));
    POINT pen = start;
    for (char character : text) {
      gdi::PaintGlyph(context, pen, typeface.GlyphOf(character), context.textColor);
      pen.x += typeface.Advance(character);
    }
  }
  const LOGFONT& font = context.font.object->description;
  if (font.lfUnderline) PaintRule(context, start, width, 1);
  if (font.lfStrikeOut) PaintRule(context, start, width, -metrics.tmAscent / 3);
}

// The result is greater than `x` when a listed stop is used or the interval repeats, so a tab
// moves the pen on even from exactly on a stop: with an interval of 64, both 64 and 100 lead to
// 128. Past the last of several stops, the default interval takes over. That interval isn't zero
// for a valid context, since every character advances at least one pixel.
int NextTabStop(HDC dc, int x, std::span<const int> stops) {
  if (stops.size() > 1) {
    const auto next = std::ranges::find_if(stops, [&](int stop) { return stop > x; });
    if (next != stops.end()) return *next;
  }
  const bool repeats = stops.size() == 1 && stops.front() > 0;
  const int interval = repeats ? stops.front() : kCharactersPerTab * GetAverageCharSize(dc).cx;
  return (x / interval + 1) * interval;
}

// Walks the pieces between tabs, painting them if told where, and answers the whole extent.
SIZE WalkTabbedText(HDC dc, std::string_view text, std::span<const int> stops,
                    std::optional<POINT> at) {
  DeviceContext* context = FindContext(dc);
  if (!context) return {};
  int x = 0;
  while (true) {
    const std::string_view piece = text.substr(0, text.find('\t'));
    if (at) PaintText(*context, {at->x + x, at->y}, piece);
    x += context->typeface().Width(piece);
    // No tab was left, so this was the last piece. Text that ends in a tab still gets here with an
    // empty piece, and its extent then reaches to the tab stop.
    if (piece.size() == text.size()) return {x, context->typeface().metrics().tmHeight};
    text.remove_prefix(piece.size() + 1);
    x = NextTabStop(dc, x, stops);
  }
}

// A line for DrawText, with its "&" prefixes taken out.
struct Line {
  std::string text;
  size_t underlined = std::string::npos;
};

Line ParseLine(std::string_view text, unsigned format) {
  Line line;
  for (size_t i = 0; i < text.size(); ++i) {
    // The `++i` steps over the prefix, so the code below appends the character after it. "&File"
    // becomes "File" with 0 underlined, and "A&&B" becomes "A&B" with nothing underlined. A lone
    // "&" at the very end stays as text, and of several prefixes the last one wins.
    if (text[i] == '&' && !(format & DT_NOPREFIX) && i + 1 < text.size() && text[++i] != '&') {
      line.underlined = line.text.size();
    }
    line.text += text[i] == '\t' && !(format & DT_EXPANDTABS) ? ' ' : text[i];
  }
  return line;
}

// The longest run of whole words that fits; a word that is too long stays whole.
size_t WrappedLength(HDC dc, std::string_view text, unsigned format, int width) {
  size_t length = 0;
  while (length < text.size()) {
    // The next candidate ends after the blanks and the word that follow `length`. If only blanks
    // remain, both searches find nothing and the end of the text is taken.
    const size_t end = std::min(text.find(' ', text.find_first_not_of(' ', length)), text.size());
    // Measured from the start each time, because tab stops depend on what comes before and
    // prefixes take no room. The first word is accepted whatever its width, so a result for
    // non-empty text is never 0 and the loop in BreakIntoLines ends.
    const int needed = GetTabbedTextExtent(dc, ParseLine(text.substr(0, end), format).text).cx;
    if (length > 0 && needed > width) break;
    length = end;
  }
  return length;
}

// A line ends at CR, LF, or a pair of them in either order.
std::vector<Line> BreakIntoLines(HDC dc, std::string_view text, unsigned format, int width) {
  if (format & DT_SINGLELINE) return {ParseLine(text, format)};
  std::vector<Line> lines;
  // Both loops run at least once, so empty text gives one empty line and a blank line between two
  // breaks is kept. A break at the very end adds no further line: "a\n" is one line, "a\n\nb" is
  // three.
  do {
    std::string_view paragraph = text.substr(0, text.find_first_of("\r\n"));
    text.remove_prefix(paragraph.size());
    if (!ConsumePrefix(text, "\r\n") && !ConsumePrefix(text, "\n\r") && !text.empty()) {
      text.remove_prefix(1);
    }
    do {
      const size_t length =
          format & DT_WORDBREAK ? WrappedLength(dc, paragraph, format, width) : paragraph.size();
      lines.push_back(ParseLine(paragraph.substr(0, length), format));
      paragraph = TrimStart(paragraph.substr(length), " ");
    } while (!paragraph.empty());
  } while (!text.empty());
  return lines;
}

void PaintLine(HDC dc, const Line& line, const RECT& room, unsigned format) {
  const int spare = room.width() - GetTabbedTextExtent(dc, line.text).cx;
  const POINT at{room.left + (format & DT_CENTER  ? spare / 2
                              : format & DT_RIGHT ? spare
                                                  : 0),
                 room.top};
  TabbedTextOut(dc, at, line.text);
  if (line.underlined == std::string::npos) return;
  DeviceContext& context = *FindContext(dc);
  // The underline starts where the text before the marked character ends, measured with the same
  // tab stops as the painting.
  const int before = GetTabbedTextExtent(dc, line.text.substr(0, line.underlined)).cx;
  PaintRule(context, at + POINT{before, context.typeface().metrics().tmAscent},
            context.typeface().Advance(line.text[line.underlined]), 1);
}

}  // namespace

TEXTMETRIC GetTextMetrics(HDC dc) {
  const DeviceContext* context = FindContext(dc);
  return context ? context->typeface().metrics() : TEXTMETRIC{};
}

std::string GetTextFace(HDC dc) {
  const DeviceContext* context = FindContext(dc);
  return context ? context->typeface().name() : "";
}

SIZE GetTextExtent(HDC dc, std::string_view text) {
  const DeviceContext* context = FindContext(dc);
  if (!context) return {};
  return {context->typeface().Width(text), context->typeface().metrics().tmHeight};
}

SIZE GetAverageCharSize(HDC dc) {
  const SIZE letters = GetTextExtent(dc, kAlphabet);
  const int count = static_cast<int>(kAlphabet.size());
  // Adding half the count rounds to the nearest pixel: letters 390 wide in total give (390 + 26) /
  // 52 = 8.
  return {(letters.cx + count / 2) / count, letters.cy};
}

void TextOut(HDC dc, POINT at, std::string_view text) {
  if (DeviceContext* context = FindContext(dc)) PaintText(*context, at, text);
}

void ExtTextOut(HDC dc, POINT at, unsigned options, const RECT& rect, std::string_view text) {
  // Filled before the clip is narrowed and whether or not there is text, so a caller can use an
  // empty text just to paint the rectangle.
  if (options & ETO_OPAQUE) FillSolidRect(dc, rect, GetBkColor(dc));
  const SavedDC saved(dc);
  if (options & ETO_CLIPPED) IntersectClipRect(dc, rect);
  TextOut(dc, at, text);
}

SIZE TabbedTextOut(HDC dc, POINT at, std::string_view text, std::span<const int> tabStops) {
  return WalkTabbedText(dc, text, tabStops, at);
}

SIZE GetTabbedTextExtent(HDC dc, std::string_view text, std::span<const int> tabStops) {
  return WalkTabbedText(dc, text, tabStops, std::nullopt);
}

int DrawText(HDC dc, std::string_view text, const RECT& rect, unsigned format) {
  if (!FindContext(dc)) return 0;
  const SavedDC saved(dc);
  if (!(format & DT_NOCLIP)) IntersectClipRect(dc, rect);
  const int lineHeight = GetTextMetrics(dc).tmHeight;
  // Only a single line has spare height, so the vertical flags do nothing for other text. In a
  // rectangle 21 high, a line of 16 leaves 5, and DT_VCENTER starts it 2 pixels down.
  const int spare = format & DT_SINGLELINE ? rect.height() - lineHeight : 0;
  const int top = format & DT_VCENTER ? spare / 2 : format & DT_BOTTOM ? spare : 0;
  int height = 0;
  for (const Line& line : BreakIntoLines(dc, text, format, rect.width())) {
    PaintLine(dc, line, rect.Moved(0, top + height), format);
    height += lineHeight;
  }
  return height;
}

SIZE MeasureText(HDC dc, std::string_view text, unsigned format, int width) {
  SIZE size;
  for (const Line& line : BreakIntoLines(dc, text, format, width)) {
    const SIZE extent = GetTabbedTextExtent(dc, line.text);
    size = {std::max(size.cx, extent.cx), size.cy + extent.cy};
  }
  return size;
}

void DrawDisabledText(HDC dc, std::string_view text, const RECT& rect, unsigned format) {
  const SavedDC saved(dc);
  // The second pass overlaps the first, and an opaque background would wipe out the highlight that
  // must show at its lower right edge.
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, GetSysColor(COLOR_BTNHIGHLIGHT));
  DrawText(dc, text, rect.Moved(1, 1), format);
  SetTextColor(dc, GetSysColor(COLOR_BTNSHADOW));
  DrawText(dc, text, rect, format);
}

// Thin strokes would fall apart if every other pixel were left out, so the text is toned instead.
void GrayString(HDC dc, HBRUSH brush, std::string_view text, const RECT& rect, unsigned format) {
  const SavedDC saved(dc);
  const COLORREF color = GetObject(brush).value_or(LOGBRUSH{}).lbColor;
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, color == kRgbBlack ? GetSysColor(COLOR_GRAYTEXT) : color);
  DrawText(dc, text, rect, format);
}

// DT_EXPANDTABS makes ParseLine keep tabs instead of turning them into spaces; line breaks pass
// through as well.
std::string StripPrefixes(std::string_view text) { return ParseLine(text, DT_EXPANDTABS).text; }

void ObserveScreenText(TextObserver observer) { gdi::Gdi().textObserver = std::move(observer); }

void ShowPictureText(HDC dc, std::string_view text, const RECT& rect) {
  if (const DeviceContext* context = FindContext(dc)) TellObserver(*context, rect, text);
}

}  // namespace parlotte
