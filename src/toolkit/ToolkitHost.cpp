/*
 * Keeps the one application object that the toolkit calls back, and answers with a host that does
 * nothing while none is installed, so callers need no null check.
 */
#include "toolkit/ToolkitHost.h"

namespace orvell {
namespace {

class NoHost : public ToolkitHost {
public:
    Vec2 screenFitFactors() const override { return {1, 1}; }
    void playButtonClick() override {}
    void onImageDownloaded(const std::string&) override {}
};

ToolkitHost* s_installed = nullptr;

}  // namespace

void ToolkitHost::install(ToolkitHost* host) {
    s_installed = host;
}

ToolkitHost& ToolkitHost::current() {
    static NoHost none;
    return s_installed ? *s_installed : none;
}

}  // namespace orvell
