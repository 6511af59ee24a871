// What the player's clearances are worth: chains, gap shots, combos and the end sweep's bonus.
#include <algorithm>
#include <cstdlib>

#include "app/AppManager.h"
#include "gameplay/BoardEffects.h"
#include "gameplay/PlayView.h"
#include "gameplay/StagePath.h"
#include "gameplay/StageSolver.h"
#include "gameplay/rules/SortOrders.h"

namespace orvell {
namespace {

// A combo of level 2 is worth 400 on top of its balls.
constexpr int kPointsPerComboLevel = 200;
constexpr int kPointsPerEndMark = 100;
/// The texts of one clearance follow each other at this interval.
constexpr float kTextInterval = 0.5f;
constexpr float kEndMarkTextDelay = 0.1f;
constexpr std::array kComboSounds{"COMBO_1", "COMBO_2", "COMBO_3_OVER"};

/// A best value that the save keeps.
struct SavedBest {
    // Pointers to members of SaveData, so noteBest() can serve all three records with one body.
    int (SaveData::*get)() const;
    void (SaveData::*set)(int);
};

constexpr SavedBest kBestChain{&SaveData::getMaxChain, &SaveData::setMaxChain};
constexpr SavedBest kBestCombo{&SaveData::getMaxCombo, &SaveData::setMaxCombo};
constexpr SavedBest kBestGap{&SaveData::getMaxGapshot, &SaveData::setMaxGapshot};

// Raises the best of this game first, then the saved one. The save file is written only when
// `value` beats the stored record, so equalling it costs no write.
void noteBest(int value, int& bestOfGame, SavedBest saved) {
    bestOfGame = std::max(bestOfGame, value);
    if ((currentSave().*saved.get)() >= value) return;
    (currentSave().*saved.set)(bestOfGame);
    appManager().saveSaveData();
}

}  // namespace

/// Balls that touch are cleared together, so the gap that they leave can start a combo.
void StagePath::clearMarkedBalls(std::vector<Ball*>& marked) {
    // The loop compares only neighbours in the list, so it depends on this order.
    std::ranges::stable_sort(marked, valueUpOrderGameBallPos);
    auto first = marked.begin();
    for (auto last = first; last != marked.end(); ++last) {
        const auto next = last + 1;
        // The test for the end comes first because `next` must not be dereferenced there. It also
        // closes the last run: with a gap after the second of three balls, the runs are the first
        // two and then the third.
        if (next != marked.end() && !hasGapBetween(**last, **next)) continue;
        const Ball& lead = **last;
        clearBall(lead.ahead(), (*first)->behind(), {first, next}, lead.location(),
                  {.shot = lead.m_bShotHit});
        first = next;
    }
}

// Updates the streaks that scoreClearance() reads, so it has to run first. A combo leaves the
// chain and the gap streak as they are; causes other than a combo or a shot earn no credit.
ClearCredit StagePath::creditMatch(const Ball& ball) {
    StageSolver& solver = *m_pSolver;
    if (ball.m_cause == BALL_CAUSE_COMBO) {
        solver.m_combo = ball.m_comboCount;
        noteBest(solver.m_combo, solver.m_maxCombo, kBestCombo);
        return {.combo = true, .comboLevel = ball.m_comboCount};
    }
    if (ball.m_cause != BALL_CAUSE_SHOT) return {};

    noteBest(++solver.m_chain, solver.m_maxChain, kBestChain);
    // The streak counts shots, not gaps: shots that cross two gaps, one gap and none leave it at
    // 1, 2 and 0.
    solver.m_gap = ball.m_gapCount > 0 ? solver.m_gap + 1 : 0;
    noteBest(solver.m_gap, solver.m_maxGap, kBestGap);
    return {.shot = true, .gap = solver.m_gap};
}

void StagePath::onShotWasted() {
    m_pSolver->m_chain = 0;
    m_pSolver->m_gap = 0;
}

void StagePath::scoreClearance(int ballCount, Vec2 labelPoint, const ClearCredit& credit) {
    m_pSolver->countClearedBalls(ballCount);

    FloatingTexts texts(*m_pSolver->m_pPlayScene);
    int points = kPointsPerBall * ballCount;
    float pointsDelay = 0;
    if (credit.shot) {
        // Three balls with a chain of 4 and a gap streak of 1 earn 3 + 4 + 1 = 8 times
        // kPointsPerBall.
        points += kPointsPerBall * (m_pSolver->m_chain + credit.gap);
        texts.showCount("game/chain_txt.webp", m_pSolver->m_chain, labelPoint);
        pointsDelay = kTextInterval;
        if (credit.gap > 0) {
            texts.popInCount("game/gap_txt.webp", credit.gap, labelPoint, pointsDelay);
            pointsDelay += kTextInterval;
        }
    } else if (credit.combo && credit.comboLevel > 0) {
        points += kPointsPerComboLevel * credit.comboLevel;
        // Level 5 is held to 3 and plays the last sound. The check for a level above 0 keeps the
        // index from wrapping below zero.
        playSound(kComboSounds[std::min<std::size_t>(credit.comboLevel, kComboSounds.size()) - 1]);
        texts.showCount("game/combo_txt.webp", credit.comboLevel, labelPoint);
        pointsDelay = kTextInterval;
    }
    // The points wait for the labels before them: no delay without a label, 0.5 seconds after one,
    // 1 second after chain and gap.
    texts.popInPoints(points, labelPoint, pointsDelay);
    m_pSolver->m_score += points;
}

void StagePath::onClearanceDone() {
    m_pSolver->m_pPlayScene->refreshUi();
}

/// A gap is any stretch of track behind the leading ball that the shot crosses without a hit.
void StagePath::checkGap(Ball* shot) {
    int lead = 0;
    for (const Ball* ball : m_ballList) {
        lead = std::max(lead, ball->m_pos);
    }

    const Vec2 from = shot->location();
    // Track beyond the front of the chain is no gap. With no balls `lead` stays 0, the end is
    // negative and the loop does not run.
    const int end = std::min(lead - kBallRadius, pointCount());
    for (int index = 0; index < end; ++index) {
        const Vec2 offset = m_pointList[index].position() - from;
        if (offset.x * offset.x + offset.y * offset.y >= kBallRadius * kBallRadius) continue;
        // Samples this close to the last counted crossing belong to the same gap. The position
        // means nothing until a first gap is counted, hence the check of the count.
        if (shot->m_gapCount > 0 && std::abs(index - shot->m_gapPos) <= kBallSpacing) continue;
        ++shot->m_gapCount;
        shot->m_gapPos = index;
    }
}

void StagePath::onEndMark(Vec2 point) {
    PlayView& view = *m_pSolver->m_pPlayScene;
    showSweepMark(point);
    m_pSolver->m_score += kPointsPerEndMark;
    FloatingTexts(view).popInPoints(kPointsPerEndMark, point, kEndMarkTextDelay);
    view.refreshUi();
    playSound("CLEAR_ROLLEND");
}

}  // namespace orvell
