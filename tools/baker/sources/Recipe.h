// Reads the settings of a painted layer, an animated part, an instrument or a score.
#pragma once

#include <json/value.h>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <set>
#include <string>
#include <type_traits>
#include <vector>

#include "baker/core/Errors.h"

namespace orvell::baker {

/// A JSON object of settings. Reading a mistyped setting, or a missing one that has no fallback, throws
/// std::invalid_argument.
class Recipe {
public:
    /// What `work(recipe)` answers. Throws if it leaves a setting unread, since that one is misspelt or has
    /// no effect.
    static auto follow(const Json::Value& settings, const auto& work) {
        const Recipe recipe(settings);
        if constexpr (std::is_void_v<decltype(work(recipe))>) {
            work(recipe);
            recipe.refuseUnread();
        } else {
            auto result = work(recipe);
            recipe.refuseUnread();
            return result;
        }
    }

    bool has(const char* name) const { return m_settings.isMember(name); }
    const Json::Value& required(const char* name) const;
    /// Null when it is not there.
    const Json::Value& optional(const char* name) const {
        return has(name) ? required(name) : Json::Value::nullSingleton();
    }
    const Json::Value& list(const char* name) const;

    float number(const char* name) const;
    float number(const char* name, float fallback) const { return has(name) ? number(name) : fallback; }
    int whole(const char* name) const;
    int whole(const char* name, int fallback) const { return has(name) ? whole(name) : fallback; }
    /// False when it is not there.
    bool flag(const char* name) const;
    std::string text(const char* name) const;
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
    explicit Recipe(const Json::Value& settings);

    const Json::Value& requiredAs(const char* name, bool (Json::Value::*isOfKind)() const,
                                  const char* kind) const;
    void refuseUnread() const;

    const Json::Value& m_settings;
    mutable std::set<std::string> m_read;
};

/// Follows each recipe of an object that maps names to settings, with `work(name, recipe)`.
void followEach(const Json::Value& entries, const auto& work) {
    if (!entries.isObject()) throw std::invalid_argument("must map names to their settings");
    for (const std::string& name : entries.getMemberNames()) {
        within(name,
               [&] { Recipe::follow(entries[name], [&](const Recipe& recipe) { work(name, recipe); }); });
    }
}

}  // namespace orvell::baker
