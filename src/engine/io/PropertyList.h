// XML property lists whose root is a dictionary: sprite sheets, text tables and the sound list.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orvell {

struct PropertyEntry;

/// One value of a property list. Reading it as the wrong kind gives an empty result, never an error.
class Property {
public:
    /// A scalar is a string, a number or a boolean.
    enum class Kind { Missing, Scalar, Array, Dictionary };

    /// The root dictionary of a document; nothing when the text is not one.
    static std::optional<Property> parse(std::string_view xml);
    /// The same from a resource. A missing or damaged file gives nothing and a log line that names it.
    static std::optional<Property> load(const std::string& resourceName);

    Kind kind() const { return m_kind; }
    bool isMissing() const { return m_kind == Kind::Missing; }

    /// A scalar as it was written; a boolean is "true" or "false".
    const std::string& text() const { return m_text; }
    int asInt(int fallback = 0) const;
    bool asBool() const { return m_text == "true"; }

    /// An array's values.
    const std::vector<Property>& items() const { return m_items; }
    /// A dictionary's entries, sorted by key. Of a key that was written twice, the last counts.
    const std::vector<PropertyEntry>& entries() const { return m_entries; }
    /// A missing value when there is no such key, so look-ups can be chained.
    const Property& operator[](std::string_view key) const;

private:
    friend class PropertyReader;

    Kind m_kind = Kind::Missing;
    std::string m_text;
    std::vector<Property> m_items;
    std::vector<PropertyEntry> m_entries;
};

struct PropertyEntry {
    std::string key;
    Property value;
};

}  // namespace orvell
