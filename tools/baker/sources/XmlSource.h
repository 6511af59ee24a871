// An XML file in assets/ that can say on which line a problem lies.
#pragma once

#include <initializer_list>
#include <pugixml.hpp>
#include <string>
#include <string_view>

#include "baker/core/Errors.h"

namespace orvell::baker {

class XmlSource {
public:
    /// Throws BakeError unless `text` is well formed.
    XmlSource(Path file, std::string text);

    const Path& file() const { return m_file; }
    pugi::xml_node root() const { return m_document.document_element(); }
    bool holds(pugi::xml_node element) const { return element.root() == m_document; }
    /// "file:line"
    Path placeOf(pugi::xml_node element) const { return placeAt(element.offset_debug()); }

    /// What `work` answers. Its failure becomes a BakeError at `element`.
    auto blaming(pugi::xml_node element, const auto& work) const {
        return rewording(work,
                         [&](const std::string& problem) { return BakeError(placeOf(element), problem); });
    }

    /// Throws BakeError at a child element that has none of these names.
    void allowChildren(pugi::xml_node parent, std::initializer_list<std::string_view> names) const;

private:
    Path placeAt(std::ptrdiff_t offset) const;

    Path m_file;
    std::string m_text;
    pugi::xml_document m_document;
};

/// Throws std::invalid_argument for any other attribute: a misspelt one would change nothing, silently.
void allowAttributes(pugi::xml_node element, std::initializer_list<std::string_view> names);

}  // namespace orvell::baker
