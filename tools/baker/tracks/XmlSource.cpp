/*
 * Parses XML and keeps the text beside the document, so that a byte offset from the parser can
 * become a line number in an error.
 */
#include "baker/tracks/XmlSource.h"

#include <algorithm>
#include <iterator>
#include <sstream>

namespace orvell::baker {

XmlSource::XmlSource(Path file, std::string text) : m_file(std::move(file)), m_text(std::move(text)) {
    const pugi::xml_parse_result parsed = m_document.load_string(m_text.c_str());
    if (!parsed) throw BakeError(placeAt(parsed.offset), parsed.description());
}

Path XmlSource::placeAt(std::ptrdiff_t offset) const {
    const auto before = std::string_view(m_text).substr(0, std::max<std::ptrdiff_t>(offset, 0));
    return m_file.string() + ":" + std::to_string(1 + std::ranges::count(before, '\n'));
}

std::vector<std::string> wordsOf(std::string_view text) {
    std::istringstream words{std::string(text)};
    return {std::istream_iterator<std::string>(words), {}};
}

}  // namespace orvell::baker
