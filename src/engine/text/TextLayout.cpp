/*
 * Wraps a Pango layout and renders parts of it through Cairo. The constructor sets font, wrapping,
 * alignment and text once; afterwards the layout is only measured and drawn, so size(),
 * inkBounds() and render() agree with each other. render() takes an area in the coordinates of
 * inkBounds(), which lets a caller fetch a long text piece by piece. Pango and Cairo objects are
 * counted by reference, and each helper gives up its own references once another object holds
 * them.
 */
#include "engine/text/TextLayout.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <cstring>

#include "engine/text/Utf8.h"

namespace orvell {
namespace {

/// The lettering of the pictures, so that messages match the buttons below them.
constexpr const char* kFontFamilies = "Quicksand,Noto Sans,sans-serif";
constexpr float kMinFontSize = 1;
constexpr float kMaxFontSize = 512;

/// Unhinted and grey, because labels are scaled and moved by fractions of a pixel.
PangoLayout* newLayout(const std::string& language) {
    // The font map belongs to Pango and is not released here; the new context is ours.
    PangoContext* context = pango_font_map_create_context(pango_cairo_font_map_get_default());
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    pango_cairo_context_set_font_options(context, options);
    cairo_font_options_destroy(options);
    pango_context_set_language(context,
                               pango_language_from_string(language.empty() ? "en" : language.c_str()));

    PangoLayout* layout = pango_layout_new(context);
    // The layout holds its own reference to the context, so only the layout is left for the caller
    // to release.
    g_object_unref(context);
    return layout;
}

void setFont(PangoLayout* layout, float size) {
    PangoFontDescription* font = pango_font_description_new();
    // The static variant keeps the pointer instead of copying the text, which suits a constant
    // that lives as long as the program.
    pango_font_description_set_family_static(font, kFontFamilies);
    pango_font_description_set_weight(font, PANGO_WEIGHT_BOLD);
    // An absolute size is in pixels rather than points, so the screen's resolution does not
    // matter. Pango counts in fractions of PANGO_SCALE, 1024: size 32 is passed as 32768.
    pango_font_description_set_absolute_size(font,
                                             std::clamp(size, kMinFontSize, kMaxFontSize) * PANGO_SCALE);
    pango_layout_set_font_description(layout, font);
    pango_font_description_free(font);
}

void setWrapping(PangoLayout* layout, float width) {
    pango_layout_set_width(layout, pango_units_from_double(width));
    // Breaks between words where possible, and inside a word only when it is wider than the line.
    pango_layout_set_wrap(layout, PANGO_WRAP_WORD_CHAR);
    PangoAttrList* attributes = pango_attr_list_new();
    // Without this Pango may add a hyphen where it breaks a word, a character that the text does
    // not have. The list takes over the attribute, so only the list is released.
    pango_attr_list_insert(attributes, pango_attr_insert_hyphens_new(FALSE));
    pango_layout_set_attributes(layout, attributes);
    pango_attr_list_unref(attributes);
}

PangoAlignment toPango(TextAlign alignment) {
    if (alignment == TextAlign::Left) return PANGO_ALIGN_LEFT;
    return alignment == TextAlign::Center ? PANGO_ALIGN_CENTER : PANGO_ALIGN_RIGHT;
}

/// Cairo keeps each pixel as one native word, 0xAARRGGBB.
void reorderToRgba(Bitmap& bitmap) {
    for (std::size_t offset = 0; offset < bitmap.pixels.size(); offset += Bitmap::kBytesPerPixel) {
        std::uint32_t word = 0;
        // Reading a whole word and shifting it gives the same channels on either byte order. The
        // word 0x80402010 becomes the bytes 40, 20, 10, 80.
        std::memcpy(&word, &bitmap.pixels[offset], sizeof word);
        const auto byte = [word](int shift) { return static_cast<std::uint8_t>(word >> shift); };
        std::ranges::copy(std::array{byte(16), byte(8), byte(0), byte(24)}, &bitmap.pixels[offset]);
    }
}

}  // namespace

TextLayout::TextLayout(const std::string& text, float fontSize, float wrapWidth, TextAlign alignment,
                       const std::string& language)
    : m_layout(newLayout(language)) {
    setFont(m_layout, fontSize);
    if (wrapWidth > 0) setWrapping(m_layout, wrapWidth);
    // A name in a right-to-left script must not turn the alignment around.
    pango_layout_set_auto_dir(m_layout, FALSE);
    pango_layout_set_alignment(m_layout, toPango(alignment));
    // Pango copies the text, so the temporary may go. The -1 makes it read up to the closing zero.
    pango_layout_set_text(m_layout, repairUtf8(text).c_str(), -1);
}

TextLayout::~TextLayout() {
    g_object_unref(m_layout);
}

Size TextLayout::size() const {
    int width = 0;
    int height = 0;
    pango_layout_get_pixel_size(m_layout, &width, &height);
    return {static_cast<float>(width), static_cast<float>(height)};
}

Rect TextLayout::inkBounds() const {
    PangoRectangle ink;
    pango_layout_get_pixel_extents(m_layout, &ink, nullptr);
    // One pixel more on each side: ink from x 10 with a width of 20 gives x 9 and a width of 22.
    return {static_cast<float>(ink.x - 1), static_cast<float>(ink.y - 1), static_cast<float>(ink.width + 2),
            static_cast<float>(ink.height + 2)};
}

Bitmap TextLayout::render(const Rect& area) const {
    Bitmap bitmap = Bitmap::blank(static_cast<int>(area.width), static_cast<int>(area.height));
    // The surface draws straight into the bitmap's pixels and owns none of them, so the bitmap
    // must outlive it.
    cairo_surface_t* surface =
        cairo_image_surface_create_for_data(bitmap.pixels.data(), CAIRO_FORMAT_ARGB32, bitmap.width,
                                            bitmap.height, bitmap.width * Bitmap::kBytesPerPixel);
    cairo_t* cairo = cairo_create(surface);
    cairo_set_source_rgb(cairo, 1, 1, 1);
    // Moves the area's top left corner to the origin; the surface cuts off what lies outside the
    // area.
    cairo_move_to(cairo, -area.x, -area.y);
    pango_cairo_show_layout(cairo, m_layout);
    cairo_destroy(cairo);
    // Cairo must be done with the pixels before their channels are reordered in place.
    cairo_surface_destroy(surface);
    reorderToRgba(bitmap);
    return bitmap;
}

}  // namespace orvell
