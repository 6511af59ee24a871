#include "baker/core/Steps.h"

#include "baker/core/Sheets.h"

namespace orvell::baker {
namespace {

void copySources(Job& job) {
    for (const std::string& source : job.arguments()) {
        job.write("raw" / Path(source).filename(), job.read(source));
    }
}

const Step kCopy("copy", "SOURCE...: copies files to raw/", copySources);
const Step kSheets("sheets", "STEP...: packs the frames that these steps contributed", bakeSheets);

}  // namespace

Step::Step(const std::string& command, std::string summary, void (*run)(Job&))
    : summary(std::move(summary)), run(run) {
    all().emplace(command, *this);
}

std::map<std::string, Step>& Step::all() {
    static std::map<std::string, Step> steps;
    return steps;
}

}  // namespace orvell::baker
