// Chooses the track set of each stage.
#pragma once

#include <bitset>
#include <map>

#include "baker/tracks/TrackSet.h"

namespace orvell::baker {

/// Deals the shapes that have rested longest, each in its variants by turns. What is new to a player (a
/// launcher layout, a second track, a bridge, a tunnel) is dealt only once a named set has shown it, and not
/// twice running.
class Dealer {
public:
    explicit Dealer(const std::vector<TrackSet>& sets) : m_sets(sets) {}

    /// Throws std::invalid_argument when there is no such set, or the stage before had it too.
    const TrackSet& dealNamed(const std::string& name);
    /// Never of the shape `avoided`, nor of the last one dealt. Throws std::invalid_argument when none is
    /// left.
    const TrackSet& dealAny(const std::string& avoided);

private:
    enum Feature { TwoPlaces, Rail, TwinTracks, Bridge, Tunnel, FeatureCount };
    using Features = std::bitset<FeatureCount>;

    static Features featuresOf(const TrackSet& set);
    const TrackSet& deal(const TrackSet& set);

    const std::vector<TrackSet>& m_sets;
    int m_dealt = 0;
    const TrackSet* m_pLast = nullptr;
    Features m_shown;
    /// When each was last dealt, counting from 1.
    std::map<std::string, int> m_shapeDealtAt;
    std::map<int, int> m_setDealtAt;
};

}  // namespace orvell::baker
