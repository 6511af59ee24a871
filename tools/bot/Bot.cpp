#include "bot/Bot.h"

#include <algorithm>

#include "engine/scene/Director.h"
#include "gameplay/StageSolver.h"
#include "play/PlayScene.h"

namespace orvell::bot {
namespace {

/// The standard deviation, in degrees.
constexpr float kAimError = 2;
/// The weight of the latest step in a chain's pace.
constexpr float kPaceSmoothing = 0.15f;

/// A shot that is worth this is taken without looking further.
constexpr float kGoodEnough = 0.7f * kClearWorth;
/// What a swap or a move must gain to be worth its time.
constexpr float kTapCost = 0.25f * kClearWorth;
/// After this many swaps and moves it loses patience and fires.
constexpr int kMaxTapsPerShot = 3;

/// How far from the launcher the finger comes down. The first place that is clear of buttons is taken.
constexpr std::array<float, 6> kTouchDistances{200, 130, 300, 400, 100, 500};

Vec2 centerOf(const Node& node) {
    return node.localToWorld(node.contentSize().center());
}

std::optional<Outcome> findOutcome(const PlayScene* screen) {
    if (!screen || director().hasEnded()) return Outcome::Left;
    const StageSolver& solver = *screen->m_pSolver;
    if (solver.m_state >= SOLVER_ST_RESULT) return solver.m_bSuccess ? Outcome::Won : Outcome::Lost;
    if (screen->m_pContinueLayer->isVisible()) return Outcome::ContinueOffered;
    return std::nullopt;
}

/// The support that a two-position launcher does not stand on; null for the other layouts.
const Node* freeSupport(const StageSolver& solver) {
    if (solver.m_shooterType != SHOOTER_TWO_POSITIONS) return nullptr;
    const Shooter& shooter = *solver.m_pShooter;
    return shooter.m_pSupport[shooter.m_pLauncher->position() == shooter.m_pSupport[0]->position()].get();
}

Fan launcherFan(const Sight& sight, const StageSolver& solver) {
    const LauncherEdge* edge = LauncherEdge::find(solver.m_shooterEdge);
    if (solver.m_shooterType == SHOOTER_ON_EDGE && edge) return Fan::along(sight, *edge);
    return Fan::around(sight, solver.m_pShooter->m_pLauncher->position());
}

/// A point on the ray where a touch reaches the board and nothing else.
std::optional<Vec2> findTouchPoint(const PlayScene& screen, const Ray& ray) {
    const StageSolver& solver = *screen.m_pSolver;
    const std::array<const Node*, 5> buttons{solver.m_pShooter->m_pTouch, freeSupport(solver),
                                             screen.m_pFireItemBtn, screen.m_pColorItemBtn,
                                             screen.m_pPauseBtn};
    for (const float distance : kTouchDistances) {
        const Vec2 point = screen.m_pPathLayer->localToWorld(ray.at(distance));
        const auto isTouched = [&](const Node* node) { return node && node->containsWorldPoint(point); };
        if (isTouched(screen.m_pTouchArea) && std::ranges::none_of(buttons, isTouched)) return point;
    }
    return std::nullopt;
}

/// The ray that a hand takes which is off by `degrees`. A sliding launcher misses its mark by as much.
Ray strayFrom(const Aim& aim, float degrees) {
    const auto [origin, direction] = aim.ray;
    const Vec2 stray = Vec2{direction.y, -direction.x} * std::tan(degreesToRadians(degrees));
    if (aim.slides) return {origin + stray * aim.range, direction};
    return {origin, (direction + stray) / (direction + stray).length()};
}

}  // namespace

const char* nameOf(Outcome outcome) {
    constexpr std::array kNames{"won", "lost", "continue", "timeout", "left"};
    return kNames[static_cast<std::size_t>(outcome)];
}

Outcome Bot::play(long long maxSteps, const Stepper& step) {
    for (long long stepsTaken = 0;; ++stepsTaken) {
        const PlayScene* screen = currentPlayScreen();
        if (const std::optional<Outcome> outcome = findOutcome(screen)) return *outcome;
        if (stepsTaken == maxSteps) return Outcome::TimeUp;
        act(*screen);
        step();
    }
}

void Bot::act(const PlayScene& screen) {
    const StageSolver& solver = *screen.m_pSolver;
    watchChains(solver);
    if (m_restSteps > 0 && --m_restSteps > 0) return;
    // A popup is the business of whoever opened it.
    if (!screen.m_pTouchListener->isEnabled() || director().isChangingScene()) return;

    if (solver.m_state == SOLVER_ST_READY && screen.m_pTipLayer->isVisible()) {
        tap(centerOf(*screen.m_pTipOkBtn), kRestAfterTap);
    } else if (m_effort == Effort::Playing && solver.canUserInput() && solver.m_bInputEnable &&
               solver.m_pShooter->isReady()) {
        takeTurn(screen);
    }
}

void Bot::watchChains(const StageSolver& solver) {
    for (std::size_t i = 0; i < solver.m_pathList.size(); ++i) {
        const Ball* back = solver.m_pathList[i]->getLastBall();
        if (!back) continue;
        // Balls that come and go at the entrance change the back position by whole balls.
        const int moved = back->m_pos - std::exchange(m_backPositions[i], back->m_pos);
        m_paces[i] +=
            kPaceSmoothing * (std::remainder(static_cast<float>(moved), float{kBallSpacing}) - m_paces[i]);
    }
}

void Bot::takeTurn(const PlayScene& screen) {
    const StageSolver& solver = *screen.m_pSolver;
    const Shooter& shooter = *solver.m_pShooter;
    const Ball& current = *shooter.m_pCurrentBall;
    const Sight sight(solver, m_paces);
    const Fan fan = launcherFan(sight, solver);
    const Aim aim = fan.bestFor(current);
    if (aim.worth >= kGoodEnough || m_tapsSinceShot >= kMaxTapsPerShot) {
        fire(screen, aim);
        return;
    }

    const Node* support = freeSupport(solver);
    const auto isBetter = [&](const Aim& other) { return other.worth > aim.worth + kTapCost; };
    if (support && isBetter(Fan::around(sight, support->position()).bestFor(current))) {
        tap(centerOf(*support), kRestAfterTap);
    } else if (current.m_kind == BALL_KIND_NORMAL &&
               (aim.worth <= 0 || isBetter(fan.bestFor(*shooter.m_pNextBall)))) {
        tap(centerOf(*shooter.m_pTouch), kRestAfterTap);
    } else {
        fire(screen, aim);
    }
}

void Bot::fire(const PlayScene& screen, const Aim& aim) {
    const float error = std::normal_distribution<float>(0, kAimError)(m_random);
    const std::optional<Vec2> point = findTouchPoint(screen, strayFrom(aim, error));
    if (point) {
        tap(*point, kRestAfterShot);
        ++m_shotCount;
    } else {
        m_restSteps = kRestAfterTap.least;
    }
    m_tapsSinceShot = 0;
}

/// The finger is up again within the step, so none is left down when play() returns.
void Bot::tap(Vec2 point, Rest rest) {
    director().input().queueTouch(TouchPhase::Began, point);
    director().input().queueTouch(TouchPhase::Ended, point);
    m_restSteps = std::uniform_int_distribution(rest.least, rest.most)(m_random);
    ++m_tapsSinceShot;
}

}  // namespace orvell::bot
