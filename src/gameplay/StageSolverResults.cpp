// What a decided game leaves in the save, and whom it is reported to.
#include <algorithm>

#include "app/AppManager.h"
#include "app/bridge/Bridge.h"
#include "gameplay/PlayView.h"
#include "gameplay/StageSolver.h"
#include "toolkit/util/Numbers.h"

namespace orvell {
namespace {

// Paid once for each stage, on top of the points for its stars.
constexpr int kFirstClearRewardPoints = 5;
constexpr std::int64_t kArcadeScorePerRewardPoint = 5000;
constexpr std::int64_t kMaxArcadeRewardPoints = 50;
constexpr int kMaxStageClears = 32767;
/// The arcade has one best score, whatever record was played.
constexpr int kArcadeScoreStage = 0;

/// Reaching these stages is reported to the attribution service.
struct Milestone {
    int stageNumber;
    const char* token;
};

// Looked up by the index of the stage being opened. Indexes start at 0, so clearing the tenth
// stage, index 9, gives 10 and finds the first entry.
constexpr std::array<Milestone, 7> kMilestones{{
    {10, "t3mza8"},
    {20, "h7ryx2"},
    {30, "b2kfl9"},
    {40, "n6sdu1"},
    {50, "c8jtr5"},
    {80, "x4plm0"},
    {100, "r1zbq6"},
}};

/// True when `score` is the new best.
bool raiseBestScore(int stage, std::int64_t score) {
    // Works on the current mode and level. An equal score is no new best, and writing the file is
    // left to the caller.
    const int mode = GameSettings::m_gamemode;
    const int level = GameSettings::m_levelIdx;
    if (score <= currentSave().getSingleStageScore(mode, level, stage)) return false;
    currentSave().setSingleStageScore(mode, level, stage, score);
    return true;
}

/// Moves the player's progress past the stage just cleared.
void openNextStage() {
    SaveData& save = currentSave();
    const int level = GameSettings::m_levelIdx;
    const int next = GameSettings::m_stageIdx + 1;
    const int stageCount = appManager().m_singleStageCnt;
    // After the last stage there is nothing to open, so progress is set to the stage count itself
    // and the function returns below.
    if (next == stageCount) save.setQuestIndex(GAME_MODE_STAGE, level, next);
    if (next >= stageCount) return;

    // Replaying an earlier stage does not move progress, so a milestone is not reported again and
    // progress never falls back.
    if (next > save.getQuestIndex(GAME_MODE_STAGE, level)) {
        const auto milestone = std::ranges::find(kMilestones, next, &Milestone::stageNumber);
        if (milestone != kMilestones.end()) sendAdjustToken(milestone->token);
        save.setQuestIndex(GAME_MODE_STAGE, level, next);
    }
    save.setSingleStageLocked(GAME_MODE_STAGE, level, next, kStageOpen);
}

}  // namespace

void StageSolver::enterResult() {
    if (GameSettings::m_gamemode == GAME_MODE_MULTI) haltVersus();
    // Sets the flag and tests its old value in one step. A round that is decided again still gets
    // its sound and overlay, but no second record or reward.
    if (!std::exchange(m_bRecorded, true)) {
        switch (GameSettings::m_gamemode) {
            case GAME_MODE_STAGE: recordSingleStage(); break;
            case GAME_MODE_MULTI: recordVersus(); break;
            case GAME_MODE_ARCADE: recordArcade(); break;
        }
    }
    appManager().playSoundEffect("SND_GAME_MESSAGEOUT");
    m_pPlayScene->showEffectLayer(EFFECT_LAYER_CONTINUE, m_bSuccess ? 0 : 1);
    m_pPlayScene->checkReview();
}

void StageSolver::addRewardPoints(int points) {
    // Changes the save in memory only; the callers write the file afterwards.
    currentSave().addAmount(kRewardPoints, points);
    m_pPlayScene->m_bRewardGaugeShown = false;
}

void StageSolver::recordArcade() {
    if (raiseBestScore(kArcadeScoreStage, m_score)) m_pPlayScene->sendLeaderBoardScore_ArcadeScore();
    // A score of 12,000 gives 2 points. One of 3,000 divides to 0 and is raised to 1, and from
    // 250,000 on the result stays at 50.
    addRewardPoints(static_cast<int>(
        std::clamp<std::int64_t>(m_score / kArcadeScorePerRewardPoint, 1, kMaxArcadeRewardPoints)));
    m_pPlayScene->sendSingleAchievement();
    appManager().saveSaveData();
}

// Counts the play toward the review prompt, then splits by outcome. A clear does all its
// bookkeeping in recordClear() before the scores are sent and the file is written.
void StageSolver::recordSingleStage() {
    AppManager& app = appManager();
    if (!app.getReviewOk()) app.setReviewPlayCnt(qvutils::countUp(app.getReviewPlayCnt()));

    if (m_bSuccess) {
        recordClear();
        m_pPlayScene->sendLeaderBoardScore_SingleStar();
        m_pPlayScene->sendSingleAchievement();
        app.saveSaveData();
        return;
    }

    m_pPlayScene->sendSingleAchievement();
    m_pPlayScene->sendLeaderBoardScore_SingleStar();
    app.saveSaveData();
    // The count of failures reaches the file with the next save.
    const int level = GameSettings::m_levelIdx;
    const int stage = GameSettings::m_stageIdx;
    const int failures = currentSave().getSingleStagePlayCnt(GAME_MODE_STAGE, level, stage);
    currentSave().setSingleStagePlayCnt(GAME_MODE_STAGE, level, stage, qvutils::countUp(failures));
}

void StageSolver::recordClear() {
    SaveData& save = currentSave();
    const int level = GameSettings::m_levelIdx;
    const int stage = GameSettings::m_stageIdx;
    sendAnalytics("StageResult", analyticsStageParams("StageSuccess", stage));
    openNextStage();

    // Must be read before the cleared mark is set below, or the first clear would earn nothing
    // extra.
    if (save.getSingleStageCleared(GAME_MODE_STAGE, level, stage) == 0) {
        addRewardPoints(kFirstClearRewardPoints);
    }
    save.setSingleStageCleared(GAME_MODE_STAGE, level, stage, 1);
    // The count holds failures since the last clear, so success starts it again.
    save.setSingleStagePlayCnt(GAME_MODE_STAGE, level, stage, 0);
    raiseBestScore(stage, m_score);

    m_stars = m_starScore.starsFor(m_score);
    // Every clear pays for its stars, but the stored number only rises: two stars on a stage that
    // holds three add 2 points and leave the 3.
    addRewardPoints(m_stars);
    if (m_stars > save.getSingleStageStarPoint(GAME_MODE_STAGE, level, stage)) {
        save.setSingleStageStarPoint(GAME_MODE_STAGE, level, stage, m_stars);
    }
    // Stops at the cap instead of growing past it.
    if (save.getAmount(kStageClears) < kMaxStageClears) save.addAmount(kStageClears, 1);
}

/// Either side may decide a versus round, so this board can still be in full play.
void StageSolver::haltVersus() {
    closeInput();
    m_bFreeze = false;
    m_bStop = true;
    for (const auto& track : m_pathList) {
        // Input, shots and chains are all halted here, whichever side brought the decision.
        track->m_bActive = false;
    }
}

void StageSolver::recordVersus() {
    AppManager& app = appManager();
    SaveData& save = currentSave();
    if (m_bSuccess) {
        save.setWin(qvutils::countUp(save.getWin()));
        // Keeps the player's own info equal to the new total before it is sent at the end.
        app.m_myInfo->m_win = save.getWin();
    } else {
        save.setLose(qvutils::countUp(save.getLose()));
        app.m_myInfo->m_lose = save.getLose();
    }
    // The new total is in the file before anything is reported. Both outcomes send the totals, but
    // only a win goes to the leaderboard.
    app.saveSaveData();
    if (m_bSuccess) m_pPlayScene->sendLeaderBoardScore_MultiWin();
    app.sendMyWinLose();
}

}  // namespace orvell
