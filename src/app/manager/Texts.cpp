// AppManager: the text table of the device's language.
#include "app/AppManager.h"
#include "app/Language.h"
#include "app/VarList.h"
#include "engine/io/PropertyList.h"
#include "toolkit/util/Text.h"

namespace orvell {

// Reads the tables once, in the language set at that moment. A later change of language does not
// reach m_stringMap through this method.
bool AppManager::stringLoad() {
    if (std::exchange(m_textsLoaded, true)) return true;

    const Language language = languageOf(VarList::getInstance()->getSVR_VAR_Language());
    // Of a key that both tables hold, the first one's text counts.
    for (const char* table : {"gm_string", "string"}) {
        const std::optional<Property> texts = Property::load(language.textFile(table));
        if (!texts) continue;
        for (const PropertyEntry& entry : texts->entries()) {
            // emplace leaves an existing key alone, which is what lets "gm_string" win over
            // "string". Assigning instead would reverse that.
            m_stringMap.emplace(entry.key, entry.value.text());
        }
    }
    return true;
}

std::string AppManager::getstringDataStr(const std::string& key) const {
    return getstringData(key);
}

std::string AppManager::getMultilineText(const std::string& key) const {
    std::string text = getstringData(key);
    // The tables mark a line break with a bar, so "A|B" becomes two lines.
    qvutils::ReplaceString(text, "|", "\n");
    return text;
}

// The pointer belongs to the map's entry, so it must not be freed or kept beyond that entry. An
// unknown key gives an empty text and never null.
const char* AppManager::getstringData(const std::string& key) const {
    const auto entry = m_stringMap.find(key);
    return entry != m_stringMap.end() ? entry->second.c_str() : "";
}

// Loads the file again on each call and bypasses m_stringMap, so it suits rare lookups.
std::string AppManager::getstringData(const std::string& fileName, const std::string& key) const {
    const std::optional<Property> texts = Property::load(fileName);
    return texts ? (*texts)[key].text() : "";
}

}  // namespace orvell
