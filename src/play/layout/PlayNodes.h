// The nodes of the play screen that are changed after it is built. The screen owns them all as descendants.
#pragma once

#include <array>

namespace orvell {

class Label;
class Node;
class SkeletonAnimation;
class Sprite;
class TiledSprite;
class TouchSprite;

constexpr int kMaxStars = 3;

/// PlayScene inherits these. The three layers that the solver reaches by itself are PlayView's.
struct PlayNodes {
    // --- The board, refilled for each game

    Node* m_pBgLayer = nullptr;
    Node* m_pPathLayer = nullptr;
    Node* m_pWarningLayer = nullptr;
    Node* m_pShadowLayer = nullptr;
    Node* m_pBallLayer = nullptr;
    /// The two pictures are null when they cannot be loaded.
    Sprite* m_pBgSprite = nullptr;
    Sprite* m_pPathSprite = nullptr;
    TouchSprite* m_pTouchArea = nullptr;

    // --- The top bar. Only the current mode's is filled; what belongs to the others stays null.

    Node* m_pUiLayer = nullptr;
    Node* m_pStageTopLayer = nullptr;
    Node* m_pArcadeTopLayer = nullptr;
    Node* m_pVersusTopLayer = nullptr;
    std::array<Sprite*, kMaxStars> m_pTopStar{};
    Sprite* m_pRemainGauge = nullptr;
    Label* m_pStageLabel = nullptr;
    Label* m_pScoreLabel = nullptr;
    Sprite* m_pMyGauge = nullptr;
    Sprite* m_pOppGauge = nullptr;
    Sprite* m_pMiniMap = nullptr;
    Node* m_pOppBoard = nullptr;

    // --- Buttons. An item shows its count, or its price when none is left; "off" is its look once used.

    TouchSprite* m_pFireItemBtn = nullptr;
    Sprite* m_pFireOnSprite = nullptr;
    Label* m_pFireCountLabel = nullptr;
    Sprite* m_pFireOffSprite = nullptr;
    Sprite* m_pFirePriceSprite = nullptr;
    TouchSprite* m_pColorItemBtn = nullptr;
    Sprite* m_pColorOnSprite = nullptr;
    Label* m_pColorCountLabel = nullptr;
    Sprite* m_pColorOffSprite = nullptr;
    Sprite* m_pColorPriceSprite = nullptr;
    TouchSprite* m_pPauseBtn = nullptr;

    // --- Overlays, each on a dimmed backdrop

    Node* m_pMessageLayer = nullptr;
    Node* m_pContinueLayer = nullptr;
    Node* m_pResultLayer = nullptr;
    Node* m_pIntroLayer = nullptr;
    /// Waiting for the opponent.
    Node* m_pWaitLayer = nullptr;
    Node* m_pBusyLayer = nullptr;

    // In the continue offer
    Label* m_pContinueMsgLabel = nullptr;
    Label* m_pContinuePriceLabel = nullptr;
    Sprite* m_pContinueBar = nullptr;
    TouchSprite* m_pContinueBtn = nullptr;
    Label* m_pRubyLabel = nullptr;

    // In the intro overlay
    Node* m_pStartAniLayer = nullptr;
    SkeletonAnimation* m_pStartAni = nullptr;
    Node* m_pTipLayer = nullptr;
    SkeletonAnimation* m_pTipAni = nullptr;
    Label* m_pTipLabel = nullptr;
    TouchSprite* m_pTipOkBtn = nullptr;

    // In the result overlay: a single stage, cleared or failed
    Node* m_pClearPanel = nullptr;
    TouchSprite* m_pResultRetryBtn = nullptr;
    TouchSprite* m_pResultNextBtn = nullptr;
    TouchSprite* m_pResultShareBtn = nullptr;
    Label* m_pResultStageLabel = nullptr;
    Node* m_pStarLayer = nullptr;
    std::array<SkeletonAnimation*, kMaxStars> m_pStarAni{};
    Node* m_pFailLayer = nullptr;
    SkeletonAnimation* m_pFailAni = nullptr;

    // A versus round
    Node* m_pVersusPanel = nullptr;
    Node* m_pWinLayer = nullptr;
    SkeletonAnimation* m_pWinAni = nullptr;
    Node* m_pLoseLayer = nullptr;
    SkeletonAnimation* m_pLoseAni = nullptr;
    TouchSprite* m_pVersusRetryBtn = nullptr;

    // An arcade game
    Node* m_pArcadePanel = nullptr;
    Label* m_pArcadeBestLabel = nullptr;
    Label* m_pArcadeScoreLabel = nullptr;
    TouchSprite* m_pArcadeRetryBtn = nullptr;

    // The rewards
    Node* m_pRewardGaugePanel = nullptr;
    Sprite* m_pRewardBar = nullptr;
    /// Its tiles are in the order of GAME_REWARD_KIND.
    TiledSprite* m_pRewardIcon = nullptr;
    TouchSprite* m_pRewardVideoBtn = nullptr;
    SkeletonAnimation* m_pRewardVideoAni = nullptr;
};

}  // namespace orvell
