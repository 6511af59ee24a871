// Bakes the bitmap fonts of assets/fonts/fonts.json.
#include <cmath>

#include "baker/core/Image.h"
#include "baker/core/Steps.h"
#include "baker/pictures/Catalogue.h"
#include "baker/pictures/Lettering.h"
#include "baker/sources/Recipe.h"
#include "engine/core/Log.h"

namespace orvell::baker {
namespace {

const Path kFontList = "fonts/fonts.json";

/// Lengths are pixels.
struct Font {
    std::string name;
    std::string characters;  ///< ASCII
    double size = 0;
    int lineHeight = 0;
    int base = 0;        ///< from the top of a line to its baseline
    double spacing = 0;  ///< added to each letter's advance
    int margin = 0;      ///< around each letter, for its outline
    double edge = 0;     ///< the outline's width, in text sizes
};

struct Glyph {
    Drawing drawing;
    int advance = 0;
};

Font readFont(const std::string& name, const Recipe& recipe) {
    return {
        .name = name,
        .characters = recipe.text("characters"),
        .size = recipe.number("size"),
        .lineHeight = recipe.whole("lineHeight"),
        .base = recipe.whole("base"),
        .spacing = recipe.number("spacing"),
        .margin = recipe.whole("margin"),
        .edge = recipe.number("edge"),
    };
}

Glyph drawGlyph(Job& job, const Font& font, char letter) {
    const Outline outline = outlineOf({
        .text = std::string(1, letter),
        .size = font.size,
        .align = Lettering::Align::Left,
        .x = font.margin + font.spacing / 2,
        .y = font.margin + font.base - kMiddleAboveBaseline * font.size,
    });
    const int advance = static_cast<int>(std::lround(outline.advance + font.spacing));
    const Variables variables = {
        {"d", outline.path},
        {"em", std::to_string(font.size)},
        {"edge", std::to_string(font.edge)},
        {"width", std::to_string(advance + 2 * font.margin)},
        {"height", std::to_string(font.lineHeight + 2 * font.margin)},
    };
    Drawing drawing = readCatalogue(job, "fonts/glyph.xml", variables).at(0);
    drawing.name = std::string(1, letter);
    return {std::move(drawing), advance};
}

void bakeFont(Job& job, const Font& font) {
    std::vector<Drawing> drawings;
    std::map<char, int> advances;
    for (const char letter : font.characters) {
        Glyph glyph = drawGlyph(job, font, letter);
        advances[letter] = glyph.advance;
        drawings.push_back(std::move(glyph.drawing));
    }
    const Atlas atlas = packAtlas(renderAll(drawings), kFontList);

    const std::string page = font.name + ".png";
    std::string text = formatText("info face=\"%s\" size=%d\n", font.name.c_str(), font.lineHeight);
    text += formatText("common lineHeight=%d base=%d scaleW=%d scaleH=%d pages=1\n", font.lineHeight,
                       font.base, atlas.bitmap.width, atlas.bitmap.height);
    text += formatText("page id=0 file=\"%s\"\nchars count=%zu\n", page.c_str(), atlas.regions.size());
    for (const auto& [name, x, y, width, height] : atlas.regions) {
        text +=
            formatText("char id=%d x=%d y=%d width=%d height=%d xoffset=%d yoffset=%d xadvance=%d page=0\n",
                       name[0], x, y, width, height, -font.margin, -font.margin, advances[name[0]]);
    }
    const Path folder = kPictureFolder / "fonts";
    job.write(folder / page, encodeImage(atlas.bitmap, page));
    job.write(folder / (font.name + ".fnt"), text);
}

void bakeFonts(Job& job) {
    blaming(kFontList, [&] {
        followEach(job.readJson(kFontList), [&](const std::string& name, const Recipe& recipe) {
            bakeFont(job, readFont(name, recipe));
        });
    });
}

const Step kFonts("fonts", "draws the bitmap fonts", bakeFonts);

}  // namespace
}  // namespace orvell::baker
