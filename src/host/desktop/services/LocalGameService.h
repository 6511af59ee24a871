// The desktop's answer to the phone's game service: sign-in, scores, the cloud copy, prices and rooms.
#pragma once

#include <string>

#include "host/desktop/Options.h"
#include "host/desktop/rooms/Room.h"
#include "host/desktop/services/CloudSave.h"
#include "host/desktop/services/LocalAccount.h"

namespace orvell {

class LocalGameService {
public:
    explicit LocalGameService(const Options& options);

    /// Signs in a player who was signed in last time.
    void restoreSignIn();
    /// Carries out one of the game's JSON commands. False when it is not one that this service knows.
    bool execute(const std::string& commandText);
    /// Keeps the room going. Call it once a step; events wait while the game is not `listening`.
    void step(bool listening);

private:
    void signIn(const Json::Value&);
    void signOut(const Json::Value&);
    void submitScore(const Json::Value& command);
    void unlockAchievement(const Json::Value& command);
    void showLeaderboards(const Json::Value&);
    void showAchievements(const Json::Value&);
    void uploadSave(const Json::Value& command);
    void quotePrices(const Json::Value& command);
    void startMatch(const Json::Value&);
    void leaveMatch(const Json::Value&);
    void sendReliably(const Json::Value& command);
    void sendUnreliably(const Json::Value& command);
    void acknowledge(const Json::Value&) {}

    std::string m_playerName;
    LocalAccount m_account;
    CloudSave m_cloud;
    Room m_room;
    int m_stepsUntilNextEvent = 0;
};

}  // namespace orvell
