// The checks behind Recipe's readers.
#include "baker/sources/Recipe.h"

#include "baker/sources/Words.h"

namespace orvell::baker {

// Only a reference is kept, so the JSON must outlive the recipe.
Recipe::Recipe(const Json::Value& settings) : m_settings(settings) {
    if (!settings.isObject()) throw std::invalid_argument("settings belong in braces");
}

// Runs after the work is done. Asking has() alone does not count as reading a setting.
void Recipe::refuseUnread() const {
    for (const std::string& name : m_settings.getMemberNames()) {
        if (!m_read.contains(name)) refuse(name, "is misspelt, or has no effect here");
    }
}

// The readers all come through here, directly or through one another, and this is where a name is
// marked as read. A setting that is present but null passes, and is then refused by the check of
// its kind.
const Json::Value& Recipe::required(const char* name) const {
    if (!has(name)) refuse(name, "is missing");
    m_read.insert(name);
    return m_settings[name];
}

const Json::Value& Recipe::requiredAs(const char* name, bool (Json::Value::*isOfKind)() const,
                                      const char* kind) const {
    const Json::Value& value = required(name);
    if (!(value.*isOfKind)()) refuse(name, std::string("must be ") + kind);
    return value;
}

const Json::Value& Recipe::list(const char* name) const {
    return requiredAs(name, &Json::Value::isArray, "a list");
}

float Recipe::number(const char* name) const {
    return requiredAs(name, &Json::Value::isNumeric, "a number").asFloat();
}

int Recipe::whole(const char* name) const {
    // JsonCpp's isInt also accepts 3.0, but neither 3.5 nor a number beyond the range of int.
    return requiredAs(name, &Json::Value::isInt, "a whole number").asInt();
}

bool Recipe::flag(const char* name) const {
    return has(name) && requiredAs(name, &Json::Value::isBool, "true or false").asBool();
}

std::string Recipe::text(const char* name) const {
    return requiredAs(name, &Json::Value::isString, "a text").asString();
}

glm::vec2 Recipe::pair(const char* name) const {
    const Json::Value& value = required(name);
    // A single 0.5 becomes (0.5, 0.5). Anything else that is not a list, such as a text, is
    // refused by number().
    if (!value.isArray()) return glm::vec2(number(name));
    if (value.size() != 2 || !value[0].isNumeric() || !value[1].isNumeric()) {
        refuse(name, "needs one number or two");
    }
    return {value[0].asFloat(), value[1].asFloat()};
}

std::vector<std::string> Recipe::words(const char* name) const {
    std::vector<std::string> found = wordsOf(text(name));
    // Because of this, colors() never returns an empty list and color() may take its front.
    if (found.empty()) refuse(name, "is empty");
    return found;
}

std::vector<glm::vec3> Recipe::colors(const char* name) const {
    std::vector<glm::vec3> found;
    for (const std::string& word : words(name)) {
        // The "#" is required, and is cut off because parseRgb takes the six digits alone:
        // "#ff8000" passes, "ff8000" and "#fff" do not.
        const auto color = word.starts_with('#') ? parseRgb(word.substr(1)) : std::nullopt;
        if (!color) refuse(name, "holds " + word + ", which is no #rrggbb colour");
        found.push_back(*color);
    }
    return found;
}

}  // namespace orvell::baker
