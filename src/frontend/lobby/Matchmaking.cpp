/*
 * Ranks two player records to choose a leader, and fills in a made-up opponent. Both functions
 * work on the records passed in, the second also drawing random numbers, and neither keeps state
 * of its own.
 */
#include "frontend/lobby/Matchmaking.h"

#include <algorithm>
#include <array>

#include "app/PlayerDataInfo.h"
#include "toolkit/util/Random.h"

namespace orvell {
namespace {

constexpr std::array s_multiAiCountry{"us", "au", "ca", "gb"};

constexpr std::array s_multiAiName{
    "Aaron", "Abigail", "Adam",    "Alice",  "Amelia", "Andrew", "Anna",   "Ben",     "Bella",   "Brian",
    "Caleb", "Charlie", "Chloe",   "Claire", "Daniel", "David",  "Dylan",  "Eleanor", "Ella",    "Emily",
    "Emma",  "Ethan",   "Freya",   "George", "Grace",  "Hannah", "Harry",  "Henry",   "Isaac",   "Isla",
    "Jack",  "James",   "Jessica", "John",   "Julia",  "Kate",   "Laura",  "Leo",     "Liam",    "Lily",
    "Lucas", "Lucy",    "Mason",   "Megan",  "Mia",    "Nathan", "Noah",   "Oliver",  "Olivia",  "Oscar",
    "Paul",  "Rachel",  "Rose",    "Ryan",   "Samuel", "Sarah",  "Sophie", "Thomas",  "William", "Zoe"};
static_assert(s_multiAiName.size() == 60);

}  // namespace

bool leadsMatch(const PlayerDataInfo& mine, const PlayerDataInfo& theirs) {
    // Each rule decides only when the values differ; otherwise the next one applies. With 3 wins
    // against 5, mine leads; at 5 wins each, 4 losses lead against 2.
    if (mine.m_win != theirs.m_win) return mine.m_win < theirs.m_win;
    if (mine.m_lose != theirs.m_lose) return mine.m_lose > theirs.m_lose;

    // Ids that agree as far as the shorter one goes give no leader; a room hands out distinct ones.
    const auto [own, other] = std::ranges::mismatch(mine.m_parid, theirs.m_parid);
    if (own == mine.m_parid.end() || other == theirs.m_parid.end()) return false;
    // Plain char is signed on some platforms and unsigned on others, and both devices must order
    // ids alike. Here byte 0xC3 counts as -61 and sorts before 'a', which is 97.
    return static_cast<signed char>(*own) < static_cast<signed char>(*other);
}

// Only the country and name are written; the record's other fields keep their values.
void inventOpponent(PlayerDataInfo& opponent) {
    opponent.m_country = s_multiAiCountry[qvutils::rand() % s_multiAiCountry.size()];
    opponent.m_name = s_multiAiName[qvutils::rand() % s_multiAiName.size()];
}

}  // namespace orvell
