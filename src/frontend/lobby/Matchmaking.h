// The lobby's rules that need no screen: who leads a match, and who the computer pretends to be.
#pragma once

namespace orvell {

class PlayerDataInfo;

/// Whether `mine` picks the map. The side with fewer wins leads, then the one with more losses, then the one
/// with the smaller participant id. Both sides apply this to the same two records, and so agree.
bool leadsMatch(const PlayerDataInfo& mine, const PlayerDataInfo& theirs);

/// Gives the record a random country and first name.
void inventOpponent(PlayerDataInfo& opponent);

}  // namespace orvell
