// One versus player's identity and record.
#pragma once

#include <string>

#include "engine/core/Ref.h"

namespace orvell {

class PlayerDataInfo : public Ref {
public:
    /// Empties the texts and zeroes the counts.
    void init();
    /// Copies every text and count.
    void setUserInfo(const PlayerDataInfo& other);
    /// The name, cut between characters and ended with "..." when it is longer than `maxBytes`.
    std::string getShortName(int maxBytes) const;

    /// The game service's display name.
    std::string m_realname;
    std::string m_name;
    /// The game service's player id.
    std::string m_id;
    /// The participant id in the current room.
    std::string m_parid;
    std::string m_country;
    int m_win = 0;
    int m_draw = 0;
    int m_lose = 0;
};

/// Whether peer message `a` has a lower sequence number ("ti") than `b`. True when either is not JSON.
bool CompareTickIncSort(const std::string& a, const std::string& b);

}  // namespace orvell
