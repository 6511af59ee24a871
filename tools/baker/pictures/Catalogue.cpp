#include "baker/pictures/Catalogue.h"

#include <algorithm>
#include <list>
#include <set>
#include <sstream>

#include "baker/core/Image.h"
#include "baker/pictures/Lettering.h"
#include "baker/sources/Words.h"
#include "baker/sources/XmlSource.h"
#include "baker/texts/Languages.h"
#include "engine/core/Log.h"

namespace orvell::baker {
namespace {

using Element = pugi::xml_node;

/// The one sheet that exists once per language.
constexpr std::string_view kLanguageSheet = "lang";
constexpr int kDeepestNesting = 200;

/// What an element is expanded with.
struct Scope {
    Variables variables;
    /// The use of the template being expanded, and the scope it stands in: the source of <children/>.
    Element caller;
    const Scope* outer = nullptr;
    int depth = 0;
};

std::string valueOf(Element element, const char* attribute, const Scope& scope, const char* fallback = "") {
    return substitute(element.attribute(attribute).as_string(fallback), scope.variables);
}

double numberOf(Element element, const char* attribute, const Scope& scope, const char* fallback = "0") {
    return toNumber(valueOf(element, attribute, scope, fallback));
}

Lettering::Align toAlign(const std::string& name) {
    if (name == "left") return Lettering::Align::Left;
    if (name == "centre") return Lettering::Align::Centre;
    if (name == "right") return Lettering::Align::Right;
    throw std::invalid_argument("align is left, centre or right, not " + name);
}

/// What stands between each `opening` and the next `closing`.
std::set<std::string_view> findAll(std::string_view text, std::string_view opening, char closing) {
    std::set<std::string_view> found;
    for (std::size_t at = text.find(opening); at != text.npos; at = text.find(opening)) {
        text.remove_prefix(at + opening.size());
        found.insert(text.substr(0, text.find(closing)));
    }
    return found;
}

/// The renderer leaves out whatever refers to an id that is not there, without a word.
void checkReferences(const Drawing& drawing) {
    const std::set<std::string_view> ids = findAll(drawing.svg, " id=\"", '"');
    std::set<std::string_view> references = findAll(drawing.svg, "url(#", ')');
    references.merge(findAll(drawing.svg, "href=\"#", '"'));
    for (const std::string_view id : references) {
        if (!ids.contains(id)) {
            throw BakeError(drawing.source, "nothing has the id \"" + std::string(id) + "\"");
        }
    }
}

class CatalogueReader {
public:
    explicit CatalogueReader(Job& job) : m_job(job) {}

    std::vector<Drawing> read(const Path& file, const Variables& variables) {
        m_globals.variables = variables;
        include(file);
        return std::move(m_drawings);
    }

private:
    void include(const Path& name) {
        const Path file = m_job.folders().sources / name;
        if (std::ranges::count(m_sources, file, &XmlSource::file) > 0) return;
        const XmlSource& source = m_sources.emplace_back(file, m_job.read(file));
        source.blaming(source.root(), [&] {
            allowAttributes(source.root(), {"sheet", "folder", "quality"});
        });
        expandChildren(source.root(), {}, m_globals);
    }

    Path placeOf(Element element) const {
        const auto holdsIt = [&](const XmlSource& source) { return source.holds(element); };
        return std::ranges::find_if(m_sources, holdsIt)->placeOf(element);
    }

    /// `out` is null outside a picture.
    void expandChildren(Element parent, Element out, const Scope& scope) {
        for (const Element child : parent.children()) {
            try {
                if (scope.depth > kDeepestNesting) throw std::invalid_argument("a template uses itself");
                expand(child, out, scope);
            } catch (const std::invalid_argument& error) {
                throw BakeError(placeOf(child), error.what() + m_whileDrawing);
            }
        }
    }

    void expand(Element element, Element out, const Scope& scope) {
        const std::string_view tag = element.name();
        if (tag == "for") return expandLoop(element, out, scope);
        if (tag == "if") return expandCondition(element, out, scope);
        if (tag == "let") return expandChildren(element, out, withAttributes(element, scope));
        if (tag == "children") return expandChildren(scope.caller, out, scope.outer ? *scope.outer : scope);
        if (const auto found = m_templates.find(tag); found != m_templates.end()) {
            return expandTemplate(found->second, element, out, scope);
        }
        if (!out) return declare(element, scope);
        if (tag == "caption") return expandCaption(element, out, scope);
        copySvg(element, out, scope);
    }

    void declare(Element element, const Scope& scope) {
        const std::string_view tag = element.name();
        if (tag == "include") return include(valueOf(element, "file", scope));
        if (tag == "defs") return expandChildren(element, m_defs, scope);
        if (tag == "picture") return addPicture(element, scope);
        if (tag != "template") throw std::invalid_argument("<" + std::string(tag) + "> is outside a picture");
        if (!m_templates.emplace(element.attribute("name").value(), element).second) {
            throw std::invalid_argument("there is a template of this name already");
        }
    }

    static Scope withAttributes(Element element, Scope scope) {
        for (const pugi::xml_attribute attribute : element.attributes()) {
            scope.variables[attribute.name()] = substitute(attribute.value(), scope.variables);
        }
        return scope;
    }

    void expandLoop(Element loop, Element out, Scope scope) {
        allowAttributes(loop, {"each", "in", "from", "to", "index"});
        std::vector<std::string> values = wordsOf(valueOf(loop, "in", scope));
        const int last = static_cast<int>(numberOf(loop, "to", scope, "-1"));
        for (int i = static_cast<int>(numberOf(loop, "from", scope)); i <= last; ++i) {
            values.push_back(std::to_string(i));
        }
        for (std::size_t i = 0; i < values.size(); ++i) {
            scope.variables[loop.attribute("each").as_string("i")] = values[i];
            if (loop.attribute("index")) scope.variables[loop.attribute("index").value()] = std::to_string(i);
            expandChildren(loop, out, scope);
        }
    }

    void expandCondition(Element condition, Element out, const Scope& scope) {
        allowAttributes(condition, {"value", "is", "not"});
        const std::string value = valueOf(condition, "value", scope);
        const bool holds = condition.attribute("is") ? value == valueOf(condition, "is", scope)
                                                     : value != valueOf(condition, "not", scope);
        if (holds) expandChildren(condition, out, scope);
    }

    void expandTemplate(Element definition, Element use, Element out, const Scope& scope) {
        Scope inner{scope.variables, use, &scope, scope.depth + 1};
        for (const pugi::xml_attribute argument : use.attributes()) {
            if (!definition.attribute(argument.name())) {
                throw std::invalid_argument(
                    formatText("<%s> has no parameter %s", use.name(), argument.name()));
            }
            inner.variables[argument.name()] = substitute(argument.value(), scope.variables);
        }
        for (const pugi::xml_attribute parameter : definition.attributes()) {
            if (use.attribute(parameter.name()) || std::string_view(parameter.name()) == "name") continue;
            inner.variables[parameter.name()] = substitute(parameter.value(), inner.variables);
        }
        expandChildren(definition, out, inner);
    }

    void copySvg(Element element, Element out, const Scope& scope) {
        if (element.type() != pugi::node_element) {
            out.append_child(pugi::node_pcdata)
                .set_value(substitute(element.value(), scope.variables).c_str());
            return;
        }
        if (!isSvgTag(element.name())) {
            throw std::invalid_argument(formatText("<%s> is neither SVG nor a template", element.name()));
        }
        Element copy = out.append_child(element.name());
        for (const pugi::xml_attribute attribute : element.attributes()) {
            copy.append_attribute(attribute.name()) = substitute(attribute.value(), scope.variables).c_str();
        }
        expandChildren(element, copy, scope);
    }

    /// The renderer skips what it does not know, which would hide a misspelt template.
    static bool isSvgTag(std::string_view tag) {
        constexpr std::string_view kTags[] = {
            "circle", "clipPath", "defs",     "ellipse",        "filter", "g",       "image",
            "line",   "marker",   "mask",     "linearGradient", "path",   "pattern", "polygon",
            "rect",   "stop",     "polyline", "radialGradient", "svg",    "symbol",  "use"};
        return tag.starts_with("fe") || std::ranges::count(kTags, tag) > 0;
    }

    /// The children draw the words, whose outline is {d} and whose size after shrinking is {em}.
    void expandCaption(Element caption, Element out, Scope scope) {
        allowAttributes(caption,
                        {"key", "text", "font", "size", "width", "height", "wrap", "align", "x", "y"});
        const std::string key = valueOf(caption, "key", scope);
        std::string text = key.empty() ? valueOf(caption, "text", scope) : translate(key);
        std::ranges::replace(text, '|', '\n');
        const Outline outline = outlineOf({
            .text = text,
            .language = key.empty() ? english().code : m_language->code,
            .font = valueOf(caption, "font", scope, Lettering().font.c_str()),
            .size = numberOf(caption, "size", scope, "32"),
            .width = numberOf(caption, "width", scope),
            .height = numberOf(caption, "height", scope),
            .wrap = valueOf(caption, "wrap", scope) == "true",
            .align = toAlign(valueOf(caption, "align", scope, "centre")),
            .x = numberOf(caption, "x", scope),
            .y = numberOf(caption, "y", scope),
        });
        scope.variables["d"] = outline.path;
        scope.variables["em"] = formatText("%g", outline.size);
        expandChildren(caption, out, scope);
    }

    std::string translate(const std::string& key) {
        m_hasWords = true;
        Json::Value& captions = m_captions[m_language];
        if (captions.isNull()) captions = readTexts(m_job, *m_language)["captions"];
        if (!captions.isMember(key)) throw std::invalid_argument("texts/en.json has no caption " + key);
        return captions[key].asString();
    }

    void addPicture(Element picture, const Scope& scope) {
        allowAttributes(picture, {"name", "width", "height", "sheet", "folder", "quality", "viewBox"});
        m_hasWords = false;
        Drawing drawing = draw(picture, scope, english());
        if (!m_hasWords && drawing.sheet != kLanguageSheet) return m_drawings.push_back(std::move(drawing));
        if (!drawing.sheet.empty() && drawing.sheet != kLanguageSheet) {
            throw std::invalid_argument("a frame with translated words belongs on the sheet \"lang\"");
        }
        for (const Language& language : languages()) {
            m_drawings.push_back(&language == &english() ? drawing : draw(picture, scope, language));
            m_drawings.back().folder = language.pictureFolder();
        }
    }

    /// A picture that a template makes belongs where the template is used, not where it is defined.
    static Element catalogueOf(Element picture, const Scope& scope) {
        for (const Scope* level = &scope; level->outer; level = level->outer) {
            picture = level->caller;
        }
        return picture.root().first_child();
    }

    Drawing draw(Element picture, Scope scope, const Language& language) {
        const Element catalogue = catalogueOf(picture, scope);
        const auto setting = [&](const char* name, const char* fallback) {
            return valueOf(picture, name, scope, catalogue.attribute(name).as_string(fallback));
        };
        Drawing drawing{
            .name = valueOf(picture, "name", scope),
            .source = placeOf(picture),
            .folder = setting("folder", kPictureFolder.c_str()),
            .sheet = setting("sheet", ""),
            .width = static_cast<int>(numberOf(picture, "width", scope)),
            .height = static_cast<int>(numberOf(picture, "height", scope)),
            .quality = static_cast<int>(toNumber(setting("quality", std::to_string(kLossless).c_str()))),
            .svg = {},
        };
        const auto [shorter, longer] = std::minmax(drawing.width, drawing.height);
        if (drawing.name.empty() || shorter < 1 || longer > Bitmap::kMaxSide) {
            throw std::invalid_argument(
                formatText("a picture needs a name, and a width and height of 1 to %d", Bitmap::kMaxSide));
        }

        m_language = &language;
        m_whileDrawing = formatText(" (drawing %s in %s)", drawing.name.c_str(), language.code);
        scope.variables["W"] = std::to_string(drawing.width);
        scope.variables["H"] = std::to_string(drawing.height);
        scope.variables["language"] = language.code;
        drawing.svg = toSvg(picture, scope);
        m_whileDrawing.clear();
        return drawing;
    }

    std::string toSvg(Element picture, const Scope& scope) {
        pugi::xml_document document;
        Element svg = document.append_child("svg");
        svg.append_attribute("xmlns") = "http://www.w3.org/2000/svg";
        svg.append_attribute("viewBox") = valueOf(picture, "viewBox", scope, "0 0 {W} {H}").c_str();
        svg.append_copy(m_defs);
        expandChildren(picture, svg, scope);
        std::ostringstream text;
        document.save(text, "", pugi::format_raw);
        return text.str();
    }

    Job& m_job;
    Scope m_globals;
    std::list<XmlSource> m_sources;
    std::map<std::string, Element, std::less<>> m_templates;
    pugi::xml_document m_shared;
    Element m_defs = m_shared.append_child("defs");
    std::map<const Language*, Json::Value> m_captions;
    std::vector<Drawing> m_drawings;

    // Of the picture being expanded.
    const Language* m_language = &english();
    bool m_hasWords = false;
    std::string m_whileDrawing;
};

}  // namespace

Bitmap Drawing::render() const {
    checkReferences(*this);
    return renderSvg(svg, width, height, source);
}

std::vector<Drawing> readCatalogue(Job& job, const Path& file, const Variables& variables) {
    return CatalogueReader(job).read(file, variables);
}

std::vector<Frame> renderAll(const std::vector<Drawing>& drawings) {
    std::vector<Frame> frames(drawings.size());
    parallelFor(drawings.size(), [&](std::size_t i) {
        frames[i] = {drawings[i].name, drawings[i].render()};
    });
    return frames;
}

}  // namespace orvell::baker
