// What the stage solver needs from the screen that hosts it. PlayScene implements this.
#pragma once

#include <cstdint>

#include "toolkit/ui/TouchSprite.h"

namespace orvell {

enum EFFECT_LAYER : int {
    EFFECT_LAYER_GAME = 0,
    EFFECT_LAYER_BUSY = 1,
    EFFECT_LAYER_CONTINUE = 2,
    EFFECT_LAYER_CLEAR = 3,
    EFFECT_LAYER_FAIL = 4,
    EFFECT_LAYER_MULTI_RESULT = 5,
};

/// Variants of EFFECT_LAYER_GAME.
constexpr int kStartVariant = 0;
constexpr int kWaitingVariant = 1;
constexpr int kTipVariant = 2;
/// The variant of EFFECT_LAYER_CONTINUE that opens the offer. Any other only closes it.
constexpr int kOfferVariant = 2;
/// Variants of EFFECT_LAYER_MULTI_RESULT.
constexpr int kVersusWinVariant = 0;
constexpr int kVersusLossVariant = 2;

class PlayView {
public:
    virtual ~PlayView() = default;

    // --- The board and the display

    /// A stage has been loaded and its tracks are built.
    virtual void initBoard() = 0;
    /// Called in place of initBoard() when the stage cannot be played. The solver has logged why and has no
    /// tracks; the screen tells the player and leaves.
    virtual void leaveUnplayableStage() = 0;
    /// Also called while a game is being set up, before initBoard().
    virtual void refreshUi() = 0;
    /// A ball was fired: both item buttons lose their used look and are enabled again.
    virtual void restoreItemButtons() = 0;

    // --- Overlays. Those that take seconds are called on every tick of their state.

    virtual void showEffectLayer(int type, int variant) = 0;
    virtual void hideEffectLayer(float) = 0;
    virtual void hideOppWaitEffect(float) = 0;
    virtual void showTip(float seconds) = 0;
    virtual void showStart(float seconds) = 0;
    virtual void showContinue(float seconds) = 0;
    /// The continue offer has run out.
    virtual void showContinueEnd(float seconds) = 0;

    // --- Results

    /// The last track has finished; StageSolver::m_bStop and m_bSuccess say how.
    virtual void checkStageEvent() = 0;
    virtual void checkReview() = 0;
    virtual void checkRewardPoints() = 0;
    virtual void sendLeaderBoardScore_SingleStar() = 0;
    virtual void sendLeaderBoardScore_ArcadeScore() = 0;
    virtual void sendLeaderBoardScore_MultiWin() = 0;
    virtual void sendSingleAchievement() = 0;

    // --- Versus

    /// The board is due to be sent: it has just changed (called in every mode), or a second has passed.
    virtual void checkMultiEvent(bool periodic) = 0;
    /// One ball of the computer's board. `number` counts through both tracks.
    virtual void checkOppBoard(int track, int number, int color, int position) = 0;
    /// The computer's board has `count` balls in all.
    virtual void checkEndOppBoard(int count) = 0;

    // --- The launcher's tap areas

    virtual bool OnClick_Shooter(Ref* sender, Touch* touch, tagCLICK_EVENT_ID phase, int tag,
                                 bool inside) = 0;
    /// `tag` is Shooter::kFirstSupportTag or Shooter::kSecondSupportTag.
    virtual bool OnClick_ShooterBack(Ref* sender, Touch* touch, tagCLICK_EVENT_ID phase, int tag,
                                     bool inside) = 0;

    // --- Hint hands and effects. Each node may be null.

    virtual void tutorHandShow() = 0;
    /// Shows and hides the hand's child StageSolver::kHandTapTag.
    virtual void showShooterMoveObject(Node* hand) = 0;
    virtual void hideShooterMoveObject(Node* hand) = 0;
    virtual void endShooterMoveObject(Node* hand) = 0;
    virtual void removeObject(Node* node) = 0;

    // --- Layers, which are the screen's children and exist before the solver is created

    /// The launcher's supports and rails.
    Node* m_pShooterBack = nullptr;
    /// The launcher and the hint hands.
    Node* m_pShooterLayer = nullptr;
    /// Explosions, sweep marks, scores and item texts.
    Node* m_pEffectLayer = nullptr;

    // --- Values that both sides use

    /// Cleared whenever reward points are added, so that the gauge shows them next time.
    bool m_bRewardGaugeShown = true;
    /// The clock that the player's shots are timed by for the computer's rhythm.
    float m_playTime = 0;
    /// The sequence number of the opponent's latest board.
    int m_lastOppSeq = 0;
    std::int64_t m_oppScore = 0;
    int m_oppRemainBall = 0;
};

}  // namespace orvell
