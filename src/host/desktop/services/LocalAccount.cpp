/*
 * Keeps the account in account.json as three sections: player, leaderboards and achievements.
 * Reads go through entry() and writes through setEntry(), which replaces the whole document.
 */
#include "host/desktop/services/LocalAccount.h"

namespace orvell {

LocalAccount::LocalAccount() : m_account("account.json") {}

bool LocalAccount::isSignedIn() const {
    return json::asBool(entry("player", "signedIn"));
}

void LocalAccount::setSignedIn(bool signedIn) {
    setEntry("player", "signedIn", signedIn);
}

void LocalAccount::submitScore(const std::string& leaderboard, std::int64_t score) {
    if (score > bestScore(leaderboard)) setEntry("leaderboards", leaderboard, Json::Int64{score});
}

std::int64_t LocalAccount::bestScore(const std::string& leaderboard) const {
    return json::asInt64(entry("leaderboards", leaderboard));
}

void LocalAccount::unlockAchievement(const std::string& id) {
    setEntry("achievements", id, true);
}

bool LocalAccount::hasAchievement(const std::string& id) const {
    return json::asBool(entry("achievements", id));
}

const Json::Value& LocalAccount::entry(const std::string& section, const std::string& name) const {
    return json::member(json::member(m_account.value(), section), name);
}

void LocalAccount::setEntry(const std::string& section, const std::string& name, const Json::Value& value) {
    // Works on a copy, because replace() compares the new value with the one held and keeps the
    // old one if writing fails.
    Json::Value account = m_account.value();
    // A section that is missing or of another type becomes an empty object, so that it can be
    // indexed by name.
    if (!account[section].isObject()) account[section] = Json::objectValue;
    account[section][name] = value;
    m_account.replace(account);
}

}  // namespace orvell
