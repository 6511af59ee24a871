// A running engine with a host that records what the toolkit asks of it.
#pragma once

#include <filesystem>

#include "support/EngineTest.h"
#include "toolkit/ToolkitHost.h"

namespace orvell::test {

class ToolkitTest : public EngineTest, private ToolkitHost {
protected:
    ToolkitTest() { ToolkitHost::install(this); }
    ~ToolkitTest() override { ToolkitHost::install(nullptr); }

    /// The game's own shader sources, without the rest of its resources.
    void useShaders() const {
        std::filesystem::copy(ORVELL_SOURCE_DIR "/assets/shaders", resources().pathOf("raw"));
    }

    Vec2 m_fit{1, 1};
    int m_clicks = 0;
    std::vector<std::string> m_downloaded;

private:
    Vec2 screenFitFactors() const override { return m_fit; }
    void playButtonClick() override { ++m_clicks; }
    void onImageDownloaded(const std::string& fileName) override { m_downloaded.push_back(fileName); }
};

}  // namespace orvell::test
