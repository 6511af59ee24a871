// Who leads a match, and which flag a country gets.
#include "app/PlayerDataInfo.h"
#include "engine/io/Files.h"
#include "frontend/CountryFlag.h"
#include "frontend/lobby/Matchmaking.h"
#include "support/EngineTest.h"

namespace orvell::test {
namespace {

// Checks two lobby rules on plain values: which of two players leads, and which picture a country
// code gets. Player fills in the three fields that set the pairs apart. Each pair is tried both
// ways round, so exactly one side may lead.
struct Player : PlayerDataInfo {
    Player(int wins, int losses, const char* id) {
        m_win = wins;
        m_lose = losses;
        m_parid = id;
    }
};

TEST(Matchmaking, ExactlyOneSideLeads) {
    // In turn: fewer wins lead, then more losses, then the lower id as text, where p_17 comes
    // before p_2. The byte C3 sorts below a letter, as it does when read as a signed value, -61.
    const struct {
        Player leader, follower;
    } pairs[] = {
        {{1, 0, "z"}, {2, 9, "a"}},
        {{2, 5, "z"}, {2, 4, "a"}},
        {{2, 4, "p_17"}, {2, 4, "p_2"}},
        {{0, 0, "\xC3"}, {0, 0, "a"}},
    };
    for (const auto& [leader, follower] : pairs) {
        EXPECT_TRUE(leadsMatch(leader, follower)) << leader.m_parid;
        EXPECT_FALSE(leadsMatch(follower, leader)) << leader.m_parid;
    }
}

TEST_F(EngineTest, AFlagIsChosenOnlyByTwoLetters) {
    // Some bad names get a picture too, so their rejection must come from the name itself.
    for (const char* name : {"kr", "k1", "kor", "sub/x"}) {
        writePicture(std::string("country/") + name + ".webp", solidBitmap(1, 1, kRed));
    }
    EXPECT_EQ(flagPictureFor("kR"), "country/kr.webp");
    for (const char* country : {"", "zz", "k1", "kor", "sub/x", "../country/kr"}) {
        EXPECT_EQ(flagPictureFor(country), "country/none.webp") << country;
    }
    EXPECT_THAT(files::missingResources(), testing::IsEmpty());
}

}  // namespace
}  // namespace orvell::test
