// The popups that greet the player on the menu, and the ways of getting rubies.
#include "engine/io/SettingsStore.h"
#include "scenarios/frontend/Menu.h"
#include "support/HttpServer.h"

namespace orvell::test {
namespace {

using testing::Contains;
using testing::Not;
using testing::SizeIs;

using GiftsTest = MenuTest;

TEST_F(GiftsTest, ThePopupsComeOneAtATimeInTheirOrder) {
    // Nine earlier launches, unlike the default of one, bring up the cloud-save question. With the
    // gift notice before it and the daily gift after it, three popups are due.
    Driver& game = openMenu({.earlierLaunches = 9, .notificationGift = 50, .dailyGiftDue = true});
    EXPECT_EQ(popups(), 1);
    EXPECT_EQ(rubies(), kStartingRubies + 50);

    game.command("background");
    game.command("foreground");
    EXPECT_EQ(popups(), 1) << "coming back must not pile the next popup on this one";

    press(menu::kNoticeOk);
    EXPECT_EQ(popups(), 1) << "the cloud-save question";
    press(menu::kQuestionYes);
    EXPECT_THAT(serviceCommands(), Contains("googlelogin"));

    EXPECT_EQ(popups(), 1) << "the daily gift";
    EXPECT_FALSE(menuIsIdle());
    // A plain tap does not wait for the popup to close, so the press after it lands while the gift
    // is being taken. The 30 rubies must still be paid once.
    game.tap(menu::kDailyGiftOk);
    press(menu::kDailyGiftOk);
    EXPECT_EQ(rubies(), kStartingRubies + 50 + 30);
    EXPECT_TRUE(menuIsIdle());

    game.relaunch();
    // The notice, the question and the daily gift have all been used up, so the next launch has
    // nothing to show.
    EXPECT_EQ(game.waitForScreen("menu")["popups"], 0);
    EXPECT_EQ(rubies(), kStartingRubies + 50 + 30);
}

TEST_F(GiftsTest, TheBackKeyAnswersEachPopupAndDeclinesTheDailyGift) {
    openMenu({.earlierLaunches = 9, .notificationGift = 50, .dailyGiftDue = true});
    for (int popup = 0; popup < 3; ++popup) {
        pressBack();
    }
    EXPECT_THAT(serviceCommands(), Not(Contains("googlelogin")));
    EXPECT_TRUE(menuIsIdle());
    // The 50 rubies are credited before their notice is answered and stay, while the daily 30 are
    // paid only for OK.
    EXPECT_EQ(rubies(), kStartingRubies + 50);
}

TEST_F(GiftsTest, PromotionsWithoutAPictureOfTheirOwnAreSkipped) {
    // Two of the five can be shown: the others have no file, no usable file name, or a file that
    // is no picture.
    const std::vector<std::string> addresses{"http://cdn/absent.png", "http://cdn/first.png", "http://cdn/..",
                                             "http://cdn/damaged.png", "http://cdn/second.png"};
    SettingsStore settings(m_data.pathOf(SettingsStore::kFileName));
    settings.setBool("CDN_CROSS_ON", true);
    settings.setInt("CDN_CROSS_CNT", static_cast<int>(addresses.size()));
    for (std::size_t entry = 0; entry < addresses.size(); ++entry) {
        settings.setText("CDN_CROSS_URL" + std::to_string(entry), addresses[entry]);
        settings.setText("CDN_CROSS_PACKAGE" + std::to_string(entry), "game" + std::to_string(entry));
    }
    // The entries have to be on disk before openMenu, which opens the same settings file again to
    // add the launch count.
    settings.flush();
    // A picture is looked up in the data folder under the last part of its address.
    m_data.write("first.png", plainPicture(90, 160));
    m_data.write("damaged.png", "not a picture");
    m_data.write("second.png", plainPicture(90, 160));

    Driver& game = openMenu();
    // A press in the corner closes the first promotion; one in the middle follows the second. That
    // is entry 4 in the settings, so game4 shows that skipped entries keep their numbers.
    press({700, 1260});
    EXPECT_EQ(popups(), 1);
    press({360, 640});
    EXPECT_EQ(game.callsTo("cross_goMarketApp").at(0)[1], "game4");
    EXPECT_TRUE(menuIsIdle());
}

TEST_F(GiftsTest, AVideoPaysThirtyRubiesOnceItIsReady) {
    Driver& game = openMenu();
    game.tap(menu::kVideo);
    // Right after the menu opens no video is ready, and the button must not ask for one.
    EXPECT_THAT(game.callsTo("showVideoAd"), SizeIs(0));

    game.wait(1);
    press(menu::kVideo);
    // The second press comes while the first video is under way and must not start another.
    press(menu::kVideo);
    EXPECT_THAT(game.callsTo("showVideoAd"), SizeIs(1));
    game.wait(2);
    EXPECT_EQ(rubies(), kStartingRubies + 30);
}

TEST_F(GiftsTest, TheRewardClaimShowsWhatTheServerGrants) {
    HttpServer server;
    // Settings are written out at launch, so this has to come before openMenu.
    configure("rewardHost", "127.0.0.1:" + std::to_string(server.port()));
    Driver& game = openMenu();

    // The second reply grants nothing: the notice still appears, but the total stays at 300 + 120.
    for (const char* reply : {"120", "0"}) {
        server.serve("/QuorvelGameData/GameReward.aspx", reply);
        press(menu::kOptions);
        press(menu::onOptionPanel(810));
        // The reply comes over a real socket, so the wait cannot go by the game's own seconds.
        game.waitInRealTime([](const Json::Value& state) { return state["popups"] == 1; });
        press(menu::kNoticeOk);
        EXPECT_EQ(rubies(), kStartingRubies + 120);
        EXPECT_TRUE(menuIsIdle());
    }
}

// --- The shop

using ShopTest = MenuTest;

constexpr Vec2 kFirstRubyPack{360, 892};
constexpr Vec2 kPackageTab{532, 1045};
constexpr Vec2 kSecondPackage{360, 275};
constexpr Vec2 kCloseShop{662, 1140};

TEST_F(ShopTest, APurchaseIsCreditedOnceAndSurvivesACrash) {
    Driver& game = openMenu();
    press(menu::kShop);
    press(kPackageTab);
    press(kSecondPackage);
    EXPECT_EQ(game.callsTo("purchase").at(0)[1], "pelmorad2_rpack_100000");

    // The menu and the shop are both polling.
    game.wait(5);
    // Killed rather than quit, the game gets no chance to save on its way out. The purchase has to
    // be on disk already.
    game.kill();
    game.relaunch();
    game.waitForScreen("menu");
    // Opening the shop again gives the old payment another chance to be credited. A second credit
    // would make 24300 rubies instead of 12300.
    press(menu::kRubyCounter);
    game.wait(2);

    const Json::Value state = game.state();
    EXPECT_EQ(state["rubies"], kStartingRubies + 12000);
    EXPECT_EQ(state["fire"], 3 + 35);
    EXPECT_EQ(state["sameColor"], 3 + 35);
}

TEST_F(ShopTest, APaymentThatArrivesAfterTheShopHasClosedIsStillCredited) {
    Driver& game = openMenu();
    press(menu::kShop);
    press(kFirstRubyPack);
    game.wait(2);
    EXPECT_EQ(rubies(), kStartingRubies + 300);

    // Tapped without the settling wait, so that the shop is closed before the payment arrives.
    game.tap(kFirstRubyPack);
    press(kCloseShop);
    EXPECT_EQ(popups(), 0);
    game.wait(2);
    EXPECT_EQ(rubies(), kStartingRubies + 600);
}

}  // namespace
}  // namespace orvell::test
