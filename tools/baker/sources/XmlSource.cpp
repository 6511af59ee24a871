/*
 * Parses an XML text, keeps it beside the document, and turns offsets into line numbers for error
 * messages.
 */
#include "baker/sources/XmlSource.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace orvell::baker {

XmlSource::XmlSource(Path file, std::string text) : m_file(std::move(file)), m_text(std::move(text)) {
    const pugi::xml_parse_result parsed = m_document.load_string(m_text.c_str());
    // The text is a member by now, so placeAt can already count its lines.
    if (!parsed) throw BakeError(placeAt(parsed.offset), parsed.description());
}

Path XmlSource::placeAt(std::ptrdiff_t offset) const {
    const auto before = std::string_view(m_text).substr(0, std::max<std::ptrdiff_t>(offset, 0));
    return m_file.string() + ":" + std::to_string(1 + std::ranges::count(before, '\n'));
}

void XmlSource::allowChildren(pugi::xml_node parent, std::initializer_list<std::string_view> names) const {
    for (const pugi::xml_node child : parent.children()) {
        // Only elements are checked; text between them passes.
        if (child.type() != pugi::node_element || std::ranges::count(names, child.name()) > 0) continue;
        throw BakeError(placeOf(child),
                        formatText("<%s> does not belong in <%s>", child.name(), parent.name()));
    }
}

// The exception names no line; a caller gets one by calling this inside XmlSource::blaming.
void allowAttributes(pugi::xml_node element, std::initializer_list<std::string_view> names) {
    for (const pugi::xml_attribute attribute : element.attributes()) {
        if (std::ranges::count(names, attribute.name()) > 0) continue;
        throw std::invalid_argument(formatText("<%s> has no attribute %s", element.name(), attribute.name()));
    }
}

}  // namespace orvell::baker
