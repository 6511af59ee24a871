// Bakes the two text files of every language, and the texts of the Korean agreement screen.
#include "baker/core/PropertyListWriter.h"
#include "baker/core/Steps.h"
#include "baker/sources/Recipe.h"
#include "baker/texts/Languages.h"

namespace orvell::baker {
namespace {

/// A panel of the agreement screen, and the numbers of the keys that it shows.
struct AgreementPanel {
    const char* name;
    unsigned firstKey;
    unsigned keyCount;
};

constexpr AgreementPanel kAgreementPanels[] = {{"service", 0, 94}, {"personal", 100, 42}};

Json::Value agreementTexts(const Recipe& agreement) {
    Json::Value texts;
    for (const AgreementPanel& panel : kAgreementPanels) {
        const Json::Value& paragraphs = agreement.list(panel.name);
        if (paragraphs.size() > panel.keyCount) {
            refuse(panel.name, "has more than " + std::to_string(panel.keyCount) + " paragraphs");
        }
        for (unsigned key = panel.firstKey; const Json::Value& paragraph : paragraphs) {
            texts["agree_cotent_" + std::to_string(key++)] = paragraph.asString();
        }
    }
    return texts;
}

void bakeAgreement(Job& job) {
    const Path source = "texts/agreement.json";
    const Json::Value texts =
        blaming(source, [&] { return Recipe::follow(job.readJson(source), agreementTexts); });
    job.write("raw/agree_k.xml", toPropertyList(texts));
}

void bakeTexts(Job& job) {
    bakeAgreement(job);
    for (const Language& language : languages()) {
        const Json::Value texts = readTexts(job, language);
        for (const std::string section : {"gm_string", "string"}) {
            job.write("raw/" + section + "_" + language.fileSuffix + ".xml", toPropertyList(texts[section]));
        }
    }
}

const Step kTexts("texts", "writes the text files of every language", bakeTexts);

}  // namespace
}  // namespace orvell::baker
