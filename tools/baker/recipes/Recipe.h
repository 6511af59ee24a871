// Reads the settings of a painted layer or an animated part.
#pragma once

#include <json/value.h>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <string>
#include <vector>

namespace orvell::baker {

/// A JSON object of settings. Reading a mistyped setting, or a missing one that has no fallback, throws.
class Recipe {
public:
    explicit Recipe(const Json::Value& settings) : m_settings(settings) {}

    bool has(const char* name) const { return m_settings.isMember(name); }
    const Json::Value& required(const char* name) const;

    float number(const char* name) const { return required(name).asFloat(); }
    float number(const char* name, float fallback) const { return has(name) ? number(name) : fallback; }
    int whole(const char* name, int fallback) const { return has(name) ? required(name).asInt() : fallback; }
    std::string text(const char* name) const { return required(name).asString(); }
    std::string text(const char* name, const std::string& fallback) const {
        return has(name) ? text(name) : fallback;
    }
    /// Two numbers, or one that stands for both.
    glm::vec2 pair(const char* name) const;
    glm::vec2 pair(const char* name, glm::vec2 fallback) const { return has(name) ? pair(name) : fallback; }
    /// The words of a text; at least one.
    std::vector<std::string> words(const char* name) const;
    /// A text of "#rrggbb" words, with channels from 0 to 1; at least one.
    std::vector<glm::vec3> colors(const char* name) const;
    glm::vec3 color(const char* name) const { return colors(name).front(); }

private:
    const Json::Value& m_settings;
};

}  // namespace orvell::baker
