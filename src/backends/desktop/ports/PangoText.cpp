/*
 * Measures and outlines text with Pango, and changes case and compares strings with ICU. Both
 * `measure` and `outline` go through `Libraries::shape`, which lays the text out at one fixed
 * size; they then scale the result to the size of the font. The layout and the collator are made
 * at first use and kept, and widths are remembered in a map. Since there is a single layout, a
 * shaped line must be used up before the next text is shaped.
 */
#include "backends/desktop/ports/PangoText.h"

#include <pango/pangocairo.h>
#include <pango/pangofc-fontmap.h>
#include <unicode/coll.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <map>
#include <stdexcept>
#include <tuple>

#include "backends/desktop/ports/Owned.h"
#include "platform/core/Numbers.h"
#include "platform/core/Strings.h"

namespace velmora::desktop {
namespace {

using platform::Font;

/// Texts are shaped at this size and scaled, so that their proportions are the same at every size.
constexpr double SHAPING_SIZE = 200;
// Bounds the memory for texts that keep changing, such as counters: beyond it the whole map is
// emptied.
constexpr std::size_t MAX_REMEMBERED_WIDTHS = 20000;

/// Knows the game's typeface alone: nothing on the machine can replace it, and no other font is scanned at start-up.
FcConfig* readFonts() {
    // Owned until the end, so that a font that cannot be read does not leak the configuration when
    // the exception leaves.
    Owned<FcConfig, FcConfigDestroy> config(FcConfigCreate());
    for (const char* style : {"Regular", "Medium", "SemiBold", "Bold"}) {
        const std::string file = std::string(VELMORA_FONT_DIR "/Cabin-") + style + ".otf";
        if (!FcConfigAppFontAddFile(config.get(), reinterpret_cast<const FcChar8*>(file.c_str()))) {
            throw std::runtime_error("cannot read the font " + file);
        }
    }
    return config.release();
}

Owned<PangoFontMap, g_object_unref> makeFontMap() {
    // Pango never lets go of a configuration, so every font map of the process is given the same.
    static FcConfig* const config = readFonts();
    // The FreeType kind is asked for by name, because a configuration of Fontconfig can be set on
    // no other.
    Owned<PangoFontMap, g_object_unref> fonts(pango_cairo_font_map_new_for_font_type(CAIRO_FONT_TYPE_FT));
    pango_fc_font_map_set_config(PANGO_FC_FONT_MAP(fonts.get()), config);
    return fonts;
}

Owned<PangoLayout, g_object_unref> makeLayout() {
    // The context holds its own reference to the font map, so the temporary one may go at the end
    // of this line. The layout does the same for the context below.
    const Owned<PangoContext, g_object_unref> context(pango_font_map_create_context(makeFontMap().get()));
    const Owned<cairo_font_options_t, cairo_font_options_destroy> options(cairo_font_options_create());
    // Hinting and rounding would fit glyphs and advances to the pixels of the shaping size, and
    // the error would be scaled along with the text.
    cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_OFF);
    pango_cairo_context_set_font_options(context.get(), options.get());
    pango_context_set_round_glyph_positions(context.get(), FALSE);
    return Owned<PangoLayout, g_object_unref>(pango_layout_new(context.get()));
}

platform::Path toPath(const cairo_path_t& source, double scale) {
    platform::Path path;
    // A length counts the header and its points: a curve takes 4 entries, the header at `i` and
    // its points at `i + 1` to `i + 3`.
    for (int i = 0; i < source.num_data; i += source.data[i].header.length) {
        const auto point = [&](int n) {
            return platform::Point{source.data[i + n].point.x, source.data[i + n].point.y} * scale;
        };
        switch (source.data[i].header.type) {
            case CAIRO_PATH_MOVE_TO: path.moveTo(point(1)); break;
            case CAIRO_PATH_LINE_TO: path.lineTo(point(1)); break;
            case CAIRO_PATH_CURVE_TO: path.curveTo(point(1), point(2), point(3)); break;
            case CAIRO_PATH_CLOSE_PATH: path.close(); break;
        }
    }
    return path;
}

icu::StringPiece pieceOf(std::string_view text) {
    return {text.data(), static_cast<std::int32_t>(text.size())};
}

std::string toUtf8(const icu::UnicodeString& text) {
    std::string bytes;
    return text.toUTF8String(bytes);
}

}  // namespace

struct PangoText::Libraries {
    // Returns the first line of the text. It belongs to the layout and holds until the layout is
    // next changed, so callers neither free it nor keep it over another call.
    PangoLayoutLine* shape(std::string_view text, const Font& font) {
        if (!layout) layout = makeLayout();
        const Owned<PangoFontDescription, pango_font_description_free> face(pango_font_description_new());
        pango_font_description_set_family_static(face.get(), Font::FAMILY);
        pango_font_description_set_weight(face.get(), static_cast<PangoWeight>(font.weight));
        pango_font_description_set_absolute_size(face.get(), SHAPING_SIZE * PANGO_SCALE);
        pango_layout_set_font_description(layout.get(), face.get());

        const Owned<PangoAttrList, pango_attr_list_unref> attributes(pango_attr_list_new());
        // Pango wants the spacing in its own units at the shaping size. A spacing of 1 at size 20
        // becomes 1 / 20 * 200 * 1024 = 10240. The division needs a size above zero, which both
        // callers check first.
        const double spacing = font.letterSpacing / font.size * SHAPING_SIZE * PANGO_SCALE;
        if (spacing != 0) {
            const int units = platform::toIntBetween(spacing, -1000000, 1000000);
            pango_attr_list_insert(attributes.get(), pango_attr_letter_spacing_new(units));
        }
        // Set even when the list is empty, since the layout would otherwise keep the spacing of
        // the text before.
        pango_layout_set_attributes(layout.get(), attributes.get());

        // The typeface has no glyph for the no-break space, and lines have been broken by now.
        const std::string plain = platform::replaceAll(text, "\u00A0", " ");
        // Pango expects valid UTF-8, so faulty bytes become replacement characters here. The
        // length of -1 means that a text ends at its first zero byte.
        const Owned<char, g_free> valid(g_utf8_make_valid(plain.c_str(), -1));
        pango_layout_set_text(layout.get(), valid.get(), -1);
        return pango_layout_get_line_readonly(layout.get(), 0);
    }

    const icu::Collator& french() {
        UErrorCode status = U_ZERO_ERROR;
        // Loaded at the first comparison. After a failure the pointer is still null, so the next
        // call tries again.
        if (!collator) collator.reset(icu::Collator::createInstance(icu::Locale::getFrance(), status));
        if (!collator) throw std::runtime_error("no French collation is available");
        return *collator;
    }

    Owned<PangoLayout, g_object_unref> layout;
    std::unique_ptr<icu::Collator> collator;
    // Widths for a font size of 1, by weight, spacing relative to the size, and text.
    std::map<std::tuple<int, double, std::string>, double> widthsInEms;
};

PangoText::PangoText() : libraries_(std::make_unique<Libraries>()) {}

// Defined here, where `Libraries` is complete, as the unique pointer needs for deleting it.
PangoText::~PangoText() = default;

// Gives the advance width of the text, not the extent of its ink: the logical rectangle is the one
// asked for, so spaces at the ends count.
double PangoText::measure(std::string_view text, const Font& font) {
    // Written as a negation so that NaN is turned away too.
    if (!(font.size > 0)) return 0;
    auto& widths = libraries_->widthsInEms;
    // Emptied before the insertion, so that the entry used below stays valid.
    if (widths.size() > MAX_REMEMBERED_WIDTHS) widths.clear();
    // The size is no part of the key: size 20 with spacing 1 and size 40 with spacing 2 share one
    // entry.
    const auto [entry, isNew] = widths.try_emplace({font.weight, font.letterSpacing / font.size, std::string(text)});
    if (isNew) {
        PangoRectangle extent;
        pango_layout_line_get_extents(libraries_->shape(text, font), nullptr, &extent);
        // An extent of 102400 units is 102400 / (200 * 1024) = 0.5 of the font size, so 12 at size
        // 24.
        entry->second = extent.width / (SHAPING_SIZE * PANGO_SCALE);
    }
    return entry->second * font.size;
}

platform::Path PangoText::outline(std::string_view text, const Font& font) {
    if (!(font.size > 0)) return {};
    // Unbounded, because Cairo drops the glyphs that lie far outside a surface.
    const Owned<cairo_surface_t, cairo_surface_destroy> nowhere(
        cairo_recording_surface_create(CAIRO_CONTENT_ALPHA, nullptr));
    const Owned<cairo_t, cairo_destroy> pen(cairo_create(nowhere.get()));
    pango_cairo_layout_line_path(pen.get(), libraries_->shape(text, font));
    const Owned<cairo_path_t, cairo_path_destroy> traced(cairo_copy_path(pen.get()));
    // A font of size 50 scales the traced points by 50 / 200 = 0.25.
    return toPath(*traced, font.size / SHAPING_SIZE);
}

std::string PangoText::toLower(std::string_view text) const {
    return toUtf8(icu::UnicodeString::fromUTF8(pieceOf(text)).toLower(icu::Locale::getRoot()));
}

std::string PangoText::toUpper(std::string_view text) const {
    return toUtf8(icu::UnicodeString::fromUTF8(pieceOf(text)).toUpper(icu::Locale::getRoot()));
}

// Negative, zero or positive, as `a` sorts before, with or after `b`. The first call creates the
// collator, although the method is const.
int PangoText::collate(std::string_view a, std::string_view b) const {
    UErrorCode status = U_ZERO_ERROR;
    return libraries_->french().compareUTF8(pieceOf(a), pieceOf(b), status);
}

}  // namespace velmora::desktop

#ifdef VELMORA_SANITIZE
/// Fontconfig holds its memory through offsets, which the leak checker cannot follow. D-Bus, which SDL opens under X11,
/// keeps a buffer until the process ends.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\nleak:libdbus-1.so";
}

// Keeps the checker from listing the suppressions that it has used.
extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}
#endif
