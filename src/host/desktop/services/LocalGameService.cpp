/*
 * Takes the game's commands as JSON text and answers with events through tellGame(). execute()
 * picks a handler by the command's name, and the handler passes the work to the account, the cloud
 * copy or the room. Sign-in and price answers are sent from inside the handler, while room events
 * wait in the Room until step() releases them one at a time. step() has to run even while the game
 * is not listening, because it also drives the network.
 */
#include "host/desktop/services/LocalGameService.h"

#include <algorithm>
#include <map>

#include "app/bridge/Natives.h"
#include "engine/core/Scheduler.h"
#include "host/desktop/services/ServiceEvents.h"
#include "host/desktop/services/Toast.h"

namespace orvell {
namespace {

/// Slower than the game empties its own queue, so that a backlog stays in the room, where it is bounded.
constexpr int kStepsBetweenRoomEvents = 2;

// The command does double duty: it is the name the game submits under and the key the score is
// stored under. The title is a key for hostText().
struct Leaderboard {
    const char* command;
    const char* title;
};

// These must match the entries for submitScore() in kCommands, or the scores shown would be looked
// up under names that are not stored.
constexpr Leaderboard kLeaderboards[] = {
    {"changeleaderboard_2", "stars"},
    {"changeleaderboard_3", "arcade"},
    {"changeleaderboard_4", "wins"},
};

// The goal is only text to show. Nothing here checks it; an achievement is earned when the game
// says so.
struct Achievement {
    const char* id;
    const char* title;
    const char* goal;
};

// An id that is not in this table can still be unlocked and stored, but it is neither listed nor
// counted.
constexpr Achievement kAchievements[] = {
    {"achievement_1_3_star", "stars", "3"},
    {"achievement_2_30_star", "stars", "30"},
    {"achievement_3_60_star", "stars", "60"},
    {"achievement_4_200_star", "stars", "200"},
    {"achievement_5_600_star", "stars", "600"},
    {"achievement_6_a_score_1000", "arcade", "30,000"},
    {"achievement_7_a_score_5000", "arcade", "50,000"},
    {"achievement_8_a_score_10000", "arcade", "100,000"},
    {"achievement_9_a_score_50000", "arcade", "500,000"},
};

void tellGame(std::string event) {
    natives::NativeQvPlayGameMessageEnd(std::move(event));
}

}  // namespace

LocalGameService::LocalGameService(const Options& options)
    : m_playerName(options.playerName), m_room(options.room, options.playerName) {}

void LocalGameService::restoreSignIn() {
    // Takes the same path as a fresh sign-in, so the game hears of the success and is offered the
    // cloud copy again.
    if (m_account.isSignedIn()) signIn({});
}

bool LocalGameService::execute(const std::string& commandText) {
    using Self = LocalGameService;
    // The names are spelled as the game sends them. Those that lead to acknowledge() do nothing,
    // but their presence makes execute() return true.
    static const std::map<std::string, void (Self::*)(const Json::Value&)> kCommands = {
        {"googlelogin", &Self::signIn},
        {"googlelogout", &Self::signOut},
        {"changeleaderboard_2", &Self::submitScore},
        {"changeleaderboard_3", &Self::submitScore},
        {"changeleaderboard_4", &Self::submitScore},
        {"unlockachivement", &Self::unlockAchievement},
        {"googleleaderboard", &Self::showLeaderboards},
        {"googleachivement", &Self::showAchievements},
        {"changejavadata", &Self::uploadSave},
        {"reqitemprice", &Self::quotePrices},
        {"startmatch", &Self::startMatch},
        {"leavematch", &Self::leaveMatch},
        {"sndmsg", &Self::sendReliably},
        {"sndmsgun", &Self::sendUnreliably},
        {"gamestart", &Self::acknowledge},
        {"gcminviteedok", &Self::acknowledge},
        {"googleinviteedok", &Self::acknowledge},
    };
    // Text that does not parse becomes null, matches no command and gives false like an unknown
    // one.
    const Json::Value command = json::parseObject(commandText).value_or(Json::nullValue);
    const auto found = kCommands.find(json::getText(command, "cmd"));
    if (found == kCommands.end()) return false;
    (this->*found->second)(command);
    // True means that the command was known, not that it had an effect.
    return true;
}

void LocalGameService::step(bool listening) {
    m_room.poll(kStepSeconds);
    // After an event the counter is 2. The next step lowers it to 1 and delivers nothing; the one
    // after reaches 0 and may deliver, so at most every second step brings an event. It counts
    // down while the game is not listening, too.
    m_stepsUntilNextEvent = std::max(m_stepsUntilNextEvent - 1, 0);
    if (!listening || m_stepsUntilNextEvent > 0) return;
    if (std::optional<std::string> event = m_room.takeEvent()) {
        tellGame(std::move(*event));
        m_stepsUntilNextEvent = kStepsBetweenRoomEvents;
    }
}

void LocalGameService::signIn(const Json::Value&) {
    // Stored first, so that restoreSignIn() finds it at the next launch. The game then hears of
    // the success before it is offered a save.
    m_account.setSignedIn(true);
    tellGame(service_events::succeeded("googlelogin"));

    const std::string save = m_cloud.download();
    if (save.empty()) return;
    Json::Value offer;
    offer["loginname"] = m_playerName;
    // The save travels as the text that was uploaded, not as a nested object.
    offer["value"] = save;
    tellGame(service_events::setData("checksavedata", offer));
}

void LocalGameService::signOut(const Json::Value&) {
    m_account.setSignedIn(false);
    tellGame(service_events::succeeded("googlelogout"));
}

void LocalGameService::submitScore(const Json::Value& command) {
    // The command's own name is the leaderboard, so one handler serves all three.
    m_account.submitScore(json::getText(command, "cmd"), json::getInt64(command, "value"));
}

void LocalGameService::unlockAchievement(const Json::Value& command) {
    m_account.unlockAchievement(json::getText(command, "value"));
}

void LocalGameService::showLeaderboards(const Json::Value&) {
    std::string text = m_playerName;
    for (const Leaderboard& board : kLeaderboards) {
        text += "\n" + hostText(board.title) + ": " + std::to_string(m_account.bestScore(board.command));
    }
    showToast(text, ToastLength::Long);
}

void LocalGameService::showAchievements(const Json::Value&) {
    std::string earned;
    int count = 0;
    for (const Achievement& achievement : kAchievements) {
        if (!m_account.hasAchievement(achievement.id)) continue;
        earned += "\n" + hostText(achievement.title) + ": " + achievement.goal;
        ++count;
    }
    // With two earned this reads "2 / 9", followed by a line for each of the two.
    const std::string tally = std::to_string(count) + " / " + std::to_string(std::size(kAchievements));
    showToast(hostText("achievements") + ": " + tally + earned, ToastLength::Long);
}

void LocalGameService::uploadSave(const Json::Value& command) {
    m_cloud.upload(json::getText(command, "value"));
}

void LocalGameService::quotePrices(const Json::Value& command) {
    // Starts as an object so that an empty list of products is written as {} and not as null.
    Json::Value prices = Json::objectValue;
    for (const Json::Value& product : json::arrayMember(command, "pids")) {
        // Every product gets the same price text, and a pid that is asked for twice still has one
        // entry.
        prices[json::getText(product, "pid")] = hostText("free");
    }
    Json::Value answer;
    // The prices go as JSON text inside the value, so the game has to parse them a second time.
    answer["value"] = json::writeCompact(prices);
    tellGame(service_events::setData("setitemprice", answer));
}

void LocalGameService::startMatch(const Json::Value&) {
    m_room.startMatch();
}

void LocalGameService::leaveMatch(const Json::Value&) {
    m_room.leaveMatch();
}

void LocalGameService::sendReliably(const Json::Value& command) {
    // Outside a match the room drops the message, though execute() still returns true.
    m_room.send(json::getText(command, "rmsg"), Delivery::Reliable);
}

void LocalGameService::sendUnreliably(const Json::Value& command) {
    m_room.send(json::getText(command, "rmsg"), Delivery::Unreliable);
}

}  // namespace orvell
