/*
 * Turns the XML text of a property list into a tree of Property values that owns its strings, so
 * the pugixml document can go once parsing ends. Property::load fetches the text and hands it to
 * parse, which finds the root dictionary and lets PropertyReader walk down from it recursively. An
 * element that does not fit fails the whole parse, so a caller never gets half a tree.
 */
#include "engine/io/PropertyList.h"

#include <algorithm>
#include <charconv>
#include <map>
#include <pugixml.hpp>

#include "engine/core/Log.h"
#include "engine/io/Files.h"

namespace orvell {

/// Turns XML elements into properties.
class PropertyReader {
public:
    // The root has depth 0, so a value at depth 32 is still read and one at 33 fails the document,
    // which bounds the recursion. The null element after a last key without a value is refused
    // here too.
    static std::optional<Property> read(pugi::xml_node element, int depth) {
        if (!element || depth > kMaxDepth) return std::nullopt;
        const std::string_view name = element.name();
        if (name == "dict") return readDictionary(element, depth);
        if (name == "array") return readArray(element, depth);
        // A key in the place of a value means that a value was left out, as when key "a" is
        // followed directly by key "b".
        if (name == "key") return std::nullopt;

        Property scalar;
        scalar.m_kind = Property::Kind::Scalar;
        scalar.m_text = name == "true" || name == "false" ? std::string(name) : textOf(element);
        return scalar;
    }

    /// `node` itself, or the first element after it.
    static pugi::xml_node elementFrom(pugi::xml_node node) {
        while (node && node.type() != pugi::node_element) {
            node = node.next_sibling();
        }
        return node;
    }

private:
    static constexpr int kMaxDepth = 32;

    static pugi::xml_node next(pugi::xml_node element) { return elementFrom(element.next_sibling()); }

    /// Comments and CDATA sections break an element's text into several nodes.
    static std::string textOf(pugi::xml_node element) {
        std::string text;
        for (const pugi::xml_node piece : element.children()) {
            text += piece.value();
        }
        return text;
    }

    static std::optional<Property> readArray(pugi::xml_node element, int depth) {
        Property array;
        array.m_kind = Property::Kind::Array;
        for (pugi::xml_node child = elementFrom(element.first_child()); child; child = next(child)) {
            std::optional<Property> item = read(child, depth + 1);
            if (!item) return std::nullopt;
            array.m_items.push_back(std::move(*item));
        }
        return array;
    }

    static std::optional<Property> readDictionary(pugi::xml_node element, int depth) {
        std::map<std::string, Property> sorted;
        // Elements are taken in pairs, so each round steps over a key and its value.
        for (pugi::xml_node key = elementFrom(element.first_child()); key; key = next(next(key))) {
            std::optional<Property> value = read(next(key), depth + 1);
            if (std::string_view(key.name()) != "key" || !value) return std::nullopt;
            sorted.insert_or_assign(textOf(key), std::move(*value));
        }

        Property dictionary;
        dictionary.m_kind = Property::Kind::Dictionary;
        // The map hands out its keys in ascending order, and the binary search in operator[]
        // depends on that.
        for (auto& [key, value] : sorted) {
            dictionary.m_entries.push_back({key, std::move(value)});
        }
        return dictionary;
    }
};

std::optional<Property> Property::parse(std::string_view xml) {
    pugi::xml_document document;
    // The extra flag keeps white space that is an element's only content, so a string of one blank
    // does not become empty.
    if (!document.load_buffer(xml.data(), xml.size(), pugi::parse_default | pugi::parse_ws_pcdata_single)) {
        return std::nullopt;
    }
    pugi::xml_node root = document.document_element();
    // The "plist" wrapper is optional: a document whose root is the dictionary itself is read as
    // well.
    if (std::string_view(root.name()) == "plist") root = PropertyReader::elementFrom(root.first_child());
    if (std::string_view(root.name()) != "dict") return std::nullopt;
    return PropertyReader::read(root, 0);
}

std::optional<Property> Property::load(const std::string& resourceName) {
    const std::optional<std::string> xml = files::readResource(resourceName);
    if (!xml) return std::nullopt;
    std::optional<Property> root = parse(*xml);
    if (!root) logError("Damaged property list: %s", resourceName.c_str());
    return root;
}

int Property::asInt(int fallback) const {
    // Parsing stops at the first character that does not fit, so "12px" gives 12 and "3.7" gives
    // 3. Without leading digits, as in "px" or " 12", or when the number overflows an int,
    // from_chars leaves the fallback in place.
    int value = fallback;
    std::from_chars(m_text.data(), m_text.data() + m_text.size(), value);
    return value;
}

const Property& Property::operator[](std::string_view key) const {
    // One static value serves all failed look-ups, so the returned reference stays valid and can
    // be indexed again.
    static const Property missing;
    const auto entry = std::ranges::lower_bound(m_entries, key, std::less<>(), &PropertyEntry::key);
    return entry != m_entries.end() && entry->key == key ? entry->value : missing;
}

}  // namespace orvell
