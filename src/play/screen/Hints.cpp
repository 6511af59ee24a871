// The hand that teaches the first stage, and the steps that the solver's own hints and effects call.
#include "gameplay/StageSolver.h"
#include "play/PlayScene.h"

namespace orvell {
namespace {

constexpr int kGesturesPerCycle = 3;
/// The cycle that taps the launcher; the others aim.
constexpr int kTapCycle = 1;

/// Where the hand's centre starts and ends.
struct Gesture {
    // The start, the end and the duration of the hand's movement alone; the fades and pauses
    // around it are added in tutorHandShow.
    Vec2 from;
    Vec2 to;
    float seconds;
};

/// The stretch of the chain's first two or three neighbours of a colour; failing that, the track's start.
std::pair<Vec2, Vec2> findTarget(const ChainTrack& track, int color) {
    // Collects neighbours of the colour and starts afresh whenever a single ball is cut off by
    // another colour. The search ends at a third ball, or at the first other colour after two. In
    // red, blue, red, red, red, red, a search for red drops the first ball and returns the
    // positions of the third and fifth.
    constexpr std::size_t kPair = 2;
    std::vector<Vec2> run;
    for (const Ball* ball : track.m_ballList) {
        if (ball->getColor() == color) {
            run.push_back({ball->_getPositionX(), ball->_getPositionY()});
            if (run.size() > kPair) break;
        } else if (run.size() == kPair) {
            break;
        } else {
            run.clear();
        }
    }
    // Also accepts a pair that ends the chain, where no other colour came to stop the loop.
    if (run.size() >= kPair) return {run.front(), run.back()};

    const TrackPoint* start = track.getPoint(0);
    const TrackPoint* next = track.getPoint(kBallSpacing);
    return {start ? start->position() : Vec2{}, next ? next->position() : Vec2{-60, 0}};
}

Gesture aimGesture(const StageSolver& solver) {
    // A gesture places the hand's centre, so both ends are shifted by the same offset. A ball at
    // {300, 200} puts the centre at {240, 150}.
    constexpr Vec2 kFromFingertip{-60, -50};
    const Ball* loaded = solver.m_pShooter->m_pCurrentBall.get();
    // Needs at least one track in the solver. With no ball loaded, white is looked for.
    const auto [from, to] =
        findTarget(*solver.m_pathList.front(), loaded ? loaded->getColor() : BALL_COLOR_WHITE);
    return {from + kFromFingertip, to + kFromFingertip, 1};
}

Gesture tapGesture(const StageSolver& solver) {
    const Vec2 launcher = toVec2(solver.m_shooterPos);
    return {launcher + Vec2{-60, -30}, launcher + Vec2{-60, -25}, 0.03f};
}

void showTapEffect(Node* hand, bool shown) {
    Node* effect = hand ? hand->childByTag(StageSolver::kHandTapTag) : nullptr;
    if (effect) effect->setVisible(shown);
}

}  // namespace

// Each call plays one gesture and ends its sequence by calling this method again. Three gestures
// make a cycle: cycle 0 aims, cycle 1 taps the launcher and later ones aim again. After the last
// cycle the hand is removed, the bonus is granted and no further call is queued.
void PlayScene::tutorHandShow() {
    Sprite* hand = m_pSolver->m_pHintSprite;
    if (!m_pSolver->m_bFirstHint || !hand) return;

    // Bound by reference, so the counts are kept in the solver from one call to the next.
    auto& [cycles, moves] = m_pSolver->m_hintCycle;
    if (moves >= kGesturesPerCycle) {
        moves = 0;
        ++cycles;
    }
    if (cycles >= StageSolver::kHintCycles) {
        endShooterMoveObject(hand);
        m_pSolver->grantTutorialBonus();
        return;
    }

    using namespace actions;
    const Gesture gesture = cycles == kTapCycle ? tapGesture(*m_pSolver) : aimGesture(*m_pSolver);
    // Drops any sequence still running, so a call from elsewhere cannot leave two of them
    // advancing the counts.
    hand->stopAllActions();
    hand->setVisible(true);
    hand->setPosition(gesture.from);
    // The hand fades out before the closing delay, so its jump to the next starting point is not
    // seen. An aiming gesture takes about 2 seconds in all, a tap about 1.
    hand->runAction(sequence(fadeTo(0.01f, kOpaque), delay(0.01f), moveTo(gesture.seconds, gesture.to),
                             delay(0.3f), fadeTo(0.01f, 0), delay(0.7f),
                             call(Callback<void()>(this, &PlayScene::tutorHandShow))));
    ++moves;
}

void PlayScene::showShooterMoveObject(Node* hand) {
    showTapEffect(hand, true);
}

void PlayScene::hideShooterMoveObject(Node* hand) {
    showTapEffect(hand, false);
}

// Clearing m_bFirstHint makes any later tutorHandShow return at once, and clearing m_pHintSprite
// keeps the solver from holding on to a removed hand.
void PlayScene::endShooterMoveObject(Node* hand) {
    removeObject(hand);
    m_pSolver->m_bHandHint = false;
    m_pSolver->m_bFirstHint = false;
    m_pSolver->m_pHintSprite = nullptr;
}

void PlayScene::removeObject(Node* node) {
    if (node) node->removeFromParent();
}

void PlayScene::showObject(Node* node) {
    if (node) node->setVisible(true);
}

void PlayScene::hideObject(Node* node) {
    if (!node) return;
    node->stopAllActions();
    node->setVisible(false);
}

}  // namespace orvell
