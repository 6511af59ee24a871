// Rooms over real sockets on the loopback address.
#include "host/desktop/rooms/Room.h"

#include <gmock/gmock.h>

#include <functional>
#include <list>
#include <thread>

#include "engine/core/Json.h"
#include "support/Process.h"

namespace orvell {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;

/// A room, and what it has told its game: the names of room events, and peer messages as "said <text>".
struct Player {
    Player(const RoomAddress& address, const std::string& name) : room(address, name) {}

    // Empties the room's event queue. An event is a JSON object whose "rmsg" is itself text: room
    // events name themselves in it under "setdatacom", peer messages under "cmd". The outer "cmd"
    // decides which of the two it is, so a peer's text cannot pass for a room event here.
    void listen() {
        while (const auto text = room.takeEvent()) {
            const Json::Value event = *json::parseObject(*text);
            const std::string payload = event["rmsg"].asString();
            // Peers may send plain text such as "bye"; it becomes null here and is still logged
            // whole below.
            const Json::Value nested = json::parseObject(payload).value_or(Json::nullValue);
            const bool isRoomEvent = event["cmd"] == "onsetdata";
            const std::string name = json::getText(nested, isRoomEvent ? "setdatacom" : "cmd");
            heard.push_back(isRoomEvent || name == "sendmydata" ? name : "said " + payload);
            details[name] = nested;
        }
    }

    Room room;
    // When false, the room is still polled but its events stay queued.
    bool listening = true;
    std::vector<std::string> heard;
    // The latest content for each name; a repeated event replaces the earlier one.
    Json::Value details;
};

class Rooms : public testing::Test {
protected:
    Player& search(const std::string& name) {
        Player& player = m_players.emplace_back(m_address, name);
        player.room.startMatch();
        return player;
    }

    // Polls all rooms in turn on this one thread. They are told that 0 seconds have passed, so
    // waiting here adds nothing to their count of silence. A timeout only leaves this function:
    // the test is marked as failed, but its next lines still run.
    void pumpUntil(const std::function<bool()>& done) {
        const auto deadline = std::chrono::steady_clock::now() + 30s;
        while (!done()) {
            ASSERT_LT(std::chrono::steady_clock::now(), deadline);
            for (Player& player : m_players) {
                player.room.poll(0);
                if (player.listening) player.listen();
            }
            std::this_thread::sleep_for(1ms);
        }
    }

    // An event heard earlier ends the wait at once, so clear the list before waiting for a second
    // one of the same name.
    void waitFor(Player& player, const std::string& event) {
        pumpUntil([&] { return std::ranges::count(player.heard, event) > 0; });
    }

    // Clears the greetings afterwards, so that a test sees only what happens from then on.
    void pair(Player& one, Player& other) {
        waitFor(one, "setopp");
        waitFor(other, "setopp");
        one.heard.clear();
        other.heard.clear();
    }

private:
    RoomAddress m_address{"127.0.0.1", static_cast<std::uint16_t>(test::freeUdpPort())};
    // A list, because search() hands out references that must survive the adding of further
    // players.
    std::list<Player> m_players;
};

TEST_F(Rooms, TwoCopiesMeetAndLearnOfEachOther) {
    Player& ann = search("Ann");
    // Nobody is there to receive this yet, and the exact list of Bo's events below shows that it
    // is not delivered later.
    ann.room.send("too early", Delivery::Reliable);
    Player& bo = search("Bo");
    waitFor(ann, "setopp");
    waitFor(bo, "setopp");

    for (const Player* player : {&ann, &bo}) {
        EXPECT_THAT(player->heard, ElementsAre("createroom", "setmy", "sendmydata", "oppin", "setopp"));
    }
    EXPECT_EQ(ann.details["setopp"]["name"], "Bo");
    EXPECT_EQ(bo.details["setopp"]["name"], "Ann");
    // What Bo receives as "sendmydata" carries the id Ann was given in her own "setmy".
    EXPECT_EQ(ann.details["setmy"]["parid"], bo.details["sendmydata"]["parid"]);
    EXPECT_NE(ann.details["setmy"]["parid"], bo.details["setmy"]["parid"]);
}

TEST_F(Rooms, MessagesArriveInOrderBeforeTheGoodbyeAndCannotPoseAsRoomEvents) {
    Player& ann = search("Ann");
    Player& bo = search("Bo");
    pair(ann, bo);

    const std::string forged = R"({"setdatacom":"checksavedata"})";
    ann.room.send(forged, Delivery::Reliable);
    // One byte over the limit: this message is dropped, and those around it still arrive.
    ann.room.send(std::string(PeerLink::kMaxPacketBytes + 1, 'x'), Delivery::Reliable);
    ann.room.send("bye", Delivery::Reliable);
    // Leaving directly after sending must not overtake the messages still on their way.
    ann.room.leaveMatch();
    waitFor(bo, "oppout");
    EXPECT_THAT(ann.heard, ElementsAre("myoutend"));
    EXPECT_THAT(bo.heard, ElementsAre("said " + forged, "said bye", "oppout"));
}

TEST_F(Rooms, AThirdCopyWaitsItsTurn) {
    Player& ann = search("Ann");
    Player& bo = search("Bo");
    pair(ann, bo);

    Player& cy = search("Cy");
    int pumps = 0;
    // Nothing is expected to happen, so fifty rounds of polling give a wrong event time to show
    // up.
    pumpUntil([&] { return ++pumps > 50; });
    EXPECT_THAT(cy.heard, ElementsAre("createroom"));
    EXPECT_THAT(ann.heard, IsEmpty());

    ann.room.leaveMatch();
    waitFor(bo, "oppout");
    // Losing the opponent does not start a new search; Bo has to ask again before he can meet Cy.
    bo.room.startMatch();
    pair(bo, cy);
    EXPECT_EQ(cy.details["setopp"]["name"], "Bo");
}

TEST_F(Rooms, SilenceEndsTheRoom) {
    Player& ann = search("Ann");
    pair(ann, search("Bo"));
    // Passes the time by argument instead of waiting. Bo is no longer polled, so he sends nothing
    // that would break the silence, and the second call adds the one second that is missing.
    ann.room.poll(Room::kSilenceSeconds - 1);
    ann.listen();
    EXPECT_THAT(ann.heard, IsEmpty());
    ann.room.poll(1);
    ann.listen();
    EXPECT_THAT(ann.heard, ElementsAre("disconroom"));
}

TEST_F(Rooms, AFloodIsCutOffWhileTheGameIsNotListening) {
    Player& ann = search("Ann");
    Player& bo = search("Bo");
    pair(ann, bo);

    bo.listening = false;
    // Twice what the queue holds, so half of the messages must be gone when Bo listens again.
    for (std::size_t i = 0; i < 2 * Room::kReliableBacklog; ++i) {
        ann.room.send("spam", Delivery::Reliable);
    }
    int pumps = 0;
    pumpUntil([&] { return ++pumps > 200; });
    bo.listen();
    EXPECT_EQ(bo.heard.size(), Room::kReliableBacklog);
}

}  // namespace
}  // namespace orvell
