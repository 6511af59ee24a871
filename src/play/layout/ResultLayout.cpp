// The layout of the result overlay: one panel for each mode, the reward gauge and the video button.
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/text/Label.h"
#include "play/PlayScene.h"
#include "play/layout/Widgets.h"
#include "toolkit/ui/TiledSprite.h"

namespace orvell {

using namespace widgets;

namespace {

// Places that the panels share.
constexpr Vec2 kCloseAt{572, 605};
// Level with the close button, in the opposite corner.
constexpr Vec2 kShareAt{60, 605};
// The versus and arcade captions are centred here. The stage panel instead splits this row into a
// word at 263 and a number that starts at 333.
constexpr Vec2 kCaptionAt{313, 620};
// Retry and next share this place on the stage panel, so only one of them should be visible at a
// time.
constexpr Vec2 kMainButtonAt{313, 127};

// The middle place also positions the picture that lies under all three stars.
constexpr std::array<Vec2, kMaxStars> kStarPlaces{{{169, 445}, {310, 445}, {450, 445}}};
constexpr Vec2 kVerdictAt{313, 387};

constexpr const char* kRetryFrame = "game/result_bt_retry.webp";
constexpr const char* kShareFrame = "game/result_bt_share.webp";
// One skeleton holds the stars, the failure and both versus verdicts. What a node shows depends on
// the animation set on it.
constexpr const char* kResultEffects = "ui_ef";

}  // namespace

// The overlay must exist before the panels that are added to it. The rewards come last and so lie
// over the panels.
void PlayScene::buildResults() {
    m_pResultLayer = addOverlay();
    buildClearPanel();
    buildVersusPanel();
    buildArcadePanel();
    buildRewards();
}

// Also used by the continue offer. The handler is passed as a pointer to member and bound to this
// screen, so each caller decides what closing means.
Node* PlayScene::addResultFrame(Node* group, float y, ClickHandler PlayScene::*onClose) {
    Node* panel = addPicture(*group, "game/result_popup.webp", {kScreenCenter.x, y});
    // Above the effects, some of which reach that far.
    addButton(*panel, "common/result_bt_close.webp", kCloseAt, click(onClose))->setZOrder(1);
    return panel;
}

// Serves both outcomes of a stage: the stars and the failure animation are in separate groups on
// the same frame, so one can be hidden while the other shows.
void PlayScene::buildClearPanel() {
    m_pClearPanel = addGroup(*m_pResultLayer);
    Node* panel = addResultFrame(m_pClearPanel, 554, &PlayScene::OnClick_playerresult_menu);
    m_pResultRetryBtn =
        addGreyingButton(*panel, kRetryFrame, kMainButtonAt, click(&PlayScene::OnClick_playerresult_retry));
    m_pResultNextBtn = addGreyingButton(*panel, "game/result_bt_next.webp", kMainButtonAt,
                                        click(&PlayScene::OnClick_playerresult_next));
    m_pResultShareBtn = addButton(*panel, kShareFrame, kShareAt, click(&PlayScene::onClick_GoShare));
    addPicture(*panel, "game/result_stage_txt.webp", {263, 620});
    m_pResultStageLabel = addNumber(*panel, 38, {333, 620}, kAnchorLeft);

    m_pStarLayer = addGroup(*panel);
    // Added before the animations, so that the earned stars cover it.
    addPicture(*m_pStarLayer, "game/result_star00.webp", kStarPlaces[1]);
    for (int star = 0; star < kMaxStars; ++star) {
        m_pStarAni[star] = addSkeleton(*m_pStarLayer, kResultEffects, kStarPlaces[star]);
    }

    m_pFailLayer = addGroup(*panel);
    m_pFailAni = addSkeleton(*m_pFailLayer, kResultEffects, {310, 420});
}

void PlayScene::buildVersusPanel() {
    m_pVersusPanel = addGroup(*m_pResultLayer);
    // Closing goes through the same handler as on the stage panel.
    Node* panel = addResultFrame(m_pVersusPanel, 578, &PlayScene::OnClick_playerresult_menu);
    m_pWinLayer = addGroup(*panel);
    // The two glows loop from the start and are never changed, so no member keeps them. They are
    // added from back to front, with the verdict itself on top.
    for (const char* glow : {"win_03", "win_02"}) {
        addSkeleton(*m_pWinLayer, kResultEffects, kVerdictAt)->setAnimation(glow, true);
    }
    m_pWinAni = addSkeleton(*m_pWinLayer, kResultEffects, kVerdictAt);
    m_pLoseLayer = addGroup(*panel);
    m_pLoseAni = addSkeleton(*m_pLoseLayer, kResultEffects, kVerdictAt);

    m_pVersusRetryBtn =
        addGreyingButton(*panel, kRetryFrame, kMainButtonAt, click(&PlayScene::OnClick_multiresult_retry));
    addPicture(*panel, "game/result_multiplay_txt.webp", kCaptionAt);
}

void PlayScene::buildArcadePanel() {
    m_pArcadePanel = addGroup(*m_pResultLayer);
    Node* panel = addResultFrame(m_pArcadePanel, 554, &PlayScene::OnClick_arcaderesult_menu);
    addPicture(*panel, "game/result_score_txt.webp", kCaptionAt);
    Node* bestBox = addPicture(*panel, "game/bestscore_resources.webp", {313, 510});
    m_pArcadeBestLabel = addNumber(*bestBox, 30, {135, 53});
    m_pArcadeScoreLabel = addNumber(*panel, 62, {313, 390});
    m_pArcadeRetryBtn =
        addGreyingButton(*panel, kRetryFrame, kMainButtonAt, click(&PlayScene::OnClick_arcaderesult_retry));
    // Nothing changes this button later, so unlike the one on the stage panel it is not kept in a
    // member.
    addButton(*panel, kShareFrame, kShareAt, click(&PlayScene::onClick_GoShare));
}

// These hang on the overlay itself and not on a panel, so one gauge and one video button serve
// every mode, and hiding a panel does not hide them.
void PlayScene::buildRewards() {
    m_pRewardGaugePanel = addGroup(*m_pResultLayer);
    Sprite* frame = addPicture(*m_pRewardGaugePanel, "nopolygon/result_gage00.webp", {360, 525});
    m_pRewardBar = addBar(*frame, "nopolygon/result_gage01.webp", {6, 0});
    // The tile number selects the reward: 0 is the jewel, 1 the fireball and 2 the lightning ball.
    // Reordering the names would show the wrong reward.
    m_pRewardIcon = TiledSprite::createWithSpriteFrameName(
        {"game/jewelry.webp", "game/result_fireball.webp", "game/result_lightningball.webp"});
    place(*frame, m_pRewardIcon, {360, frame->contentSize().height / 2});

    m_pRewardVideoBtn =
        TouchSprite::create("ext/ad_reward_result.webp", "", "", click(&PlayScene::onClick_RewardPop));
    m_pRewardVideoBtn->setSelectedImageAutoCreate();
    m_pRewardVideoBtn->setDisabledImageAutoCreate();
    place(*m_pResultLayer, m_pRewardVideoBtn, {360, 98});
    // A child of the button, so it is shown, hidden and moved together with it.
    m_pRewardVideoAni = addSkeleton(*m_pRewardVideoBtn, "reward", {245, 81});
    m_pRewardVideoAni->setAnimation("animation", true);
    // Starts the button in its state for no video being ready, until the listener is told
    // otherwise. It comes last because the button and its animation must exist by then.
    onChangeState(false);
}

}  // namespace orvell
