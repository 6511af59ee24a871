// The more-games page, fed by a real HTTP server.
#include <set>

#include "scenarios/frontend/Menu.h"
#include "support/HttpServer.h"

namespace orvell::test {
namespace {

using testing::SizeIs;

// The twelve games fill a grid of three columns and four rows. The taps in the first test work out
// their places from that, so a change here needs room on the page too.
constexpr int kGames = 12;
constexpr Vec2 kPageMoreButton{130, 70};
constexpr Vec2 kPageStartButton{590, 70};

class MoreGamesTest : public MenuTest {
protected:
    /// Launches, and holds the logo until every picture has been stored.
    Driver& launchWithRate(int rate) {
        // The page and its pictures are being served before the game starts, so it finds them
        // however early it asks.
        serveDescription(rate);
        Driver& game = launch();
        waitForPictures(game);
        return game;
    }

    HttpServer m_server;

private:
    std::string servePicture(const std::string& name, int width, int height) {
        // The URL that goes into the description leaves out the ".webp" under which the picture is
        // served, so a request only succeeds if the game adds it. The full name is kept because
        // waitForPictures() looks for it among the stored files.
        m_pictures.push_back(name + ".webp");
        m_server.serve("/" + m_pictures.back(), plainPicture(width, height));
        return m_server.url("/" + name);
    }

    void serveDescription(int rate) {
        Json::Value description;
        description["RATE"] = rate;
        description["BG_IMG_URL_COL"] = servePicture("background", 72 * 5, 128 * 5);
        description["ICONBACK_IMG_URL"] = servePicture("frame", 90, 100);
        for (const std::string name : {"GOTIT", "MORE", "START", "X"}) {
            description[name + "_IMG_URL"] = servePicture(name, 100, 50);
        }
        for (int index = 0; index < kGames; ++index) {
            // append() makes "PACKAGE" an array on the first pass and returns the new element,
            // which is then filled in place.
            Json::Value& game = description["PACKAGE"].append(Json::objectValue);
            game["AOS_PACKAGE"] = "game" + std::to_string(index);
            game["IMG_URL"] = servePicture("icon" + std::to_string(index), 80, 80);
        }
        m_server.serve("/more.json", json::writeCompact(description));
        configure("moreGamesUrl", m_server.url("/more.json"));
    }

    /// In the background replies are still taken, but the logo's time does not pass.
    void waitForPictures(Driver& game) {
        game.command("background");
        // The downloads run on the wall clock, so waiting in the game's own time would not help
        // them along.
        game.waitInRealTime([&](const Json::Value&) {
            return std::ranges::all_of(m_pictures, [&](const std::string& name) { return m_data.has(name); });
        });
        game.command("foreground");
    }

    std::vector<std::string> m_pictures;
};

TEST_F(MoreGamesTest, ThePageCanFollowTheLogoAndShowsEachGameOnce) {
    Driver& game = launchWithRate(100);
    game.waitForScreen("more");

    for (int index = 0; index < kGames; ++index) {
        // Index 5, for example, is column 2 of row 1, so the tap lands at 124 + 472 = 596 and 330
        // + 229 = 559.
        game.tap({124.0f + 236 * (index % 3), 330.0f + 229 * (index / 3)});
    }
    // Repeated names collapse in the set, so twelve entries mean that the twelve taps opened
    // twelve different games.
    std::set<std::string> opened;
    for (const Json::Value& arguments : game.callsTo("cross_goMarketApp")) {
        opened.insert(arguments[1].asString());
    }
    EXPECT_THAT(opened, SizeIs(kGames));

    game.tap(kPageMoreButton);
    EXPECT_THAT(game.callsTo("goGoogleQuorvel"), SizeIs(1));
    game.tap(kPageStartButton);
    game.waitForScreen("menu");
}

TEST_F(MoreGamesTest, TheMenuOpensItWhateverTheRateAndTheBackKeyReturns) {
    Driver& game = launchWithRate(0);
    game.waitForScreen("menu");
    game.tap(menu::kMoreGames);
    game.waitForScreen("more");
    game.back();
    game.waitForScreen("menu");
    EXPECT_TRUE(menuIsIdle());
}

TEST_F(MoreGamesTest, WithoutThePageTheButtonOpensTheStore) {
    // No description is configured here, so the button has no page to open and goes to the store
    // instead.
    Driver& game = openMenu();
    press(menu::kMoreGames);
    EXPECT_THAT(game.callsTo("goGoogleQuorvel"), SizeIs(1));
    EXPECT_TRUE(menuIsIdle());
}

}  // namespace
}  // namespace orvell::test
