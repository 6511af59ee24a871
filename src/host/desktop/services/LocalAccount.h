// The player's account with the game service, kept on this computer: sign-in, scores and achievements.
#pragma once

#include <cstdint>
#include <string>

#include "host/desktop/services/Document.h"

namespace orvell {

class LocalAccount {
public:
    LocalAccount();

    bool isSignedIn() const;
    void setSignedIn(bool signedIn);

    /// A leaderboard keeps the best score it has been sent.
    void submitScore(const std::string& leaderboard, std::int64_t score);
    std::int64_t bestScore(const std::string& leaderboard) const;

    void unlockAchievement(const std::string& id);
    bool hasAchievement(const std::string& id) const;

private:
    const Json::Value& entry(const std::string& section, const std::string& name) const;
    void setEntry(const std::string& section, const std::string& name, const Json::Value& value);

    Document m_account;
};

}  // namespace orvell
