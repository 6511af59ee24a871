// Where the computer aims: between two touching balls of its colour, or else at one, along a clear line.
#include <cstdlib>

#include "gameplay/opponent/StagePathAi.h"
#include "gameplay/opponent/StageSolverAi.h"

namespace orvell {

std::optional<Vec2> StageSolverAi::findTarget(int color) {
    if (m_shooterType != SHOOTER_TWO_POSITIONS) return searchTracks(color);

    // After two fruitless tries the launcher is back where it stood.
    for (int attempt = 0; attempt < 2; ++attempt) {
        if (const std::optional<Vec2> target = searchTracks(color)) return target;
        // The switch stays when the second place has a target, and fire() then shoots from there.
        m_currentPos = m_currentPos == m_shooterPos ? m_shooterPos2 : m_shooterPos;
    }
    return std::nullopt;
}

/// The fuller track first.
std::array<const ChainTrack*, kTracksPerStage> StageSolverAi::searchOrder() const {
    const ChainTrack* first = m_pathList[0].get();
    const ChainTrack* second = m_pathList[1].get();
    if (first->m_ballList.size() < second->m_ballList.size()) std::swap(first, second);
    return {first, second};
}

// A lone ball on the fuller track wins over a pair on the other.
std::optional<Vec2> StageSolverAi::searchTracks(int color) const {
    for (const ChainTrack* track : searchOrder()) {
        if (const std::optional<Vec2> target = searchTrack(*track, color)) return target;
    }
    return std::nullopt;
}

std::optional<Vec2> StageSolverAi::searchTrack(const ChainTrack& track, int color) const {
    std::optional<Vec2> single;
    // The ball just before this one, if it was a candidate.
    const Ball* partner = nullptr;
    // Walks from the entrance toward the exit, so the pair nearest the entrance wins.
    for (const Ball* ball = track.m_ballList.back(); ball; ball = ball->ahead()) {
        // A ball of the right colour beyond a gap fails here too: with the partner at 0 and this
        // one at 100, the distance is over 56. The search for a pair then starts afresh with the
        // next ball.
        const bool isCandidate = ball->m_color == color &&
                                 (!partner || std::abs(ball->m_pos - partner->m_pos) <= kBallSpacing) &&
                                 checkColideNo(*ball, launchPointFor(ball->location()));
        if (isCandidate && partner) return (partner->location() + ball->location()) / 2;
        // Each later find replaces the one before, so the single ball nearest the exit is left.
        if (isCandidate) single = ball->location();
        partner = isCandidate ? ball : nullptr;
    }
    return single;
}

// Special balls without a target go at the ball nearest the entrance, of whatever colour and
// without a check for a clear line.
Vec2 StageSolverAi::fallbackTarget() const {
    for (const ChainTrack* track : searchOrder()) {
        if (const Ball* newest = track->m_ballList.back()) return newest->location();
    }
    return {};
}

Vec2 StageSolverAi::launchPointFor(Vec2 target) const {
    if (m_shooterType != SHOOTER_ON_EDGE) return toVec2(m_currentPos);
    const LauncherEdge* edge = LauncherEdge::find(m_shooterEdge);
    return edge ? edge->nearestTo(target) : Vec2{0, LauncherEdge::kMinY};
}

bool StageSolverAi::checkColideNo(const Ball& target, Vec2 from) const {
    const float range = from.distanceTo(target.location());
    for (const auto& track : m_pathList) {
        for (const Ball* ball : track->m_ballList) {
            // Balls of the target's colour do not block, nor do those as far off as the target. At
            // range 0 all are skipped, so no line of zero length is measured.
            if (ball->m_color == target.m_color || from.distanceTo(ball->location()) >= range) continue;
            const float offLine = StagePathAi::calcPointLineLength(ball->location(), from, target.location());
            if (offLine <= kBallSpacing) return false;
        }
    }
    return true;
}

}  // namespace orvell
