// The result panels of the three modes, and where their buttons lead.
#include "app/AppManager.h"
#include "app/bridge/Bridge.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/text/Label.h"
#include "gameplay/StageSolver.h"
#include "play/PlayScene.h"
#include "play/layout/Widgets.h"
#include "toolkit/util/Numbers.h"

namespace orvell {
namespace {

constexpr const char* kStarAnimation = "star";
// Star 0 starts at once, star 1 after 0.4 seconds, star 2 after 0.8.
constexpr float kSecondsBetweenStars = 0.4f;
/// A star has settled this long before its animation ends.
constexpr float kStarTailSeconds = 0.2f;
constexpr float kPulseScale = 1.05f;
/// The stage indexes where a retry brings the tip back.
constexpr int kFirstRetryTipStage = 7;
// Indexes count from 0: the result panel shows this one as stage 30.
constexpr int kLastRetryTipStage = 29;
/// Time for a full-screen advertisement to cover the game before the next one is set up.
constexpr float kAdvertisementSeconds = 0.5f;

/// A button that is offered pulses.
void offer(TouchSprite* button, bool offered) {
    button->setVisible(offered);
    // A pulse from an earlier result would otherwise run on beside the new one. Stopping it can
    // leave the button at any size in between, so the scale is set back as well.
    button->stopAllActions();
    button->setScale(1);
    if (offered) pulse(*button, kPulseScale);
}

}  // namespace

// Shows one of the three panels and hides the other two, which may still be visible from an
// earlier result. The reward gauge and the video button belong to the solo modes only.
void PlayScene::showResultPanel(const Node* shown) {
    m_pResultLayer->setVisible(true);
    for (Node* panel : {m_pClearPanel, m_pArcadePanel, m_pVersusPanel}) {
        panel->setVisible(panel == shown);
    }
    m_pRewardGaugePanel->setVisible(shown != m_pVersusPanel);
    m_pRewardVideoBtn->setVisible(shown != m_pVersusPanel);
}

// Arcade has a single kind of result, so there the cleared flag is not used.
void PlayScene::showSoloResult(bool cleared) {
    getRewardVideoState();
    if (m_gamemode == GAME_MODE_ARCADE) {
        showArcadeResult();
    } else {
        showStageResult(cleared);
    }
}

// Next and retry exclude each other: a cleared stage offers the way on, a failed one another try.
// Sharing and the stars go with a clear.
void PlayScene::showStageResult(bool cleared) {
    showResultPanel(m_pClearPanel);
    m_pResultStageLabel->setText(std::to_string(m_stageIdx + 1));
    offer(m_pResultNextBtn, cleared);
    offer(m_pResultRetryBtn, !cleared);
    m_pResultShareBtn->setVisible(cleared);
    m_pStarLayer->setVisible(cleared);
    m_pFailLayer->setVisible(!cleared);
    if (cleared) {
        showStars();
    } else {
        widgets::replayLettered(m_pFailAni, "fail");
    }
}

void PlayScene::showStars() {
    for (int star = 0; star < kMaxStars; ++star) {
        // With two stars earned, stars 0 and 1 drop and star 2 is hidden, as it may have been left
        // visible by an earlier result.
        const bool earned = star < m_pSolver->m_stars;
        m_pStarAni[star]->setVisible(earned);
        if (earned) dropStar(star);
    }
}

// Starts one star's animation, staggered by its number, and arranges the callback for the moment
// it settles. The last earned star reports to showStarAniEnd, the ones before it to
// showStarAniNormal.
void PlayScene::dropStar(int star) {
    using namespace actions;
    SkeletonAnimation* animation = m_pStarAni[star];
    const float start = static_cast<float>(star) * kSecondsBetweenStars;
    widgets::replay(animation, kStarAnimation, false, start);

    const bool isLast = star + 1 == m_pSolver->m_stars;
    const auto onSettled = isLast ? &PlayScene::showStarAniEnd : &PlayScene::showStarAniNormal;
    // The delay counts from now, so it has to include the star's own late start. For star 1 and an
    // animation of 1 second it is 0.4 + 1 - 0.2 = 1.2 seconds.
    animation->runAction(sequence(delay(start + animation->durationOf(kStarAnimation) - kStarTailSeconds),
                                  callWithNode(Callback<void(Node*)>(this, onSettled))));
}

// Arcade has no stages of its own to choose from here: its best score is read at level 0, stage 0.
void PlayScene::showArcadeResult() {
    showResultPanel(m_pArcadePanel);
    m_pArcadeScoreLabel->setText(qvutils::clarify_number(m_pSolver->m_score));
    m_pArcadeBestLabel->setText(
        qvutils::clarify_number(currentSave().getSingleStageScore(GAME_MODE_ARCADE, 0, 0)));
}

// A variant that is neither win nor loss leaves both layers hidden and plays no animation.
void PlayScene::showVersusResult(int variant) {
    showResultPanel(m_pVersusPanel);
    // A rematch needs the agreement of both players, so the button is off once either has left.
    m_pVersusRetryBtn->setEnabled(!m_bMyLeft && !m_bOppLeft);
    m_pWinLayer->setVisible(variant == kVersusWinVariant);
    m_pLoseLayer->setVisible(variant == kVersusLossVariant);
    if (variant == kVersusLossVariant) widgets::replayLettered(m_pLoseAni, "lose");
    if (variant == kVersusWinVariant) {
        widgets::replayLettered(m_pWinAni, "win_01");
        appManager().saveSaveData();
    }
}

// --- Another game

bool PlayScene::OnClick_playerresult_next(Ref*, Touch*, tagCLICK_EVENT_ID phase, int, bool inside) {
    return onTap(phase, inside, [this] { goToNextStage(); });
}

void PlayScene::goToNextStage() {
    const int next = m_stageIdx + 1;
    // Tested before the lock, so that the save is not asked about a stage past the end. With 100
    // stages, index 99 gives 100 and stops here. Neither toast branch hides the result, so its
    // other buttons remain.
    if (next == appManager().m_singleStageCnt) {
        toast("ALL Last Stage !!!");
    } else if (currentSave().getSingleStageLocked(m_gamemode, m_levelIdx, next) != kStageOpen) {
        toast("Last Stage ...");
    } else {
        // Set before playAgain, since the restart may follow at once or only after the
        // advertisement.
        m_stageIdx = next;
        playAgain(&PlayScene::OnClick_playerresult_next_fullad_timer);
    }
}

bool PlayScene::OnClick_playerresult_retry(Ref*, Touch*, tagCLICK_EVENT_ID phase, int, bool inside) {
    return onTap(phase, inside, [this] {
        // Has to come before playAgain, which restarts the game immediately when no advertisement
        // is due.
        if (isSingleStageBetween(kFirstRetryTipStage, kLastRetryTipStage)) m_pSolver->m_bShowTipAgain = true;
        playAgain(&PlayScene::OnClick_playerresult_retry_fullad_timer);
    });
}

bool PlayScene::OnClick_arcaderesult_retry(Ref* sender, Touch* touch, tagCLICK_EVENT_ID phase, int tag,
                                           bool inside) {
    return OnClick_playerresult_retry(sender, touch, phase, tag, inside);
}

// The result is hidden in either case. When an advertisement is shown, the restart is left to the
// given timer method, which must call restartGame itself; otherwise it happens right here.
void PlayScene::playAgain(TimerFunction afterAdvertisement) {
    hideEffectLayer(0);
    if (showFullAdIfDue()) {
        scheduleOnce(afterAdvertisement, kAdvertisementSeconds);
    } else {
        restartGame();
    }
}

void PlayScene::OnClick_playerresult_next_fullad_timer(float) {
    restartGame();
}

void PlayScene::OnClick_playerresult_retry_fullad_timer(float) {
    restartGame();
}

void PlayScene::OnClick_treasure_close_fullad_timer(float) {
    // Makes sure that this runs once, even if it was scheduled to repeat.
    unschedule(&PlayScene::OnClick_treasure_close_fullad_timer);
    m_pSolver->changeState(SOLVER_ST_WIN);
}

// --- The other buttons

bool PlayScene::closeResultOnTap(tagCLICK_EVENT_ID phase, bool inside, void (PlayScene::*next)()) {
    return onTap(phase, inside, [&] {
        // Hiding has to come first: mulit_result_goRetry shows the waiting layer, which a later
        // hideEffectLayer would take down again.
        hideEffectLayer(0);
        (this->*next)();
    });
}

bool PlayScene::OnClick_playerresult_menu(Ref*, Touch*, tagCLICK_EVENT_ID phase, int, bool inside) {
    return closeResultOnTap(phase, inside, &PlayScene::OnClick_Stage_End);
}

bool PlayScene::OnClick_arcaderesult_menu(Ref*, Touch*, tagCLICK_EVENT_ID phase, int, bool inside) {
    return closeResultOnTap(phase, inside, &PlayScene::OnClick_Stage_End);
}

bool PlayScene::OnClick_multiresult_retry(Ref*, Touch*, tagCLICK_EVENT_ID phase, int, bool inside) {
    return closeResultOnTap(phase, inside, &PlayScene::mulit_result_goRetry);
}

bool PlayScene::OnClick_multiresult_menu(Ref*, Touch*, tagCLICK_EVENT_ID phase, int, bool inside) {
    return closeResultOnTap(phase, inside, &PlayScene::multi_result_goMenu);
}

bool PlayScene::OnClick_multiresult_research(Ref*, Touch*, tagCLICK_EVENT_ID phase, int, bool inside) {
    return closeResultOnTap(phase, inside, &PlayScene::mulit_result_goResearch);
}

bool PlayScene::onClick_GoShare(Ref*, Touch*, tagCLICK_EVENT_ID phase, int, bool inside) {
    // Unlike the buttons that go through closeResultOnTap, this one does not hide the result.
    return onTap(phase, inside, [] { goshare(); });
}

}  // namespace orvell
