// The menu's side panels, their buttons, and the back key.
#include "engine/io/SettingsStore.h"
#include "scenarios/frontend/Menu.h"

namespace orvell::test {
namespace {

using testing::SizeIs;

// One row of the table that PanelTest runs over. The points are screen positions, and opener is
// the menu button that brings the panel out.
struct Panel {
    const char* name;
    Vec2 opener;
    Vec2 closeButton;
    Vec2 beside;
    /// A bare spot on the panel, and the way that a swipe closes it.
    Vec2 grip;
    // The sign by which a swipe's distance is multiplied: -1 closes to the left, 1 to the right.
    float outward;
};

// GoogleTest finds this by its name and argument type, and PrintToStringParamName builds the test
// names from it. Panel names must therefore stay free of spaces and punctuation.
void PrintTo(const Panel& panel, std::ostream* out) {
    *out << panel.name;
}

class PanelTest : public MenuTest, public testing::WithParamInterface<Panel> {
protected:
    /// With no panel open the back key asks about quitting, and is then pressed again to cancel.
    bool backKeyClosesAPanel() {
        // If the key closed a panel, no popup shows. Otherwise the quit popup is up and the second
        // press takes it away, so the menu is clear after either answer and callers can ask again
        // in a loop.
        pressBack();
        if (popups() == 0) return true;
        pressBack();
        return false;
    }
};

TEST_P(PanelTest, ClosesByItsButtonOrATapBesideIt) {
    const Panel& panel = GetParam();
    openMenu();
    press(panel.opener);
    // A plain press on the panel's bare spot must leave it open, which the back key then confirms.
    press(panel.grip);
    EXPECT_TRUE(backKeyClosesAPanel());

    for (const Vec2 place : {panel.closeButton, panel.beside}) {
        press(panel.opener);
        press(place);
        EXPECT_FALSE(backKeyClosesAPanel());
    }
    EXPECT_TRUE(menuIsIdle());
}

TEST_P(PanelTest, ClosesByAQuickSwipeOfMoreThanSeventyUnitsOutward) {
    // The rows sit on both sides of each limit. 71 units close the panel and 70 do not; 28 steps
    // still count as quick, while 32 are too slow even for 150 units. The negative distance goes
    // inward.
    const struct {
        float distance;
        int steps;
        bool closes;
    } swipes[] = {{71, 6, true}, {71, 28, true}, {70, 6, false}, {150, 32, false}, {-150, 6, false}};

    const Panel& panel = GetParam();
    Driver& game = openMenu();
    for (const auto& swipe : swipes) {
        press(panel.opener);
        // For 71 units the GameService grip moves from x 245 to 174, and the Options grip from 476
        // to 547.
        game.drag(panel.grip, panel.grip + Vec2{swipe.distance * panel.outward, 0}, swipe.steps);
        game.wait(0.3);
        EXPECT_EQ(backKeyClosesAPanel(), !swipe.closes)
            << swipe.distance << " in " << swipe.steps << " steps";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Menu, PanelTest,
    testing::Values(Panel{"GameService", menu::kGameService, {54, 1077}, {600, 600}, {245, 1230}, -1},
                    Panel{"Options", menu::kOptions, {663, 1077}, {115, 264}, {476, 1230}, 1}),
    testing::PrintToStringParamName());

TEST_F(MenuTest, TheGameServicePanelWorksOnlyWhileSignedIn) {
    constexpr Vec2 kAchievements{245, 810};
    constexpr Vec2 kLeaderboards{245, 680};
    constexpr Vec2 kSignInOrOut{245, 182};
    openMenu();
    press(menu::kGameService);
    serviceCommands();

    // Six presses give only four commands. The first press on achievements comes before signing in
    // and the last one on leaderboards after signing out, so neither may send anything.
    for (const Vec2 button :
         {kAchievements, kSignInOrOut, kAchievements, kLeaderboards, kSignInOrOut, kLeaderboards}) {
        press(button);
    }
    std::vector<std::string> commands = serviceCommands();
    std::erase(commands, "changejavadata");
    EXPECT_THAT(commands,
                testing::ElementsAre("googlelogin", "googleachivement", "googleleaderboard", "googlelogout"));
}

TEST_F(MenuTest, TheOptionsSwitchSoundAndOpenTheirLinks) {
    configure("helpUrl", "https://help.example/en");
    Driver& game = openMenu();
    press(menu::kOptions);

    // The store is opened afresh on each call, so it shows what the game has written by then. A
    // missing key reads as true, so a false result proves that the switch was saved.
    const auto stored = [&](const char* key) {
        return SettingsStore(m_data.pathOf(SettingsStore::kFileName)).getBool(key, true);
    };
    press(menu::onOptionPanel(940, 140));
    EXPECT_FALSE(stored("snd_on"));
    // Music goes off before sound comes back on, which shows that the two switches are stored
    // apart.
    press(menu::onOptionPanel(940, 350));
    press(menu::onOptionPanel(940, 140));
    EXPECT_TRUE(stored("snd_on"));
    EXPECT_FALSE(stored("music_on"));

    for (const auto& [y, method] :
         {std::pair{680.f, "goQuorvelYouTube"}, {550.f, "goMarketApp"}, {290.f, "goshare"}}) {
        press(menu::onOptionPanel(y));
        EXPECT_THAT(game.callsTo(method), SizeIs(1)) << method;
    }
    press(menu::onOptionPanel(420));
    EXPECT_EQ(game.callsTo("openUrl").at(0)[0], "https://help.example/en");
}

TEST_F(MenuTest, TheQuitPopupHoldsTheMenuUntilItIsAnswered) {
    Driver& game = openMenu();
    press(menu::kExit);
    // This press falls on the menu under the popup. Had it opened the panel, the menu would not be
    // idle after the answer.
    press(menu::kOptions);
    press(menu::kQuitNo);
    EXPECT_TRUE(menuIsIdle());

    pressBack();
    game.command("background");
    game.command("foreground");
    press(menu::kRubyCounter);
    EXPECT_EQ(popups(), 1) << "coming back must not switch the menu on under the popup";

    press({360, 114});
    EXPECT_THAT(game.callsTo("goGoogleQuorvel"), SizeIs(1));
    press(menu::kQuitYes);
    EXPECT_TRUE(game.hasEnded());
}

}  // namespace
}  // namespace orvell::test
