#include "baker/core/PropertyListWriter.h"

#include <pugixml.hpp>
#include <sstream>

namespace orvell::baker {
namespace {

void append(pugi::xml_node parent, const Json::Value& value) {
    if (value.isObject()) {
        pugi::xml_node dictionary = parent.append_child("dict");
        for (const std::string& key : value.getMemberNames()) {
            dictionary.append_child("key").text() = key.c_str();
            append(dictionary, value[key]);
        }
    } else if (value.isArray()) {
        const pugi::xml_node array = parent.append_child("array");
        for (const Json::Value& element : value) {
            append(array, element);
        }
    } else if (value.isBool()) {
        parent.append_child(value.asBool() ? "true" : "false");
    } else {
        const char* type = value.isIntegral() ? "integer" : value.isNumeric() ? "real" : "string";
        parent.append_child(type).text() = value.asString().c_str();
    }
}

}  // namespace

std::string toPropertyList(const Json::Value& root) {
    pugi::xml_document document;
    pugi::xml_node list = document.append_child("plist");
    list.append_attribute("version") = "1.0";
    append(list, root);
    std::ostringstream text;
    document.save(text, "  ");
    return text.str();
}

}  // namespace orvell::baker
