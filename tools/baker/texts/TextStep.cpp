// Bakes the two text files of every language.
#include "baker/core/PropertyListWriter.h"
#include "baker/core/Steps.h"
#include "baker/texts/Languages.h"

namespace orvell::baker {
namespace {

void bakeTexts(Job& job) {
    for (const Language& language : languages()) {
        const Json::Value texts = readTexts(job, language);
        for (const std::string section : {"gm_string", "string"}) {
            job.write("raw/" + section + "_" + language.fileSuffix + ".xml", toPropertyList(texts[section]));
        }
    }
}

const Step kTexts("texts", "Writes the text files of every language", bakeTexts);

}  // namespace
}  // namespace orvell::baker
