/*
 * Copies and resets a player's record, shortens names for display and orders peer messages by the
 * number inside their JSON.
 */
#include "app/PlayerDataInfo.h"

#include <string_view>

#include "engine/core/Json.h"

namespace orvell {
namespace {

constexpr std::string_view kEllipsis = "...";

bool continuesCharacter(char byte) {
    // In UTF-8 the second and later bytes of a character have 10 as their top two bits.
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

}  // namespace

void PlayerDataInfo::init() {
    setUserInfo(PlayerDataInfo());
}

// Copies field by field and leaves the Ref base alone. init() relies on it too, so a new field
// must be added here.
void PlayerDataInfo::setUserInfo(const PlayerDataInfo& other) {
    m_realname = other.m_realname;
    m_name = other.m_name;
    m_id = other.m_id;
    m_parid = other.m_parid;
    m_country = other.m_country;
    m_win = other.m_win;
    m_draw = other.m_draw;
    m_lose = other.m_lose;
}

std::string PlayerDataInfo::getShortName(int maxBytes) const {
    auto kept = static_cast<std::size_t>(maxBytes);
    if (maxBytes < 0 || m_name.size() <= kept) return m_name;

    // The dots count towards the limit when it is above 3. With a limit of 10 and five 3-byte
    // characters, 7 bytes remain, and the loop steps back to 6: two characters and "...".
    if (kept > kEllipsis.size()) kept -= kEllipsis.size();
    while (kept > 0 && continuesCharacter(m_name[kept])) {
        --kept;
    }
    return m_name.substr(0, kept).append(kEllipsis);
}

bool CompareTickIncSort(const std::string& a, const std::string& b) {
    const auto first = json::parse(a);
    const auto second = json::parse(b);
    return !first || !second || json::getInt(*first, "ti") < json::getInt(*second, "ti");
}

}  // namespace orvell
