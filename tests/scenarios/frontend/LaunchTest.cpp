// From the first screen to the menu: terms, consent, the logo and the first stage.
#include "scenarios/frontend/Menu.h"

namespace orvell::test {
namespace {

using testing::SizeIs;

constexpr Vec2 kAgree{360, 425};
constexpr Vec2 kLearnMore{597, 575};
constexpr Vec2 kBoardLeftButton{202, 425};
constexpr Vec2 kBoardRightButton{522, 425};
// Comes to {476, 160} on the screen, as the panel starts at x 231.
constexpr Vec2 kConsentOption = menu::onOptionPanel(160);
constexpr Vec2 kServiceBox{360, 720};
constexpr Vec2 kPersonalBox{360, 80};
constexpr Vec2 kCloseResult{619, 831};
constexpr Vec2 kSecondStage{235, 264};

std::string screenOf(Driver& game) {
    return game.state()["screen"].asString();
}

TEST(Launch, TheFirstInTheUsGoesFromTheLogoIntoStageOneAndItsProgressIsThereNextTime) {
    Driver game;
    // The back key neither ends the game here nor cuts the logo short: it still shows 3.3 seconds
    // later.
    game.back();
    game.wait(3.3);
    EXPECT_EQ(screenOf(game), "logo");

    const Json::Value play = game.waitForScreen("play")["play"];
    EXPECT_EQ(play["mode"], 0);
    EXPECT_EQ(play["stage"], 0);
    ASSERT_EQ(game.command("autoplay 300")["outcome"], "won");
    game.wait(15);
    game.tap(kCloseResult);

    // Read before the daily gift is taken, which is why the next launch is expected to show 30
    // more.
    const int rubies = game.waitForScreen("menu")["rubies"].asInt();
    game.tap(menu::kDailyGiftOk);
    game.tap(menu::kExit);
    game.tap(menu::kQuitYes);
    ASSERT_TRUE(game.hasEnded());

    game.relaunch();
    EXPECT_EQ(screenOf(game), "logo");
    EXPECT_EQ(game.waitForScreen("menu")["rubies"], rubies + 30);
    // Only if midnight has just passed is there another gift to take.
    game.tap(menu::kDailyGiftOk);
    game.tap(kSecondStage);
    // Stages count from 0, so this is the second one. It is open only because the win was saved
    // before the game was quit.
    EXPECT_EQ(game.waitForScreen("play")["play"]["stage"], 1);
}

TEST(Launch, AnInvitationLeadsToTheMenuEvenTheFirstTime) {
    Driver game;
    // Sent while the first screen shows. Without it a first launch would go on to stage one
    // instead of the menu.
    game.command(R"(event {"cmd":"gcminviteed"})");
    game.waitForScreen("menu");
    // The whole call log is searched as text, so it does not matter which call carried the answer.
    EXPECT_THAT(json::writeCompact(game.command("calls")), testing::HasSubstr("gcminviteedok"));
}

TEST(Launch, GermanyIsAskedForConsentUntilItAgrees) {
    Driver game({"--language", "de_DE", "--country", "DE"});
    EXPECT_EQ(screenOf(game), "consent");
    // Leaving by the back key stores no answer, so the relaunch has to ask again.
    game.back();
    ASSERT_TRUE(game.hasEnded());

    game.relaunch();
    EXPECT_EQ(screenOf(game), "consent");
    // Reading more must leave the question open, or the tap on agree would find nothing.
    game.tap(kLearnMore);
    EXPECT_THAT(game.callsTo("gdpr_openUrl"), SizeIs(1));
    game.tap(kAgree);
    game.waitForScreen("logo");

    game.relaunch();
    EXPECT_EQ(screenOf(game), "logo");
}

TEST(Launch, AKoreanDeviceMustTickBothBoxesOnce) {
    Driver game({"--language", "ko_KR", "--country", "KR"});
    // The service box is tapped twice, on and off again, which leaves only the personal box
    // ticked. The screen therefore has to stay until the next tap completes the pair.
    for (const Vec2 box : {kServiceBox, kServiceBox, kPersonalBox}) {
        game.tap(box);
    }
    game.wait(2);
    EXPECT_EQ(screenOf(game), "agree");
    game.tap(kServiceBox);
    game.waitForScreen("logo");
    game.waitForScreen("play");

    game.relaunch();
    EXPECT_EQ(screenOf(game), "logo");
}

TEST(Launch, AKoreanDeviceInEuropeGetsTheTermsAndThenConsent) {
    // The language calls for the terms and the country for the consent, and here both apply, the
    // terms first.
    Driver game({"--language", "ko_KR", "--country", "FR"});
    game.back();
    ASSERT_TRUE(game.hasEnded());

    game.relaunch();
    game.tap(kServiceBox);
    game.tap(kPersonalBox);
    EXPECT_EQ(game.waitForScreen("consent")["popups"], 1);
}

class WithdrawalTest : public MenuTest {
protected:
    Driver& agreeAndOpenMenu() {
        // openMenu would wait in vain, since the consent screen stands before the menu until it is
        // answered.
        Driver& game = launch({}, {"--country", "DE"});
        game.tap(kAgree);
        game.waitForScreen("menu");
        return game;
    }

    void openConsentPopup() {
        press(menu::kOptions);
        press(kConsentOption);
        // A failed ASSERT leaves only this helper, and the calling test runs on.
        ASSERT_EQ(popups(), 1);
    }
};

TEST_F(WithdrawalTest, WithdrawingEndsTheGameAndTheNextLaunchAsksAgain) {
    // Goes into the config file that the launch writes, so it has to come first.
    configure("consentHost", "consent.example");
    Driver& game = agreeAndOpenMenu();
    openConsentPopup();
    press(kLearnMore);
    EXPECT_EQ(game.callsTo("gdpr_openUrl").at(0)[0], "http://consent.example:33364/GdprServer/aosdesc.html");

    // The two popups swap sides: the right button withdraws in the first, the left one confirms in
    // the second.
    press(kBoardRightButton);
    game.tap(kBoardLeftButton);
    game.wait(1);
    ASSERT_TRUE(game.hasEnded());

    game.relaunch();
    EXPECT_EQ(screenOf(game), "consent");
}

TEST_F(WithdrawalTest, EveryOtherWayOutOfThePopupsKeepsIt) {
    Driver& game = agreeAndOpenMenu();
    for (const bool secondPopup : {false, true}) {
        for (const bool byBackKey : {false, true}) {
            openConsentPopup();
            if (secondPopup) press(kBoardRightButton);
            // Keeping the consent is the left button in the first popup and the right one in the
            // second.
            byBackKey ? pressBack() : press(secondPopup ? kBoardRightButton : kBoardLeftButton);
            // Leaving the second popup must close both, not fall back to the first.
            EXPECT_TRUE(menuIsIdle());
        }
    }
    // The window is closed with the question still showing.
    openConsentPopup();
    game.relaunch();
    EXPECT_EQ(screenOf(game), "logo");
}

TEST_F(WithdrawalTest, OutsideEuropeTheOptionsHaveNoConsentButton) {
    openMenu();
    press(menu::kOptions);
    press(kConsentOption);
    // The open option panel is not counted as a popup itself.
    EXPECT_EQ(popups(), 0);
}

}  // namespace
}  // namespace orvell::test
