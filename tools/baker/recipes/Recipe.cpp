// The checks behind Recipe's readers.
#include "baker/recipes/Recipe.h"

#include <charconv>
#include <iterator>
#include <sstream>
#include <stdexcept>

namespace orvell::baker {
namespace {

[[noreturn]] void refuse(const char* name, const std::string& problem) {
    throw std::runtime_error("\"" + std::string(name) + "\" " + problem);
}

}  // namespace

const Json::Value& Recipe::required(const char* name) const {
    // JsonCpp answers a missing member with null, which would pass for 0 or an empty text.
    if (!has(name)) refuse(name, "is missing");
    return m_settings[name];
}

glm::vec2 Recipe::pair(const char* name) const {
    const Json::Value& value = required(name);
    if (!value.isArray()) return glm::vec2(value.asFloat());
    if (value.size() != 2) refuse(name, "needs one number or two");
    return {value[0].asFloat(), value[1].asFloat()};
}

// Splits at white space, so a text of nothing but blanks is refused like an empty one.
std::vector<std::string> Recipe::words(const char* name) const {
    std::istringstream stream(text(name));
    std::vector<std::string> found(std::istream_iterator<std::string>(stream), {});
    if (found.empty()) refuse(name, "is empty");
    return found;
}

std::vector<glm::vec3> Recipe::colors(const char* name) const {
    std::vector<glm::vec3> found;
    for (const std::string& word : words(name)) {
        unsigned rgb = 0;
        const char* end = word.data() + word.size();
        // Parsing has to reach the end of the word, or "#12zz56" would pass as 0x12. Six hex
        // digits always fit into the number.
        if (word.size() != 7 || word[0] != '#' || std::from_chars(word.data() + 1, end, rgb, 16).ptr != end) {
            refuse(name, "holds " + word + ", which is no #rrggbb colour");
        }
        // "#ff8000" splits into 255, 128 and 0, which become 1, about 0.5 and 0.
        found.push_back(glm::vec3(rgb >> 16, rgb >> 8 & 0xff, rgb & 0xff) / 255.f);
    }
    return found;
}

}  // namespace orvell::baker
