/*
 * Picks track sets one after another, by name or by turn, and remembers the picks so that later
 * ones differ. Both ways end in deal(), which stamps the set and its shape with a running number.
 * Only dealNamed() adds to m_shown, so what dealAny() may pick depends on the names dealt before
 * it.
 */
#include "baker/stages/Dealer.h"

#include <algorithm>
#include <tuple>

#include "baker/core/Noise.h"

namespace orvell::baker {

const TrackSet& Dealer::dealNamed(const std::string& name) {
    const auto set = std::ranges::find(m_sets, name, &TrackSet::name);
    if (set == m_sets.end()) throw std::invalid_argument("there is no track set \"" + name + "\"");
    if (&*set == m_pLast) throw std::invalid_argument("the stage before is on \"" + name + "\" too");
    m_shown |= featuresOf(*set);
    return deal(*set);
}

const TrackSet& Dealer::dealAny(const std::string& avoided) {
    // A shape may jump this many places in the queue, so that the order never repeats.
    constexpr float kShuffle = 24;
    const TrackSet* chosen = nullptr;
    std::tuple<bool, float, int> best;
    int shapeNumber = 0;
    for (const TrackSet& set : m_sets) {
        if (set.name == set.shape) ++shapeNumber;
        const bool isNeighbour = set.shape == avoided || (m_pLast && set.shape == m_pLast->shape);
        if (isNeighbour || (featuresOf(set) & ~m_shown).any()) continue;

        // A shape that was never dealt reads as 0 here, since the map creates the entry.
        const int dealtAt = m_shapeDealtAt[set.shape];
        // The factor on the hash grows with the deals: 5 after 10 of them, 24 from 48 on.
        const float jump = std::min(kShuffle, m_dealt / 2.0f) * hashToUnit(shapeNumber, dealtAt, 0);
        const bool isMoreOfTheSame = m_pLast && (featuresOf(set) & featuresOf(*m_pLast)).any();
        // Shapes that have not been seen yet come first, in the order in which they are written.
        const std::tuple turn(isMoreOfTheSame, dealtAt == 0 ? 0 : dealtAt + jump, m_setDealtAt[set.id]);
        // The smallest turn wins, and on a tie the set that is listed first.
        if (chosen && turn >= best) continue;
        chosen = &set;
        best = turn;
    }
    if (!chosen) throw std::invalid_argument("no track set is left to deal");
    return deal(*chosen);
}

Dealer::Features Dealer::featuresOf(const TrackSet& set) {
    return Features()
        .set(TwoPlaces, set.launcher.type == SHOOTER_TWO_POSITIONS)
        .set(Rail, set.launcher.slides())
        .set(TwinTracks, set.tracks.size() > 1)
        .set(Bridge, set.bridgeCount() > 0)
        .set(Tunnel, set.tunnelCount() > 0);
}

const TrackSet& Dealer::deal(const TrackSet& set) {
    m_shapeDealtAt[set.shape] = m_setDealtAt[set.id] = ++m_dealt;
    // Points into the caller's vector, which must therefore outlive the dealer and stay unchanged.
    m_pLast = &set;
    return set;
}

}  // namespace orvell::baker
