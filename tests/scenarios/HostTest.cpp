// The desktop's stand-ins for the phone's services, with the real game and real files.
#include <cstdlib>
#include <filesystem>

#include "engine/io/Files.h"
#include "frontend/Menu.h"

namespace orvell::test {
namespace {

using testing::HasSubstr;
using testing::Not;

// This point and the next two lie on the panel that menu::kGameService opens, so that has to be
// pressed first.
constexpr Vec2 kSignInOrOut{245, 182};
constexpr Vec2 kAchievements{245, 810};
constexpr Vec2 kLeaderboards{245, 680};
// The two packs can be tapped only while the shop is open.
constexpr Vec2 kSmallestRubyPack{360, 892};
constexpr Vec2 kThirdRubyPack{360, 586};
constexpr Vec2 kHelp = menu::onOptionPanel(420);
constexpr int kSmallestPackRubies = 300;
constexpr int kThirdPackRubies = 1100;
constexpr int kDailyGiftRubies = 30;

class HostTest : public MenuTest {
protected:
    // Waits for the menu, since the presses that follow are aimed at it.
    static void relaunchIntoMenu(Driver& game) {
        game.relaunch();
        game.waitForScreen("menu");
    }

    // Leaves the panel open: press its other buttons next, or go back before using the menu.
    void signIn() {
        press(menu::kGameService);
        press(kSignInOrOut);
    }
};

TEST_F(HostTest, APaymentThatWasNeverCreditedWaitsForTheNextLaunch) {
    Driver& game = openMenu();
    press(menu::kShop);
    game.tap(kSmallestRubyPack);
    // The tap only pays; the credit follows with a later poll. This makes sure that the kill falls
    // in between.
    ASSERT_EQ(rubies(), kStartingRubies);
    game.kill();

    // The first launch must credit the payment and the second must not do so again, so both expect
    // the same 300 rubies on top.
    for (int launch = 0; launch < 2; ++launch) {
        relaunchIntoMenu(game);
        press(menu::kShop);
        game.wait(3);
        EXPECT_EQ(rubies(), kStartingRubies + kSmallestPackRubies);
    }
}

TEST_F(HostTest, APaymentThatWasCreditedButNeverConfirmedIsNotCreditedAgain) {
    Driver& game = openMenu();
    press(menu::kShop);
    game.tap(kThirdRubyPack);
    // Taken while the payment is still pending. Writing it back after the kill pairs a store that
    // knows of no confirmation with a save that already holds the credit.
    const std::string storeBeforeConfirming = m_data.read("store.json");
    ASSERT_THAT(storeBeforeConfirming, HasSubstr("pelmorad2_ruby_10000"));
    game.wait(1.1);
    ASSERT_EQ(rubies(), kStartingRubies + kThirdPackRubies);
    // Killed with the credit saved, before the store has taken note of the confirmation.
    game.kill();
    m_data.write("store.json", storeBeforeConfirming);

    relaunchIntoMenu(game);
    press(menu::kShop);
    game.wait(2);
    // A second credit would make it 2200 rubies on top instead of 1100.
    EXPECT_EQ(rubies(), kStartingRubies + kThirdPackRubies);
    EXPECT_THAT(m_data.read("store.json"), Not(HasSubstr(R"("product")"))) << "the payment is still pending";

    // A new purchase of the same pack must still count, so a payment may not be passed over merely
    // because its product was bought before.
    game.tap(kThirdRubyPack);
    game.wait(2);
    EXPECT_EQ(rubies(), kStartingRubies + 2 * kThirdPackRubies);
}

TEST_F(HostTest, TheCloudCopyRescuesADamagedSaveOfAPlayerWhoStaysSignedIn) {
    Driver& game = openMenu({.questIndex = 12});
    signIn();
    pressBack();
    press(menu::kVideo);
    // Waits for any change, so the test does not depend on how much a video earns.
    game.waitUntil([](const Json::Value& state) { return state["rubies"] != kStartingRubies; });
    const int earned = rubies();
    game.quit();

    // Written only after the game has ended, so that its own last save cannot replace the
    // scribbles.
    m_data.write("qvsave0.sav", "scribbles");
    game.relaunch();
    game.wait(1);
    EXPECT_EQ(rubies(), earned);
    EXPECT_EQ(game.state()["questIndex"], 12);
    // The damaged file is set aside with its contents and not deleted.
    EXPECT_EQ(m_data.read("qvsave0.sav.damaged"), "scribbles");
}

TEST_F(HostTest, StartingAfreshNeverDestroysTheCloudCopy) {
    Driver& game = openMenu({.questIndex = 12});
    // The first round opens the shop and the other four buy a pack, with time for each to be
    // credited. This puts the cloud's copy ahead of the fresh save made below.
    for (int purchase = 0; purchase < 5; ++purchase) {
        press(purchase == 0 ? menu::kShop : kSmallestRubyPack);
        game.wait(2);
    }
    game.quit();
    const std::string newerCopy = m_data.read("cloud.json");
    ASSERT_NE(newerCopy, "");

    // Starting afresh while signed out sends copies whose index begins again from 1.
    std::filesystem::remove(m_data.pathOf("qvsave0.sav"));
    game.relaunch();
    game.command("start stage 0");
    game.command("background");
    // Shows that a copy was sent. Without this, an unchanged cloud.json could also mean that
    // nothing had been tried.
    ASSERT_THAT(serviceCommands(), testing::Contains("changejavadata"));
    EXPECT_EQ(rubies(), kStartingRubies);
    EXPECT_EQ(m_data.read("cloud.json"), newerCopy);

    // Each trip to the background raises the index, until the fresh save overtakes the cloud's.
    for (int trip = 0; trip < 50; ++trip) {
        game.command("foreground");
        game.command("background");
    }
    EXPECT_NE(m_data.read("cloud.json"), newerCopy);
    // Once overtaken, the old copy is kept beside the new one. The later trips replace only copies
    // of the fresh save, so no second file may appear.
    EXPECT_EQ(m_data.read("cloud.json.replaced"), newerCopy);
    EXPECT_FALSE(std::filesystem::exists(m_data.pathOf("cloud.json.replaced2")));
}

TEST_F(HostTest, ScoresAndAchievementsAreKeptAndShown) {
    Driver& game = openMenu({.questIndex = 3}, {"--verbose", "--name", "Robin"});
    game.command("start stage 0");
    ASSERT_EQ(game.command("autoplay 200")["outcome"], "won");
    // What is shown below comes from a new process, so it must have been kept on disk.
    relaunchIntoMenu(game);
    signIn();
    press(kLeaderboards);
    press(kAchievements);
    EXPECT_THAT(game.log(), testing::ContainsRegex("toast: Robin\nStars: [6-8]\n"));
    EXPECT_THAT(game.log(), HasSubstr("toast: Achievements: 1 / 9\nStars: 3\n"));
}

TEST_F(HostTest, TheDailyGiftComesOnceADay) {
    // These two zones are 26 hours apart, so it is always a later day in the second.
    setenv("TZ", "WEST+12", 1);
    // In TZ the sign counts westward: WEST+12 is 12 hours behind UTC and EAST-14 is 14 ahead. The
    // zone is set before each launch because a process takes over its environment when it starts.
    Driver& game = openMenu({.dailyGiftDue = true});
    // Presses the button whether or not a gift is shown, and returns everything gained since the
    // start, not the last gift alone: 30, then 60, then still 60.
    const auto takeGiftIfOffered = [&] {
        press(menu::kDailyGiftOk);
        game.wait(1);
        return rubies() - kStartingRubies;
    };
    EXPECT_EQ(takeGiftIfOffered(), kDailyGiftRubies);

    setenv("TZ", "EAST-14", 1);
    relaunchIntoMenu(game);
    EXPECT_EQ(takeGiftIfOffered(), 2 * kDailyGiftRubies);

    setenv("TZ", "WEST+12", 1);
    relaunchIntoMenu(game);
    EXPECT_EQ(takeGiftIfOffered(), 2 * kDailyGiftRubies) << "turning the clock back earns nothing";
}

TEST_F(HostTest, OnlyWebAddressesAreOpenedAndToastsSpeakThePlayersLanguage) {
    // Set before the launch, so that the game starts with this address.
    configure("helpUrl", "file:///etc/passwd");
    Driver& game = openMenu({}, {"--verbose", "--language", "de_AT"});
    press(menu::kOptions);
    press(kHelp);

    const Json::Value texts =
        json::parseObject(files::read(ORVELL_SOURCE_DIR "/assets/texts/de.json").value()).value();
    // The player's de_AT has no table of its own here: the text is expected from de.json.
    const std::string refusal = texts["string"]["host_no_link"].asString();
    // An empty text would let the check below pass on any toast at all.
    ASSERT_NE(refusal, "");
    // Only the part before the first '|', the mark for a line break, is compared. Without one,
    // find() returns npos and substr() takes the whole text.
    EXPECT_THAT(game.log(), HasSubstr("toast: " + refusal.substr(0, refusal.find('|'))));
    EXPECT_THAT(game.log(), Not(HasSubstr("toast: file:")));
}

}  // namespace
}  // namespace orvell::test
