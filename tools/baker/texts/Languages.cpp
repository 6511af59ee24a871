#include "baker/texts/Languages.h"

#include <algorithm>

namespace orvell::baker {
namespace {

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

}  // namespace

std::span<const Language> languages() {
    return kLanguages;
}

bool isTranslated(Job& job, const Language& language) {
    return std::ranges::any_of(job.list("texts"), [&](const Path& file) {
        return file.filename() == language.textTable().filename();
    });
}

Json::Value readTexts(Job& job, const Language& language) {
    Json::Value texts = readTable(job, english());
    if (!isTranslated(job, language)) return texts;
    const Json::Value translation = readTable(job, language);
    for (const std::string& section : translation.getMemberNames()) {
        for (const std::string& key : translation[section].getMemberNames()) {
            if (!texts[section].isMember(key)) {
                throw BakeError(language.textTable(), "English has no \"" + key + "\" in " + section);
            }
            texts[section][key] = translation[section][key];
        }
    }
    return texts;
}

}  // namespace orvell::baker
