// One side of the lobby, with the opponent's part played by injected events.
#include "host/desktop/services/ServiceEvents.h"
#include "scenarios/frontend/Menu.h"

namespace orvell::test {
namespace {

using testing::Contains;
using testing::IsEmpty;
using testing::Not;

constexpr Vec2 kCloseSearch{360, 356};
// The country is no country code, yet the record counts as valid and a game can start with it.
constexpr const char* kRecord = R"({"cmd":"sendsavedata","ver":1,"win":2,"lose":0,"country":"../../etc/x"})";
// Upper case on purpose: the command is recognised however it is written.
constexpr const char* kAcknowledgement = R"({"cmd":"SENDSAVEDATA_A"})";

class LobbyTest : public MenuTest {
protected:
    // The driver belongs to the base class, which keeps it private; this pointer only borrows it.
    void SetUp() override { m_lobby = &openMenu(); }

    /// The first search signs in on its way.
    void search() {
        press(menu::kVersus);
        // The check also empties the log, so what a test reads next was sent after the search
        // began.
        ASSERT_THAT(serviceCommands(), Contains("startmatch"));
    }

    void deliver(const std::string& event) {
        // Parsing first makes a mistyped event fail here, and the compact form keeps the command
        // on one line.
        m_lobby->command("event " + json::writeCompact(json::parse(event).value()));
        m_lobby->wait(0.1);
    }
    void roomEvent(const std::string& name) { deliver(service_events::setData(name)); }
    void opponentSays(const std::string& text) { deliver(service_events::peerMessage(text)); }

    /// Longer than any of the lobby's timers.
    void expectNoGameToStart() {
        m_lobby->wait(20);
        EXPECT_EQ(m_lobby->state()["screen"], "menu");
    }

    /// "p2p" or "ai".
    void expectGameToStart(const std::string& kind) {
        // Mode 1 is versus; a single-player stage reports 0.
        EXPECT_EQ(m_lobby->waitForScreen("play")["play"]["mode"], 1);
        const std::vector<Json::Value> events = m_lobby->callsTo("sendAnalytics");
        ASSERT_THAT(events, testing::SizeIs(1));
        EXPECT_THAT(events[0][1].asString(), testing::HasSubstr('"' + kind + '"'));
    }

    Driver* m_lobby = nullptr;
};

TEST_F(LobbyTest, TheComputerStandsInAfterFifteenSeconds) {
    search();
    // The two waits straddle the limit: 14.5 seconds is still too early, 15.1 is past it.
    m_lobby->wait(14.5);
    EXPECT_THAT(serviceCommands(), Not(Contains("leavematch")));
    m_lobby->wait(0.6);
    EXPECT_THAT(serviceCommands(), Contains("leavematch"));

    // Whatever still comes from the room changes nothing.
    roomEvent("disconroom");
    opponentSays(kRecord);
    opponentSays(kAcknowledgement);
    EXPECT_EQ(popups(), 1) << "the matching popup, as the game starts";
    expectGameToStart("ai");
}

TEST_F(LobbyTest, TheRecordIsResentUntilAcknowledgedAndTheGameWaitsForTheOpponents) {
    search();
    roomEvent("setopp");
    m_lobby->wait(1);
    // Three in about a second fit one at once and one more each half second.
    EXPECT_THAT(serviceCommands(), Contains("sendsavedata").Times(3));

    opponentSays(kAcknowledgement);
    expectNoGameToStart();
    // With an opponent in the room the computer no longer steps in after fifteen seconds, and the
    // acknowledged record is not sent again.
    EXPECT_THAT(serviceCommands(), IsEmpty());

    opponentSays(kRecord);
    expectGameToStart("p2p");
}

TEST_F(LobbyTest, ARejectedRecordDoesNotCountAsReceived) {
    search();
    roomEvent("setopp");
    // Wrong version, wrong types, no object, no JSON at all. The acknowledgement at the end is
    // valid, so the missing record alone must hold the game back.
    for (const char* text :
         {R"({"cmd":"sendsavedata","ver":0})", R"({"cmd":"sendsavedata","ver":[],"win":{}})", R"({"cmd":[]})",
          "[1]", "nonsense", kAcknowledgement}) {
        opponentSays(text);
    }
    expectNoGameToStart();
    EXPECT_EQ(popups(), 1) << "the matching popup, or a notice in its place";
    EXPECT_THAT(serviceCommands(), Not(Contains("leavematch"))) << "the search goes on";

    // Unlike the damaged records, a version above our own ends the search and tells the player.
    opponentSays(R"({"cmd":"sendsavedata","ver":2})");
    EXPECT_EQ(popups(), 1) << "the notice, in place of the matching popup";
    EXPECT_THAT(serviceCommands(), Contains("leavematch"));
    expectNoGameToStart();
    pressBack();
    EXPECT_TRUE(menuIsIdle());
}

TEST_F(LobbyTest, EveryWayOfLeavingStopsTheSearchAndItsTimers) {
    const std::vector<std::pair<const char*, std::function<void()>>> ways{
        {"close button", [&] { m_lobby->wait(3), press(kCloseSearch); }},
        {"back key", [&] { pressBack(); }},
        {"background", [&] { m_lobby->command("background"), m_lobby->command("foreground"); }},
        {"error", [&] { deliver(R"({"cmd":"onerror","rmsg":"%s%n"})"), pressBack(); }},
    };
    // One running game goes through all the ways in turn, so anything a search leaves behind would
    // disturb the next.
    for (const auto& [name, leave] : ways) {
        SCOPED_TRACE(name);
        search();
        roomEvent("setopp");
        leave();
        EXPECT_THAT(serviceCommands(), Contains("leavematch"));
        expectNoGameToStart();
        // The opponent had joined, so the record was being resent; a timer still running would
        // have sent more by now.
        EXPECT_THAT(serviceCommands(), IsEmpty());
        EXPECT_TRUE(menuIsIdle());
    }
}

TEST_F(LobbyTest, LosingTheOpponentBeforeTheStartCallsItOff) {
    for (const char* event : {"oppout", "disconroom"}) {
        SCOPED_TRACE(event);
        search();
        roomEvent("setopp");
        opponentSays(kRecord);
        // Both halves of the handshake are now in and the game is about to start, the last moment
        // at which the loss can call it off.
        opponentSays(kAcknowledgement);
        roomEvent(event);
        expectNoGameToStart();

        // The three-second input lock has run out meanwhile, and must not wake the menu under the notice.
        press(menu::kRubyCounter);
        EXPECT_EQ(popups(), 1);
        press({360, 260});
        EXPECT_TRUE(menuIsIdle());
    }
}

}  // namespace
}  // namespace orvell::test
