/*
 * Turns text into SVG path data with Pango and Cairo. outlineOf builds a layout, lowers the font
 * size until the text fits its box, then traces line after line onto a recording canvas and prints
 * the collected path. The helpers share the layout as state: shrinkToFit leaves it set in the size
 * that it returns, and the measuring and tracing that follow rely on that.
 */
#include "baker/pictures/Lettering.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <memory>
#include <stdexcept>

#include "engine/core/Log.h"

namespace orvell::baker {
namespace {

using Layout = std::unique_ptr<PangoLayout, void (*)(gpointer)>;

// No hard floor: shrinkToFit gives up only after a size below this has failed as well, so 5.9 can
// still be returned.
constexpr double kSmallestSize = 6;
constexpr double kShrinkStep = 0.96;
/// From one baseline to the next, in text sizes. Fixed, because the fallback fonts differ widely.
constexpr double kLinePitch = 1.25;

// Hinting and rounding are off so that glyph widths follow the text size smoothly instead of
// snapping to whole pixels.
Layout makeLayout(const Lettering& lettering) {
    PangoContext* context = pango_font_map_create_context(pango_cairo_font_map_get_default());
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    pango_cairo_context_set_font_options(context, options);
    cairo_font_options_destroy(options);
    pango_context_set_round_glyph_positions(context, false);
    pango_context_set_language(context, pango_language_from_string(lettering.language.c_str()));
    Layout layout(pango_layout_new(context), g_object_unref);
    // The layout holds its own reference to the context, so this one can go.
    g_object_unref(context);

    pango_layout_set_text(layout.get(), lettering.text.c_str(), -1);
    if (lettering.wrap) pango_layout_set_width(layout.get(), pango_units_from_double(lettering.width));
    return layout;
}

void setFont(PangoLayout* layout, const std::string& name, double size) {
    PangoFontDescription* font = pango_font_description_from_string(name.c_str());
    const char* family = pango_font_description_get_family(font);
    // Pango takes a comma-separated list of families and turns to the later ones for characters
    // that the first lacks. The description copies the string, so the temporary may die here.
    pango_font_description_set_family(font, formatText("%s,Noto Sans", family ? family : "").c_str());
    // An absolute size counts in pixels; a plain one would be in points and depend on the
    // resolution.
    pango_font_description_set_absolute_size(font, size * PANGO_SCALE);
    pango_layout_set_font_description(layout, font);
    pango_font_description_free(font);
}

double widthOf(PangoLayoutLine* line) {
    PangoRectangle extents;
    // Asks for the logical extents, not the ink, so the space around the letters counts too.
    pango_layout_line_get_extents(line, nullptr, &extents);
    return pango_units_to_double(extents.width);
}

double longestLine(PangoLayout* layout) {
    double longest = 0;
    for (int i = 0; i < pango_layout_get_line_count(layout); ++i) {
        longest = std::max(longest, widthOf(pango_layout_get_line_readonly(layout, i)));
    }
    return longest;
}

/// From the first baseline to the last.
double baselineSpan(PangoLayout* layout, double size) {
    return (pango_layout_get_line_count(layout) - 1) * kLinePitch * size;
}

// Each try sets the font anew and measures again, because a smaller size can also change where
// lines wrap. The height counts one text size plus the baseline span: two lines at 32 need 32 + 40
// = 72.
double shrinkToFit(PangoLayout* layout, const Lettering& lettering) {
    for (double size = lettering.size;; size *= kShrinkStep) {
        setFont(layout, lettering.font, size);
        const bool tooWide = lettering.width > 0 && longestLine(layout) > lettering.width;
        const bool tooHigh = lettering.height > 0 && baselineSpan(layout, size) + size > lettering.height;
        if (!tooWide && !tooHigh) return size;
        if (size < kSmallestSize) throw std::invalid_argument("\"" + lettering.text + "\" does not fit");
    }
}

/// Cairo drops the letters that lie far outside a canvas, even from a path.
std::unique_ptr<cairo_t, void (*)(cairo_t*)> unboundedCanvas() {
    cairo_surface_t* surface = cairo_recording_surface_create(CAIRO_CONTENT_ALPHA, nullptr);
    cairo_t* cairo = cairo_create(surface);
    cairo_surface_destroy(surface);
    return {cairo, cairo_destroy};
}

std::string currentPath(cairo_t* cairo) {
    std::string text;
    cairo_path_t* path = cairo_copy_path(cairo);
    // A header's length counts itself and its points, so adding it leads to the next header. Cairo
    // numbers its types move, line, curve, close from 0, which picks the letter.
    for (int i = 0; i < path->num_data; i += path->data[i].header.length) {
        text += "MLCZ"[path->data[i].header.type];
        for (int point = 1; point < path->data[i].header.length; ++point) {
            text += formatText("%.2f %.2f ", path->data[i + point].point.x, path->data[i + point].point.y);
        }
    }
    cairo_path_destroy(path);
    return text;
}

}  // namespace

Outline outlineOf(const Lettering& lettering) {
    const Layout layout = makeLayout(lettering);
    Outline outline;
    outline.size = shrinkToFit(layout.get(), lettering);
    outline.advance = longestLine(layout.get());
    // Pango would draw a box in place of a missing character, and the box would end up in the
    // outline.
    if (pango_layout_get_unknown_glyphs_count(layout.get()) > 0) {
        throw std::invalid_argument("no font has every character of \"" + lettering.text + "\"");
    }

    const double shareLeftOfX = static_cast<int>(lettering.align) / 2.0;
    // Centres the block on y. Two lines of size 20 at y = 100 get baselines at 100 + 7 - 12.5 =
    // 94.5 and at 119.5.
    const double firstBaseline =
        lettering.y + kMiddleAboveBaseline * outline.size - baselineSpan(layout.get(), outline.size) / 2;
    const auto cairo = unboundedCanvas();
    for (int i = 0; i < pango_layout_get_line_count(layout.get()); ++i) {
        PangoLayoutLine* line = pango_layout_get_line_readonly(layout.get(), i);
        cairo_move_to(cairo.get(), lettering.x - shareLeftOfX * widthOf(line),
                      firstBaseline + i * kLinePitch * outline.size);
        // Appends to the path that the canvas already holds, so one copy at the end has every
        // line.
        pango_cairo_layout_line_path(cairo.get(), line);
    }
    outline.path = currentPath(cairo.get());
    return outline;
}

}  // namespace orvell::baker
