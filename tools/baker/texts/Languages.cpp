/*
 * Holds the list of languages and reads their text tables, each checked against the English one.
 * readTexts() loads both tables through readTable(), which checks their form, and then compares
 * their keys in both directions with keysMissingFrom(). A mismatch ends in a BakeError that names
 * the language's table.
 */
#include "baker/texts/Languages.h"

#include <algorithm>

namespace orvell::baker {
namespace {

// english() takes the first row, so English must stay there. The columns can differ: Korean reads
// texts/ko.json, but has the suffix k and the folder kor.
constexpr Language kLanguages[] = {
    {"en", "e", "en"},  {"ko", "k", "kor"}, {"ja", "j", "ja"},  {"zh-CN", "zh_cn", "zh_cn"},
    {"es", "es", "es"}, {"ru", "ru", "ru"}, {"pt", "pt", "pt"}, {"zh-TW", "zh_tw", "zh_tw"},
    {"de", "de", "de"}, {"fr", "fr", "fr"}, {"it", "it", "it"}, {"th", "th", "th"},
    {"id", "in", "in"}, {"vi", "vi", "vi"}, {"hi", "hi", "hi"}, {"tr", "tr", "tr"},
};

Json::Value readTable(Job& job, const Language& language) {
    const Path file = language.textTable();
    const Json::Value table = job.readJson(file);
    const auto isSection = [](const Json::Value& section) {
        return section.isObject() && std::all_of(section.begin(), section.end(),
                                                 [](const Json::Value& text) { return text.isString(); });
    };
    if (!table.isObject() || !std::all_of(table.begin(), table.end(), isSection)) {
        throw BakeError(file, "must hold sections that map keys to texts");
    }
    return table;
}

/// " section.key" for each key of `model` that `table` lacks or leaves empty.
std::string keysMissingFrom(const Json::Value& table, const Json::Value& model) {
    std::string keys;
    for (const std::string& section : model.getMemberNames()) {
        for (const std::string& key : model[section].getMemberNames()) {
            // A missing section or key reads as null, and null as an empty string, so one test
            // covers both of them and empty texts.
            if (table[section][key].asString().empty()) keys += " " + section + "." + key;
        }
    }
    return keys;
}

}  // namespace

std::span<const Language> languages() {
    return kLanguages;
}

Json::Value readTexts(Job& job, const Language& language) {
    const Json::Value original = readTable(job, english());
    const Json::Value texts = readTable(job, language);
    if (const std::string keys = keysMissingFrom(texts, original); !keys.empty()) {
        throw BakeError(language.textTable(), "has no text for" + keys);
    }
    // With the tables swapped, the same test finds keys that English lacks.
    if (const std::string keys = keysMissingFrom(original, texts); !keys.empty()) {
        throw BakeError(language.textTable(), "English has no text for" + keys);
    }
    return texts;
}

}  // namespace orvell::baker
