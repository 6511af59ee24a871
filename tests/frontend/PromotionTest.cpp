// The more-games description: which games it promotes, and what keeps the page unready.
#include <filesystem>
#include <set>

#include "engine/core/Json.h"
#include "engine/render/PictureCodec.h"
#include "frontend/promotion/MoreManager.h"
#include "frontend/promotion/PromotionData.h"
#include "support/EngineTest.h"
#include "support/HttpServer.h"

namespace orvell::test {
namespace {

// Feeds the promotion manager descriptions from a test server and checks which games it accepts
// and when it reports the page ready. The fixture builds one complete description with
// kMoreIconCount games and six fixed pictures; tests alter it, connect and wait for the requests
// to end. The manager is a singleton, so the calls of one test share it until it is closed. The
// country rule is checked apart: letter case is ignored, an allow list beats a deny list, and an
// unknown country passes neither kind of list.
TEST(PromotionData, CountryListsFilterGames) {
    const struct {
        const char *country, *allowed, *denied;
        bool shown;
    } cases[] = {
        {"", "ALL", "Empty", true}, {"kr", "KR|JP", "", true}, {"US", "KR|JP", "", false},
        {"", "KR|JP", "", false},   {"", "all", "US", false},  {"usa", "all", "DE|US", false},
        {"FR", "", "DE|US", true},  {"KR", "KR", "KR", true},  {"K", "KR||", "", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(isShownInCountry(c.country, c.allowed, c.denied), c.shown)
            << c.country << " allowed " << c.allowed << " denied " << c.denied;
    }
}

class MoreManagerTest : public EngineTest {
protected:
    MoreManagerTest() {
        for (const char* key : {"BG_IMG_URL_COL", "GOTIT_IMG_URL", "ICONBACK_IMG_URL", "MORE_IMG_URL",
                                "START_IMG_URL", "X_IMG_URL"}) {
            m_description[key] = servePicture(key);
        }
        for (std::size_t index = 0; index < kMoreIconCount; ++index) {
            addGame("game" + std::to_string(index), servePicture("icon" + std::to_string(index)));
        }
        m_description["RATE"] = 100;
    }
    ~MoreManagerTest() override { MoreManager::closeInstance(); }

    static MoreManager& manager() { return *MoreManager::getInstance(); }

    std::string servePicture(const std::string& name) {
        m_server.serve("/" + name + ".png", encodePng(solidBitmap(4, 4, kRed)));
        // The address is given without .png, which the manager adds for the picture type that
        // connect asks for.
        return m_server.url("/" + name);
    }

    void addGame(const std::string& package, const std::string& picture) {
        Json::Value& game = m_description["PACKAGE"].append(Json::objectValue);
        game["AOS_PACKAGE"] = package;
        game["IMG_URL"] = picture;
    }

    void connect(const Json::Value& description, bool block = false) {
        m_server.serve("/more.json", json::writeCompact(description));
        manager().connect_cdn(QUOR_OS::Android, QUOR_IMGTYPE::Png, QUOR_SCREEN::Column, "this.game", "US",
                              m_server.url("/more.json"), block);
    }

    bool becomesReady(const Json::Value& description) {
        connect(description);
        EXPECT_TRUE(finishHttpRequests());
        return manager().isMoreViewOk();
    }

    HttpServer m_server;
    Json::Value m_description;
};

TEST_F(MoreManagerTest, ListsTheAcceptedGamesAndMarksTheInstalledOne) {
    // Two games may share a picture, and both still count.
    m_description["PACKAGE"][1]["IMG_URL"] = m_description["PACKAGE"][0]["IMG_URL"];
    // From here on come entries that must be refused: the game itself in other letter case, a
    // package name that stands for none, addresses that give no usable file name, and a number in
    // place of an object.
    addGame("THIS.GAME", servePicture("own"));
    addGame("Empty", servePicture("nameless"));
    addGame("climbing", m_server.url("/.."));
    addGame("folder", m_server.url("/"));
    // The zero byte would end the file name before .png is reached.
    addGame("truncating", m_server.url("/qvsave0.sav") + '\0');
    m_description["PACKAGE"].append(7);
    manager().setPackagename("GAME3");
    ASSERT_TRUE(becomesReady(m_description));

    MoreIcons icons;
    _MoreEtcImgInfo pictures;
    manager().getIconlist(icons, pictures);
    std::set<std::string> packages;
    for (const _IconInfo& icon : icons) {
        EXPECT_THAT(icon.package, testing::StartsWith("game"));
        EXPECT_EQ(icon.state, icon.package == "game3");
        packages.insert(icon.package);
    }
    // Just enough good games exist to fill the page, so this size shows that none of them was
    // refused.
    EXPECT_EQ(packages.size(), kMoreIconCount);
    EXPECT_EQ(pictures.x, writable().pathOf("X_IMG_URL.png"));
}

TEST_F(MoreManagerTest, PicturesOnDiskAreNotFetchedAgainAndBlockingHoldsOnlyOnce) {
    ASSERT_TRUE(becomesReady(m_description));
    const std::size_t requests = m_server.requests().size();

    connect(m_description, true);
    ASSERT_TRUE(finishHttpRequests());
    // The one new request is for the description; the pictures come from disk.
    EXPECT_EQ(m_server.requests().size(), requests + 1);
    // Blocking answers the first question with no and is then used up, so the order of these two
    // checks matters.
    EXPECT_FALSE(manager().isMoreViewOk());
    EXPECT_TRUE(manager().isMoreViewOk());
}

TEST_F(MoreManagerTest, ADescriptionThatFallsShortLeavesThePageUnready) {
    Json::Value elevenGames = m_description["PACKAGE"];
    elevenGames.resize(kMoreIconCount - 1);
    const std::pair<const char*, Json::Value> changes[] = {
        {"DENY_APPID", "other|This.Game"},      {"X_IMG_URL", "EMPTY"}, {"X_IMG_URL", Json::arrayValue},
        {"X_IMG_URL", m_server.url("/absent")}, {"PACKAGE", "text"},    {"PACKAGE", elevenGames},
    };
    // Each change is made to a fresh copy, so it alone keeps the page unready.
    for (const auto& [member, value] : changes) {
        Json::Value description = m_description;
        description[member] = value;
        EXPECT_FALSE(becomesReady(description)) << member << " " << json::writeCompact(value);
    }
    EXPECT_FALSE(becomesReady("no object"));
    EXPECT_TRUE(becomesReady(m_description));
}

TEST_F(MoreManagerTest, APictureThatDoesNotLoadIsFetchedAgainNextTime) {
    writable().write("icon5.png", "damaged");
    // The damaged picture is taken from disk and fails to load; the next connection fetches a good
    // one.
    EXPECT_FALSE(becomesReady(m_description));
    EXPECT_TRUE(becomesReady(m_description));
}

TEST_F(MoreManagerTest, APictureThatCannotBeWrittenLeavesThePageUnready) {
    // A folder under the picture's name makes writing the file fail.
    std::filesystem::create_directory(writable().pathOf("icon5.png"));
    EXPECT_FALSE(becomesReady(m_description));
}

TEST_F(MoreManagerTest, RepliesThatOutliveTheManagerAreDropped) {
    connect(m_description);
    MoreManager::closeInstance();
    EXPECT_TRUE(finishHttpRequests());
    // The description was asked for, but its reply finds no manager, and so no picture is
    // requested.
    EXPECT_THAT(m_server.requests(), testing::SizeIs(1));
}

}  // namespace
}  // namespace orvell::test
