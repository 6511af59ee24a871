// Who is asked for consent, and the popup's answer when nobody gave one.
#include "engine/platform/StaticCall.h"
#include "frontend/consent/GdprManager.h"
#include "frontend/consent/GdprPopLayer.h"
#include "support/EngineTest.h"
#include "support/HttpServer.h"

namespace orvell::test {
namespace {

// Tests who is asked for consent by starting the manager afresh under a chosen country. The
// fixture is itself the handler of platform calls and answers every one with m_country, so
// launchIn sets the country first and then replaces the manager, as a new launch would. What an
// earlier launch stored can still affect a later one in the same test. The handler is taken away
// after the manager is gone.
class ConsentTest : public EngineTest, public StaticCallHandler {
protected:
    ConsentTest() { setStaticCallHandler(this); }
    ~ConsentTest() override {
        GdprManager::purgeGdprManager();
        setStaticCallHandler(nullptr);
    }

    std::optional<CallValue> invoke(const StaticCall&) override { return m_country; }

    GdprManager& launchIn(const std::string& country) {
        m_country = country;
        GdprManager::purgeGdprManager();
        return *GdprManager::getInstance();
    }

    std::string m_country;
};

TEST_F(ConsentTest, OnlyEuropeIsAsked) {
    // Two-letter and three-letter codes count, in small letters too; a code that is too short,
    // empty or no country asks nobody.
    for (const auto& [country, asked] : {std::pair{"gb", true},
                                         {"NO", true},
                                         {"FRA", true},
                                         {"US", false},
                                         {"CH", false},
                                         {"D", false},
                                         {"", false},
                                         {"NULL", false}}) {
        GdprManager& manager = launchIn(country);
        // The flag is set anew each time, because a country outside the region turns it off.
        manager.setGdprCheckOn(true);
        EXPECT_EQ(manager.checkGdprOn(), asked) << country;
        EXPECT_EQ(manager.getGdprCheckOn(), asked) << country;
    }
}

TEST_F(ConsentTest, APlayerFirstSeenOutsideEuropeIsNeverAsked) {
    // The launch in the US leaves its answer behind, so the later one in Germany does not ask.
    launchIn("US").checkGdprOn();
    EXPECT_FALSE(launchIn("DE").checkGdprOn());
}

TEST_F(ConsentTest, TheRegionCheckNeedsAYesInTime) {
    HttpServer server;
    server.serve("/yes", "yes");
    server.serve("/no", "N");
    for (const auto& [path, needed] : {std::pair{"/yes", true}, {"/no", false}, {"/absent", false}}) {
        GdprManager& manager = launchIn("");
        manager.checkIp(server.url(path));
        // The watchdog counts steps, which a test runs much faster than the network.
        director().pause();
        ASSERT_TRUE(finishHttpRequests());
        director().resume();
        EXPECT_EQ(manager.needsConsentScreen(), needed) << path;
    }

    server.stall("/silent");
    GdprManager& manager = launchIn("");
    manager.checkIp(server.url("/silent"));
    // While no reply has come the screen counts as needed; after about three seconds the watchdog
    // settles it as not needed.
    EXPECT_TRUE(manager.needsConsentScreen());
    stepSeconds(3.1f);
    EXPECT_FALSE(manager.needsConsentScreen());
}

TEST_F(ConsentTest, AnAbandonedPopupAnswersNoUnlessItsScreenHasGoneToo) {
    int answers = 0;
    const auto askOnNewScreen = [&] {
        QvLayer* screen = show(makeInitialized<QvLayer>());
        GdprPopLayer* popup = GdprPopLayer::show(*screen, GdprPopLayer::Page::Consent, nullptr);
        // The callback is tied to the screen and is dropped once that is gone.
        popup->setNoClickFunc({screen, [&] { ++answers; }});
        step();
        return popup;
    };

    GdprPopLayer* popup = askOnNewScreen();
    popup->m_pParentLayer->removeLayer(popup);
    step();
    EXPECT_EQ(answers, 1);

    askOnNewScreen()->m_pParentLayer->removeFromParent();
    step();
    EXPECT_EQ(answers, 1);
}

}  // namespace
}  // namespace orvell::test
