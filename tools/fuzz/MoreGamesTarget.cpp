// The more-games description, and the page that is built from it.
#include <cstdlib>

#include "engine/net/HttpClient.h"
#include "engine/scene/Director.h"
#include "frontend/promotion/MoreManager.h"
#include "frontend/promotion/MoreScene.h"
#include "fuzz/Target.h"
#include "monkey/MoreGames.h"

namespace orvell::fuzz {
namespace {

/// The game fetches whatever a description names. Behind a proxy that is not there, nothing is even looked
/// up.
void cutOffTheNetwork() {
    for (const char* name : {"http_proxy", "https_proxy", "all_proxy"}) {
        setenv(name, "http://127.0.0.1:1", 1);
    }
    unsetenv("no_proxy");
    unsetenv("NO_PROXY");
}

class MoreGamesTarget : public Target {
public:
    MoreGamesTarget() { cutOffTheNetwork(); }

    std::vector<std::string> seeds() override { return {m_description}; }

    void run(std::string_view input) override {
        monkey::deliverMoreGames(std::string(input));
        HttpClient::shutDown();
        MoreManager& manager = *MoreManager::getInstance();
        // The first answer is left to chance.
        manager.isMoreViewOk();
        if (manager.isMoreViewOk()) director().runScene(MoreScene::scene());
        game().step();
        drawSometimes();
    }

private:
    const std::string m_description = monkey::prepareMoreGames();
};

}  // namespace

std::unique_ptr<Target> makeMoreGamesTarget() {
    return std::make_unique<MoreGamesTarget>();
}

}  // namespace orvell::fuzz
