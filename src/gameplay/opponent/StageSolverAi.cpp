/*
 * Plays the computer's side of a match on its own board and passes its progress to the player's
 * view. setData() builds the tracks and must come first, as the reports go through the view it
 * stores. From then on onTimer() moves shots and chains, while doAi() asks the rhythm whether a
 * shot is due and has shoot() draw, aim and launch one. Score and supply are reported on each
 * tick, the full list of balls once a second and after a shot.
 */
#include "gameplay/opponent/StageSolverAi.h"

#include "gameplay/PlayView.h"
#include "gameplay/opponent/StagePathAi.h"

namespace orvell {
namespace {

constexpr float kReportSeconds = 1;

}  // namespace

void StageSolverAi::init() {
    m_rhythm = {};
    m_reportClock = 0;
}

void StageSolverAi::setData(PlayView* view, const StageData& stage) {
    m_pPlayScene = view;
    resetBoard(stage);
    m_nextKind = BALL_KIND_NORMAL;
    m_currentPos = m_shooterPos;
    m_launcher.m_bCharged = true;
    m_launcher.setInPlay(true);

    for (int index = 0; index < kTracksPerStage; ++index) {
        auto track = std::make_unique<StagePathAi>();
        track->initData(this);
        track->initGame(*stage.m_pathData, index);
        track->startBall();
        m_pathList.push_back(std::move(track));
    }
}

// Unlike the player's board, this one feeds the first colour drawn, even one that its launcher has
// dropped.
std::unique_ptr<Ball> StageSolverAi::getPushBall(ChainTrack* track, int prevColor) {
    --m_remainBall;
    const Feeder::Draw draw = track->m_feeder.draw(*this, prevColor);
    return std::make_unique<GameBallAi>(draw.color, draw.armor);
}

void StageSolverAi::onTimer(float seconds) {
    if (m_pathList.empty()) return;
    shootBallTimer(seconds);
    for (const auto& track : m_pathList) {
        tickTrack(*track, seconds);
    }
    reportScore();

    m_reportClock += seconds;
    if (m_reportClock < kReportSeconds) return;
    // Subtracting keeps the remainder: a clock of 1.02 goes on from 0.02.
    m_reportClock -= kReportSeconds;
    sendData();
}

int StageSolverAi::doAi(float seconds, float playerInterval) {
    if (m_bStop) return m_bSuccess ? kWon : kLost;
    if (!m_rhythm.advance(seconds, playerInterval, m_remainBall)) return 0;
    shoot();
    return kDecided;
}

std::unique_ptr<GameBallAi> StageSolverAi::getCurrentBall() {
    const std::optional<int> color = m_launcher.drawColor(m_colorCount);
    return color ? std::make_unique<GameBallAi>(*color, BALL_ARMOR_NONE) : nullptr;
}

void StageSolverAi::shoot() {
    if (m_bStop || !m_launcher.canFire()) return;
    std::unique_ptr<GameBallAi> ball = getCurrentBall();
    if (!ball) return;
    // The exchange uses a special kind up with this one ball.
    ball->setBallKindAi(std::exchange(m_nextKind, BALL_KIND_NORMAL));

    const bool knowsLauncher = m_shooterType >= SHOOTER_FIXED && m_shooterType <= SHOOTER_ON_EDGE;
    if (knowsLauncher) {
        const std::optional<Vec2> target = findTarget(ball->m_color);
        if (!target && ball->m_kind == BALL_KIND_NORMAL) {
            // From an interval of 0.9 the clock is set to 0.52, so the next try comes 0.38 seconds
            // on.
            m_rhythm.retrySoon();
            return;
        }
        fire(std::move(ball), target ? *target : fallbackTarget());
    }
    sendData();
}

void StageSolverAi::fire(std::unique_ptr<GameBallAi> ball, Vec2 target) {
    const Vec2 from = launchPointFor(target);
    const float heading = shotHeading(aimRotation(from, target));
    const Vec2 start = muzzlePoint(from, heading);
    // Read before the move below leaves `ball` null.
    const bool threeWay = ball->m_kind == BALL_KIND_FIRE3BALL;
    launch(std::move(ball), start, heading);
    if (!threeWay) return;

    for (const float turn : kSideShotTurns) {
        std::unique_ptr<GameBallAi> side = getCurrentBall();
        side->setBallKindAi(BALL_KIND_FIRE3BALL);
        launch(std::move(side), start, heading + turn);
    }
}

void StageSolverAi::reportScore() {
    m_pPlayScene->m_oppScore = m_score;
    m_pPlayScene->m_oppRemainBall = getRemainBall();
}

void StageSolverAi::sendData() {
    reportScore();
    int number = 0;
    for (const auto& track : m_pathList) {
        for (const Ball* ball : track->m_ballList) {
            // Numbers run on across the tracks: after three balls on the first, the second starts
            // at 3, and the closing call gets the total.
            m_pPlayScene->checkOppBoard(track->m_trackIdx, number++, ball->m_color, ball->m_pos);
        }
    }
    m_pPlayScene->checkEndOppBoard(number);
}

}  // namespace orvell
