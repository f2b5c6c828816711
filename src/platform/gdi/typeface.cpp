/*
 * Finds fonts by their Windows face names and turns each into metrics, advances and glyph masks. A
 * description is resolved to a known face by FaceName, to a pixel size by EmOf, and opened through
 * Cairo by OpenFont. Typeface::For keeps every opened typeface for reuse, and each typeface fills
 * its tables per character on first use. For small sizes the advance depends on the rendered ink,
 * so Advance and GlyphOf work together: rendering the glyph also stores the advance. Fontconfig
 * supplies the list of installed faces.
 */
#include "platform/gdi/typeface.h"

#include <cairo.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <map>
#include <tuple>

#include "base/code_page.h"
#include "base/text.h"

namespace parlotte {
namespace {

constexpr char kSans[] = "Liberation Sans";
constexpr char kSerif[] = "Liberation Serif";
constexpr char kMono[] = "Liberation Mono";
constexpr std::string_view kSystemFace = "System";

constexpr int kDefaultEm = 13;
constexpr int kLargestEm = 1000;
constexpr int kLargestCrispEm = 17;  // Larger text is smoothed.
constexpr double kCellPerEm = 1.14;
constexpr int kSemiBoldWeight = 600;
constexpr uint8_t kHalfCovered = 128;
constexpr uint8_t kNoBreakSpace = 0xA0;
constexpr int kBlankColumns = 1;  // After the ink of a small character.

// Pairs a face name that programs ask for with the font family that is opened in its place.
struct ClassicFace {
  std::string_view name;
  const char* family;
};

constexpr ClassicFace kClassicFaces[] = {
    {"Arial", kSans},
    {"Courier", kMono},
    {"Courier New", kMono},
    {"Fixedsys", kMono},
    {"Helv", kSans},
    {"MS Sans Serif", kSans},
    {"MS Serif", kSerif},
    {"Small Fonts", kSans},
    {kSystemFace, kSans},
    {"Terminal", kMono},
    {"Times New Roman", kSerif},
    {"Tms Rmn", kSerif},
};

LOGFONT FaceEntry(std::string_view name, bool isFixed) {
  return {.lfWeight = FW_NORMAL,
          .lfPitchAndFamily = isFixed ? FIXED_PITCH : VARIABLE_PITCH,
          .lfFaceName = std::string(name)};
}

const ClassicFace* FindClassicFace(std::string_view name) {
  for (const ClassicFace& face : kClassicFaces) {
    if (EqualsIgnoringCase(face.name, name)) return &face;
  }
  return nullptr;
}

std::vector<LOGFONT> InstalledFaces() {
  FcPattern* wanted = FcPatternBuild(nullptr, FC_SCALABLE, FcTypeBool, FcTrue, FC_LANG,
                                     FcTypeString, "en", nullptr);
  FcObjectSet* properties = FcObjectSetBuild(FC_FAMILY, FC_SPACING, nullptr);
  FcFontSet* fonts = FcFontList(nullptr, wanted, properties);
  std::vector<LOGFONT> faces;
  for (int i = 0; fonts && i < fonts->nfont; ++i) {
    // The family string belongs to the font set, so it is converted into a string of its own
    // before the set is destroyed. A font without a spacing property leaves `spacing` at its
    // proportional default.
    FcChar8* family = nullptr;
    int spacing = FC_PROPORTIONAL;
    FcPatternGetInteger(fonts->fonts[i], FC_SPACING, 0, &spacing);
    if (FcPatternGetString(fonts->fonts[i], FC_FAMILY, 0, &family) != FcResultMatch) continue;
    const std::string name = Utf8ToAnsi(reinterpret_cast<const char*>(family));
    // A name must leave room for the terminating null of a LF_FACESIZE buffer; longer ones are
    // left out.
    if (name.size() < LF_FACESIZE) faces.push_back(FaceEntry(name, spacing == FC_MONO));
  }
  if (fonts) FcFontSetDestroy(fonts);
  FcObjectSetDestroy(properties);
  FcPatternDestroy(wanted);
  return faces;
}

// An unknown face stands for the usual one of its pitch.
std::string FaceName(const LOGFONT& description) {
  if (description.lfFaceName.empty()) return std::string(kSystemFace);
  // Answers the listed spelling, so "system" becomes "System". The constructor relies on this when
  // it compares the name with kSystemFace exactly.
  if (const std::optional<LOGFONT> known = FindFontFace(description.lfFaceName))
    return known->lfFaceName;
  return description.lfPitchAndFamily & FIXED_PITCH ? "Courier" : "Helv";
}

// A negative height is the em itself and a positive one is the height of the whole cell: -13 gives
// 13, while 16 gives 16 / 1.14, cut to 14. Clamping first also makes the negation safe from
// overflow for the lowest int.
int EmOf(const LOGFONT& description) {
  const int height = std::clamp(description.lfHeight, -kLargestEm, kLargestEm);
  if (height == 0) return kDefaultEm;
  return height < 0 ? -height : std::max(static_cast<int>(height / kCellPerEm), 1);
}

// The caller owns the result and must destroy it. Face and options can be released here because
// the scaled font keeps what it needs of them.
cairo_scaled_font_t* OpenFont(const std::string& family, int em, bool bold, bool italic) {
  cairo_font_face_t* face = cairo_toy_font_face_create(
      family.c_str(), italic ? CAIRO_FONT_SLANT_ITALIC : CAIRO_FONT_SLANT_NORMAL,
      bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
  cairo_font_options_t* options = cairo_font_options_create();
  cairo_font_options_set_antialias(
      options, em > kLargestCrispEm ? CAIRO_ANTIALIAS_GRAY : CAIRO_ANTIALIAS_NONE);
  cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_FULL);
  cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_ON);
  cairo_matrix_t scale, identity;
  // The em goes into the font matrix and the other matrix stays identity, so all lengths that
  // Cairo reports for this font are in pixels.
  cairo_matrix_init_scale(&scale, em, em);
  cairo_matrix_init_identity(&identity);
  cairo_scaled_font_t* font = cairo_scaled_font_create(face, &scale, &identity, options);
  cairo_font_options_destroy(options);
  cairo_font_face_destroy(face);
  return font;
}

// Control characters show as blanks.
std::string Utf8Of(char character) {
  // The cast matters where char is signed: characters from 0x80 up would otherwise count as
  // negative and turn into blanks.
  return static_cast<uint8_t>(character) < ' ' ? " " : AnsiToUtf8({&character, 1});
}

}  // namespace

std::vector<LOGFONT> EnumFonts() {
  // Built once, on first use. The lower-case keys merge names that differ only in case and set the
  // order of the list. Classic faces are entered last, so they replace installed ones of the same
  // name.
  static const std::vector<LOGFONT> faces = [] {
    std::map<std::string, LOGFONT> byName;
    for (const LOGFONT& face : InstalledFaces()) byName[ToLower(face.lfFaceName)] = face;
    for (const ClassicFace& face : kClassicFaces)
      byName[ToLower(face.name)] = *FindFontFace(face.name);
    std::vector<LOGFONT> sorted;
    for (const auto& [name, face] : byName) sorted.push_back(face);
    return sorted;
  }();
  return faces;
}

// Classic names are answered before EnumFonts is called. EnumFonts depends on that order: it calls
// this function for those names while its own static list is still being built, and must not be
// entered again then.
std::optional<LOGFONT> FindFontFace(std::string_view face) {
  if (const ClassicFace* classic = FindClassicFace(face)) {
    return FaceEntry(classic->name, classic->family == std::string_view(kMono));
  }
  for (const LOGFONT& installed : EnumFonts()) {
    if (EqualsIgnoringCase(installed.lfFaceName, face)) return installed;
  }
  return std::nullopt;
}

namespace gdi {

std::shared_ptr<Typeface> Typeface::For(const LOGFONT& description) {
  using Key = std::tuple<std::string, int, int, bool, uint8_t>;
  static std::map<Key, std::shared_ptr<Typeface>> opened;
  // The reference points into the map, so filling it stores the new typeface there, where it stays
  // open for the rest of the run. Underline and strikeout aren't part of the key, since they are
  // painted as separate rules and don't change the glyphs.
  std::shared_ptr<Typeface>& typeface =
      opened[{description.lfFaceName, description.lfHeight, description.lfWeight,
              description.lfItalic, description.lfPitchAndFamily}];
  if (!typeface) typeface = std::make_shared<Typeface>(description);
  return typeface;
}

Typeface::Typeface(const LOGFONT& description) : name_(FaceName(description)) {
  const ClassicFace* classic = FindClassicFace(name_);
  const bool isSystem = name_ == kSystemFace;
  const bool isFixedSystem = isSystem && (description.lfPitchAndFamily & FIXED_PITCH);
  const bool isBold = isSystem || description.lfWeight >= kSemiBoldWeight;
  const int em = EmOf(description);
  // Both `isCrisp_` and `font_` must be set before the metrics below, because Advance reads them
  // and keeps its results.
  isCrisp_ = em <= kLargestCrispEm;
  font_ = OpenFont(isFixedSystem ? kMono
                   : classic     ? classic->family
                                 : AnsiToUtf8(name_),
                   em, isBold, description.lfItalic);

  cairo_font_extents_t extents;
  cairo_scaled_font_extents(font_, &extents);
  // The system font has a line of air above it, which makes its cell 16 pixels high.
  metrics_.tmAscent = static_cast<int>(std::ceil(extents.ascent)) + (isSystem ? 1 : 0);
  metrics_.tmDescent = static_cast<int>(std::ceil(extents.descent));
  metrics_.tmHeight = metrics_.tmAscent + metrics_.tmDescent;
  // What the cell has beyond the em: a cell of 16 with an em of 13 gives 3.
  metrics_.tmInternalLeading = std::max(metrics_.tmHeight - em, 0);
  metrics_.tmAveCharWidth = std::max(Advance('x'), 1);
  metrics_.tmMaxCharWidth = std::max(Advance('W'), Advance('@'));
  metrics_.tmWeight = isBold ? FW_BOLD : FW_NORMAL;
  // In the Windows convention this bit, despite its name, is set for fonts of variable pitch. An
  // "i" as wide as a "W" is taken as the sign of a fixed one.
  metrics_.tmPitchAndFamily = Advance('i') == Advance('W') ? 0 : TMPF_FIXED_PITCH;
}

Typeface::~Typeface() { cairo_scaled_font_destroy(font_); }

// The reference stays valid during GlyphOf, as the table is a fixed array, and KeepApart writes
// into this very slot. That works because a glyph that needs keeping apart is never stored without
// its advance.
int Typeface::Advance(char character) {
  std::optional<int>& advance = advances_[static_cast<uint8_t>(character)];
  if (!advance) {
    if (KeepsApart(character)) {
      GlyphOf(character);  // Which sets the advance to fit the ink.
    } else {
      advance = NaturalAdvance(character);
    }
  }
  return *advance;
}

int Typeface::NaturalAdvance(char character) const {
  cairo_text_extents_t extents;
  cairo_scaled_font_text_extents(font_, Utf8Of(character).c_str(), &extents);
  // At least 1, so the pen moves on after every character and widths used as divisors don't become
  // zero.
  return std::max(static_cast<int>(std::lround(extents.x_advance)), 1);
}

// Small text is drawn in whole pixels, like a bitmap font: each character's ink stays within its
// cell, with a blank column before the next one. The underscore joins its neighbours.
bool Typeface::KeepsApart(char character) const {
  const auto code = static_cast<uint8_t>(character);
  return isCrisp_ && code > ' ' && code != kNoBreakSpace && character != '_';
}

void Typeface::KeepApart(char character, Glyph& glyph) {
  // The first and last columns with ink, counted from the pen. A glyph without ink leaves `left`
  // greater than `right` and keeps its natural advance.
  int left = INT_MAX;
  int right = INT_MIN;
  for (int y = 0; y < glyph.box.height(); ++y) {
    for (int x = 0; x < glyph.box.width(); ++x) {
      if (glyph.coverage[y * glyph.box.width() + x] < kHalfCovered) continue;
      left = std::min(left, glyph.box.left + x);
      right = std::max(right, glyph.box.left + x);
    }
  }
  int advance = NaturalAdvance(character);
  if (left <= right) {
    // Ink left of the pen is pushed right into the cell. With ink in columns -1 to 6 and a natural
    // advance of 7, the shift is 1 and the advance is max(8, 9) = 9: ink in columns 0 to 7, column
    // 8 blank.
    const int shift = std::max(-left, 0);
    glyph.box = glyph.box.Moved(shift, 0);
    advance = std::max(advance + shift, right + 1 + shift + kBlankColumns);
  }
  advances_[static_cast<uint8_t>(character)] = advance;
}

int Typeface::Width(std::string_view text) {
  int width = 0;
  for (char character : text) width += Advance(character);
  return width;
}

// The reference points into the typeface's own table and stays good as long as the typeface lives.
// A glyph is rendered once and not changed after that.
const Glyph& Typeface::GlyphOf(char character) {
  std::optional<Glyph>& glyph = glyphs_[static_cast<uint8_t>(character)];
  if (!glyph) {
    glyph = Render(character);
    if (KeepsApart(character)) KeepApart(character, *glyph);
  }
  return *glyph;
}

unsigned long Typeface::GlyphIndex(char character) {
  std::optional<unsigned long>& index = glyphIndexes_[static_cast<uint8_t>(character)];
  if (!index) {
    const std::string text = Utf8Of(character);
    // Starting with a null array makes Cairo allocate one, which has to be freed with
    // cairo_glyph_free. If the conversion yields no glyph, index 0 is kept.
    cairo_glyph_t* glyphs = nullptr;
    int count = 0;
    cairo_scaled_font_text_to_glyphs(font_, 0, 0, text.data(), static_cast<int>(text.size()),
                                     &glyphs, &count, nullptr, nullptr, nullptr);
    index = count > 0 ? glyphs[0].index : 0;
    cairo_glyph_free(glyphs);
  }
  return *index;
}

Glyph Typeface::Render(char character) const {
  const std::string text = Utf8Of(character);
  cairo_text_extents_t extents;
  cairo_scaled_font_text_extents(font_, text.c_str(), &extents);
  const auto whole = [](double length) { return static_cast<int>(std::lround(length)); };
  Glyph glyph{RECT::At(whole(extents.x_bearing), whole(extents.y_bearing), whole(extents.width),
                       whole(extents.height))};
  // Blanks have no ink: they get an empty box and no coverage, which KeepApart and its loops
  // accept.
  if (glyph.box.empty()) return {};
  // The measures were rounded to whole pixels, so a margin of one on each side catches ink that
  // rounding would cut off.
  glyph.box = glyph.box.Inflated(1, 1);

  cairo_surface_t* mask =
      cairo_image_surface_create(CAIRO_FORMAT_A8, glyph.box.width(), glyph.box.height());
  cairo_t* cairo = cairo_create(mask);
  cairo_set_scaled_font(cairo, font_);
  // Puts the box's top left corner at the mask's origin. A box that starts at (-1, -10) from the
  // pen places the pen at (1, 10).
  cairo_move_to(cairo, -glyph.box.left, -glyph.box.top);
  cairo_show_text(cairo, text.c_str());
  cairo_destroy(cairo);
  cairo_surface_flush(mask);
  // Cairo may pad its rows, so they are copied one by one; `coverage` holds exactly width times
  // height bytes.
  for (int y = 0; y < glyph.box.height(); ++y) {
    const uint8_t* row =
        cairo_image_surface_get_data(mask) + y * cairo_image_surface_get_stride(mask);
    glyph.coverage.insert(glyph.coverage.end(), row, row + glyph.box.width());
  }
  cairo_surface_destroy(mask);
  return glyph;
}

}  // namespace gdi
}  // namespace parlotte
