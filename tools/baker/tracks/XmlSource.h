// An XML file in assets/ that can say on which line a problem lies.
#pragma once

#include <pugixml.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "baker/core/Job.h"

namespace orvell::baker {

class XmlSource {
public:
    /// Throws BakeError unless `text` is well formed.
    XmlSource(Path file, std::string text);

    pugi::xml_node root() const { return m_document.document_element(); }
    /// "file:line"
    Path placeOf(pugi::xml_node element) const { return placeAt(element.offset_debug()); }

    /// What `work` answers. Its std::invalid_argument becomes a BakeError at `element`.
    auto blaming(pugi::xml_node element, const auto& work) const {
        try {
            return work();
        } catch (const std::invalid_argument& error) {
            throw BakeError(placeOf(element), error.what());
        }
    }

private:
    Path placeAt(std::ptrdiff_t offset) const;

    Path m_file;
    std::string m_text;
    pugi::xml_document m_document;
};

/// What stands between white space.
std::vector<std::string> wordsOf(std::string_view text);

}  // namespace orvell::baker
