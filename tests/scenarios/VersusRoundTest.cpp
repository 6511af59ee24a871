// Versus on one copy of the game, against the computer or an opponent whose messages the test writes.
#include "scenarios/PlayScenario.h"

namespace orvell::test {
namespace {

using testing::Contains;
using testing::IsEmpty;
using testing::Pair;
using testing::SizeIs;

constexpr const char* kOpponentWon = R"({"cmd":"mg_end","result":1})";
constexpr const char* kOpponentLost = R"({"cmd":"mg_end","result":0})";
constexpr const char* kRematch = R"({"cmd":"mg_rty"})";
// Map 1 is the last valid index, since kTestMapCount is 2.
constexpr const char* kSetUp = R"({"cmd":"mg_int","map1":1})";

class VersusRound : public PlayScenario {
protected:
    enum class Role { Leader, Follower };

    void peerSays(const std::string& message) { serviceEvent("onmessage", message); }
    void roomSays(const std::string& name) { serviceEvent("onsetdata", R"({"setdatacom":")" + name + "\"}"); }

    /// Goes through the lobby's handshake to the play screen. The side with more losses leads.
    void meetOpponent(Role role, const StageData& stage = longStage()) {
        // A single-player stage is started and then left through its pause menu, because the
        // peer's messages have to find the game on the menu.
        launch(stage);
        game().command("start stage 1");
        back();
        waitForInput();
        back();
        tap(button::kPauseMenu);
        tap(button::kLowYes);
        game().waitForScreen("menu");
        // The records decide the roles: a peer with a win makes this side lead, a peer with a loss
        // makes it follow. The leader's variant also carries a country that is no country code,
        // and the handshake has to get past it.
        peerSays(role == Role::Leader ? R"({"cmd":"sendsavedata","ver":1,"win":1,"country":"../../x"})"
                                      : R"({"cmd":"sendsavedata","ver":1,"lose":1,"country":"KR"})");
        // The play screen needs both halves of the handshake, the peer's own record and its answer
        // to ours.
        peerSays(R"({"cmd":"sendsavedata_a"})");
        game().waitForScreen("play");
    }

    void startOnlineRound(const StageData& stage = longStage()) {
        meetOpponent(Role::Follower, stage);
        peerSays(kSetUp);
        waitForInput();
    }

    /// The peer messages of that name since the calls were last asked for.
    std::vector<Json::Value> sent(const std::string& name) {
        std::vector<Json::Value> messages;
        // Asking empties the log for every name, not just the one wanted. A test that needs two
        // kinds of message from the same stretch of play has to fetch serviceCommands() once and
        // sort them itself.
        for (const Json::Value& command : serviceCommands()) {
            // The peer message travels as text inside rmsg. Where that does not parse, a null
            // value stands in, has no matching cmd and is dropped below.
            Json::Value message = json::parse(json::getText(command, "rmsg")).value_or(Json::Value());
            message["channel"] = command["cmd"];
            if (message["cmd"] == name) messages.push_back(message);
        }
        return messages;
    }

    /// Wins and losses, once the play screen is gone.
    std::pair<int, int> recordInTheMenu() {
        game().waitForScreen("menu");
        return {value("wins"), value("losses")};
    }
};

TEST_F(VersusRound, TheLeaderRepeatsItsMapUntilItIsAnswered) {
    meetOpponent(Role::Leader);
    // Five messages in 2.2 seconds fit one sent at once and one more each half second: 0, 0.5, 1,
    // 1.5 and 2.
    game().wait(2.2);
    const std::vector<Json::Value> setUps = sent("mg_int");
    ASSERT_THAT(setUps, SizeIs(5));
    EXPECT_EQ(playValue("state"), SOLVER_ST_WAIT);

    // The leader picks the map itself, so the answer has to echo the number read from its own
    // message.
    peerSays(R"({"cmd":"mg_int_a","map1":)" + setUps[0]["map1"].asString() + "}");
    waitForInput();
    EXPECT_EQ(playValue("stage"), setUps[0]["map1"].asInt());
    // The log was emptied above and time has passed in waitForInput, so a leader that kept
    // repeating would show up here.
    EXPECT_THAT(sent("mg_int"), IsEmpty());
}

TEST_F(VersusRound, TheFollowerTakesOneMapAndOnlyFromTheTable) {
    meetOpponent(Role::Follower);
    // One index below the table, one just past its end, and a value that is no number. Each leaves
    // the follower waiting.
    for (const std::string& map : {std::string("-1"), std::to_string(kTestMapCount), std::string("{}")}) {
        peerSays(R"({"cmd":"mg_int","map1":)" + map + "}");
        EXPECT_EQ(playValue("state"), SOLVER_ST_WAIT) << map;
    }
    peerSays(kSetUp);
    // A second valid map arrives after the first was taken. It gets no answer and does not change
    // the stage.
    peerSays(R"({"cmd":"mg_int","map1":0})");
    const std::vector<Json::Value> answers = sent("mg_int_a");
    ASSERT_THAT(answers, SizeIs(1));
    EXPECT_EQ(answers[0]["map1"], 1);
    EXPECT_EQ(playValue("stage"), 1);
}

TEST_F(VersusRound, BoardsAreSentInSequenceAndStaleOnesGoUnanswered) {
    startOnlineRound();
    game().wait(2.5);
    // Aiming at a ball of the chain makes the tap a real shot, so the log covers a stretch with
    // both play and waiting.
    const Json::Value ball = game().state()["play"]["tracks"][0]["balls"][0];
    tap({ball["x"].asFloat(), ball["y"].asFloat()});
    game().wait(0.5);

    std::vector<std::string> channels;
    for (const Json::Value& board : sent("mg_trnd")) {
        channels.push_back(board["channel"].asString());
        // The channel was added just above, so the first board must carry ti 1, the second 2, and
        // so on. Both channels share this one count.
        EXPECT_EQ(board["ti"].asUInt(), channels.size());
        EXPECT_EQ(board["ki"], board["channel"] == "sndmsg" ? 0 : 1);
        EXPECT_GT(board["bc"].asInt(), 0);
        EXPECT_FALSE(board.isMember("bc2"));
    }
    // The order is left open and further boards are allowed; needed are two on sndmsgun and one on
    // sndmsg.
    EXPECT_THAT(channels, testing::IsSupersetOf({"sndmsgun", "sndmsgun", "sndmsg"}));

    peerSays(R"({"cmd":"mg_trnd","ki":1,"ti":5})");
    // Number 4 comes after 5 and is therefore stale, which leaves one answer for the two boards.
    peerSays(R"({"cmd":"mg_trnd","ki":1,"ti":4})");
    EXPECT_THAT(sent("mg_trnd_a"), SizeIs(1));
}

TEST_F(VersusRound, ARecordAtItsLimitStaysThere) {
    constexpr int kLimit = std::numeric_limits<int>::max();
    startOnlineRound();
    // The record is set after the round has started, one step before int would overflow. The win
    // that follows has to leave it as it is.
    loadSave([&](SaveData& save) { save.setWin(kLimit); });
    peerSays(kOpponentLost);
    waitForState(SOLVER_ST_END);
    EXPECT_EQ(value("wins"), kLimit);
}

TEST_F(VersusRound, TheFirstToFinishSendsItsResultAndKeepsIt) {
    startOnlineRound(quickStage());
    clearTheBoard();
    EXPECT_EQ(sent("mg_end").at(0)["result"], 1);
    // This comes after our own win was sent, so it must not turn the round into a loss. The final
    // record of one win and one loss counts this round as the win.
    peerSays(kOpponentWon);
    waitForState(SOLVER_ST_END);

    // The rematch, wished for here first, is lost by leaving the chain alone.
    tap(button::kResultMain);
    EXPECT_THAT(sent("mg_rty"), SizeIs(1));
    peerSays(kRematch);
    // This side follows in the rematch too, and cannot start until the peer names a map again.
    peerSays(kSetUp);
    waitForInput();
    waitForState(SOLVER_ST_END);
    EXPECT_EQ(sent("mg_end").at(0)["result"], 0);

    back();
    EXPECT_THAT(recordInTheMenu(), Pair(1, 1));
}

TEST_F(VersusRound, TheOpponentsWishForARematchIsPutToThePlayer) {
    startOnlineRound();
    peerSays(kOpponentWon);
    waitForState(SOLVER_ST_END);
    peerSays(kRematch);
    // The repeated wish must not stack a second popup on the first.
    peerSays(kRematch);
    ASSERT_EQ(value("popups"), 1);
    tap(button::kYes);
    EXPECT_EQ(playValue("state"), SOLVER_ST_WAIT);

    peerSays(kSetUp);
    waitForInput();
    // This round is won after the first was lost, which gives the 1 and 1 checked below.
    peerSays(kOpponentLost);
    peerSays(kRematch);
    tap(button::kNo);
    EXPECT_THAT(recordInTheMenu(), Pair(1, 1));
}

TEST_F(VersusRound, AWishThatComesDuringTheRoundStillCounts) {
    startOnlineRound(quickStage());
    peerSays(R"({"cmd":"mg_gvup"})");
    peerSays(kRematch);
    // The wish is kept without disturbing the running round. Once the player asks for a rematch as
    // well, both wishes are there and the game goes straight to waiting for a map.
    EXPECT_EQ(value("popups"), 0);
    win();
    tap(button::kResultMain);
    EXPECT_EQ(playValue("state"), SOLVER_ST_WAIT);
}

TEST_F(VersusRound, AnOpponentWhoLeavesGivesOneWinAndNoLoss) {
    startOnlineRound();
    roomSays("oppout");
    // The long wait gives any later popup time to appear beside the first.
    game().wait(30);
    EXPECT_EQ(value("popups"), 1) << "the player is not asked whether to wait as well";
    tap(button::kLowOk);
    EXPECT_THAT(recordInTheMenu(), Pair(1, 0));
}

TEST_F(VersusRound, ALostRoomIsNeverRecorded) {
    startOnlineRound();
    roomSays("disconroom");
    EXPECT_EQ(value("popups"), 1);
    // Going to the background and an opponent leaving each decide a round in other tests, the one
    // as a loss, the other as a win. After the room is lost neither may count.
    game().command("background");
    game().command("foreground");
    roomSays("oppout");
    tap(button::kLowOk);
    EXPECT_THAT(recordInTheMenu(), Pair(0, 0));
}

TEST_F(VersusRound, WalkingOutOfARunningRoundIsALoss) {
    startOnlineRound();
    // The first key opens the question, the second closes it with no, and the third opens it again
    // for the yes.
    back();
    back();
    EXPECT_EQ(value("popups"), 0) << "the second key answers no";
    back();
    tap(button::kYes);
    EXPECT_THAT(serviceCommands(), Contains(json::parse(R"({"cmd":"leavematch"})")));
    EXPECT_THAT(recordInTheMenu(), Pair(0, 1));
}

TEST_F(VersusRound, GoingToTheBackgroundGivesUpWithoutARematch) {
    startOnlineRound();
    game().command("background");
    EXPECT_THAT(sent("mg_gvup"), SizeIs(1));
    game().command("foreground");
    game().wait(21);
    tap(button::kResultMain);
    // The same button sends a wish after a round played to its end; after giving up it sends
    // nothing.
    EXPECT_THAT(sent("mg_rty"), IsEmpty());
    tap(button::kResultClose);
    EXPECT_THAT(recordInTheMenu(), Pair(0, 1));
}

TEST_F(VersusRound, APauseAskedForByTheOpponentCannotLastOrCostADecidedRound) {
    startOnlineRound();
    peerSays(kOpponentLost);
    waitForState(SOLVER_ST_END);
    peerSays(R"({"cmd":"mg_pas"})");
    tap(button::kPauseContinue);
    // This second pause is left unanswered. It still holds after 19 seconds, and then the game
    // reaches the menu without a tap, with the win intact.
    peerSays(R"({"cmd":"mg_pas"})");
    game().wait(19);
    EXPECT_EQ(playValue("state"), SOLVER_ST_PAUSE);
    EXPECT_THAT(recordInTheMenu(), Pair(1, 0));
}

TEST_F(VersusRound, ASilentOpponentIsNoticedAfterFourPings) {
    meetOpponent(Role::Follower);
    peerSays(R"({"cmd":"ping"})");
    EXPECT_THAT(sent("pingack"), SizeIs(1));
    game().wait(21);
    peerSays(R"({"cmd":"pingack"})");
    // Called only to empty the log, so that the pings counted below are those sent after the
    // peer's last answer.
    sent("ping");

    // Yes keeps waiting and brings the question back after four more pings. No leaves for the
    // menu, with neither a win nor a loss recorded.
    for (const Vec2 answer : {button::kLowYes, button::kLowNo}) {
        game().waitUntil([](const Json::Value& now) { return now["popups"] == 1; });
        EXPECT_THAT(sent("ping"), SizeIs(4));
        tap(answer);
    }
    EXPECT_THAT(recordInTheMenu(), Pair(0, 0));
}

TEST_F(VersusRound, ErrorsAndMissingRubiesDoNotStopTheRound) {
    startOnlineRound();
    loadSave([](SaveData& save) {
        // With neither stock nor rubies the item cannot be used or paid for, so the tap brings up
        // a popup.
        save.setAmount(kRubies, 0);
        save.setAmount(kFireBallStock, 0);
    });
    tap(button::kFireItem);
    serviceEvent("onerror", std::string(2000, 'x'));
    EXPECT_EQ(value("popups"), 2);
    // Taken while both popups still show, so the growth checked at the end proves that the round
    // goes on.
    const int before = lead();
    tap(button::kLowOk);
    tap(button::kOk);
    EXPECT_EQ(value("popups"), 0);
    EXPECT_GT(lead(), before);
}

TEST_F(VersusRound, TheComputerWinsAgainstAnIdlePlayerAndDeclinesARematch) {
    launch();
    start("computer 0");
    waitForState(SOLVER_ST_END);
    // The computer is no peer, so there is nobody to ping.
    EXPECT_THAT(sent("ping"), IsEmpty());
    tap(button::kResultMain);
    ASSERT_EQ(value("popups"), 1);
    tap(button::kLowOk);
    EXPECT_THAT(recordInTheMenu(), Pair(0, 1));
}

}  // namespace
}  // namespace orvell::test
