// The play screen: it hosts one stage solver, shows its board and results, and talks to the versus opponent.
//
// Fill in GameSettings, then load it through LoadingLayer. Each group of operations below names its file.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "app/Listeners.h"
#include "frontend/shop/ShopScene.h"
#include "gameplay/GameSettings.h"
#include "gameplay/PlayView.h"
#include "play/layout/PlayNodes.h"
#include "play/rewards/RewardPoints.h"
#include "play/versus/PeerMessage.h"
#include "toolkit/ui/QvLayer.h"

namespace orvell {

class PauseLayer;
class ProgressTimerProc;
class StageSolver;

/// The height of the popups that leave the upper half of the board in view.
constexpr float kLowPopupY = 320;
/// The message box of the questions that run to several lines.
constexpr Size kLongMessageBox{400, 250};

/// One screen plays any number of games of one mode. Operations that take an unnamed float are timers.
class PlayScene final : public QvLayer,
                        public QvPlayGameListener,
                        public RewardListener,
                        public PlayView,
                        public ShopOpener,
                        public GameSettings,
                        public PlayNodes {
public:
    // --- Life cycle and games (PlayScene.cpp)

    /// A scene whose only child is a new play screen, with its first game set up.
    static Scene* scene();

    PlayScene();
    /// A versus round that is still running is counted as lost.
    ~PlayScene() override;
    using QvLayer::init;
    bool init() override;

    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExitTransitionDidStart() override;

    void tick(float seconds);
    /// The screen's first game, and each further one.
    void initGame();
    void resetGame();
    void stopGame();
    void leaveUnplayableStage() override;

    /// Never null once the screen is initialised.
    RefPtr<StageSolver> m_pSolver;

    // --- Pausing (screen/Pausing.cpp)

    /// Opens or closes the pause popup. Game-service events wait while it is open.
    void setPaues(bool paused);
    /// The same standstill without the popup.
    void pauseGame();
    void resumeGame();
    /// Closes the pause popup and starts the game again; in versus, gives the round up.
    void retryFromPause();
    /// Going to the background pauses the game, but gives a running versus round up.
    void onPause() override;
    void onResume() override;

    RefPtr<PauseLayer> m_pPauseLayer;

    // --- The board and the launcher (screen/Board.cpp)

    void initBoard() override;
    void resetBoard();
    /// Hands touches on the board to the solver.
    ClickHandler OnClick_stage_back;
    /// Brings the next ball up in place of the current one.
    bool OnClick_Shooter(Ref*, Touch* touch, tagCLICK_EVENT_ID phase, int tag, bool inside) override;
    /// Moves a two-position launcher to the tapped support.
    bool OnClick_ShooterBack(Ref*, Touch* touch, tagCLICK_EVENT_ID phase, int tag, bool inside) override;

    // --- Hint hands and effect nodes (screen/Hints.cpp)

    /// Runs the first stage's next gesture: three aims, three taps on the launcher, three more aims.
    void tutorHandShow() override;
    void showShooterMoveObject(Node* hand) override;
    void hideShooterMoveObject(Node* hand) override;
    void endShooterMoveObject(Node* hand) override;
    void removeObject(Node* node) override;
    void showObject(Node* node);
    void hideObject(Node* node);

    // --- The top bar and the buttons beside the board (screen/Hud.cpp)

    void refreshUi() override;
    void restoreItemButtons() override;
    /// Each arms the launcher, for an item from the stock or else for rubies.
    ClickHandler OnClick_Item_Fire;
    ClickHandler OnClick_Item_SameColor;
    ClickHandler OnClick_Pause;

    // --- The tip, the start and the continue offer (screen/Overlays.cpp)

    /// Shows one overlay, in place of any other.
    void showEffectLayer(int type, int variant) override;
    void hideEffectLayer(float) override;
    void hideOppWaitEffect(float) override;
    /// Keeps touches from whatever lies under an overlay.
    ClickHandler onClick_BlackBack;

    void showTip(float) override;
    ClickHandler OnClick_TipEnd;
    void showStart(float) override;
    void showStartEnd(float);

    void showContinue(float) override;
    void showContinueEnd(float) override;
    ClickHandler OnClick_gameendnomove_continuebygold;
    ClickHandler OnClick_gameendnomove_exit;

    // --- The result panels (screen/Results.cpp)

    ClickHandler OnClick_playerresult_next;
    ClickHandler OnClick_playerresult_retry;
    ClickHandler OnClick_playerresult_menu;
    ClickHandler OnClick_arcaderesult_retry;
    ClickHandler OnClick_arcaderesult_menu;
    ClickHandler OnClick_multiresult_retry;
    ClickHandler onClick_GoShare;
    /// The present versus panel has no buttons for these two.
    ClickHandler OnClick_multiresult_menu;
    ClickHandler OnClick_multiresult_research;

    /// A star has settled: the last one earned, or one before it. Nothing waits for either at present.
    void showStarAniEnd(Node*) {}
    void showStarAniNormal(Node*) {}

    /// They carry on after a full-screen advertisement.
    void OnClick_playerresult_next_fullad_timer(float);
    void OnClick_playerresult_retry_fullad_timer(float);
    void OnClick_treasure_close_fullad_timer(float);

    // --- Running out of rubies (screen/Shop.cpp)

    /// Opens the shop. The game stands still until it closes.
    void noGoldEnd();
    void closeShop() override;
    void purchaseBuyTimer(float);
    void purchaseSuccess(int product);
    /// Versus has no shop: a continue that cannot be paid for loses the round.
    void multiContinueByNoGoldGameOver();

    /// Null until it is first needed.
    RefPtr<ShopScene> m_pShopLayer;
    bool m_bShopOpen = false;

    // --- The back key and the ways out (screen/Leaving.cpp)

    void onKeyReleased(KeyCode key, Event* event) override;
    /// Every way out ends here: it leaves the match, if there is one, and loads the menu.
    void leaveToMenu();
    /// The same, but outside versus the game is stopped first.
    void OnClick_Stage_End();
    void OnClick_Game_End() { OnClick_Stage_End(); }
    void OnClick_Menu_End() { OnClick_Stage_End(); }
    /// Giving up: closes the pause popup, makes an advertisement due, and leaves.
    void OnClick_Pause_GoStage();
    void OnClick_Pause_GoMenu() { OnClick_Pause_GoStage(); }
    void OnClick_Pause_GoGameEnd() { OnClick_Pause_GoStage(); }
    /// The answer to a notice that the match is over.
    void OnClick_Quit_End();
    /// Leaves for the menu, which then looks for another opponent.
    void mulit_result_goResearch();
    void OnClick_mulit_result_goResearch_timer(float);

    // --- The reward gauge and the rewarded video (rewards/Rewards.cpp)

    /// Grants what the points have earned, and lets the gauge show it.
    void checkRewardPoints() override;
    void changeResultScoreProc(Node*, std::int64_t points);
    void changeStageResultScoreEnd(Node*, std::int64_t points);
    /// Type 0 shows that tile of the reward icon, and type 1 the rubies.
    void changeRewardItem(int type, int tile);

    void onChangeState(bool ready) override;
    void onReward(int amount) override;
    ClickHandler onClick_RewardPop;
    /// Asks before it shows a video.
    void showRewardPop();
    void onClickReward();

    // --- Advertisements and the review request (rewards/Promotion.cpp)

    /// Counts a game toward the next full-screen advertisement.
    void setAdPoint();
    void checkReview() override;
    void onClick_GameReviewEnd();

    // --- Leaderboards and achievements (rewards/Standings.cpp)

    void sendLeaderBoardScore_SingleStar() override;
    void sendLeaderBoardScore_ArcadeScore() override;
    void sendLeaderBoardScore_MultiWin() override;
    /// Sends every achievement that has been reached, whether or not it was sent before.
    void sendSingleAchievement() override;

    // --- Versus: what is sent (versus/Sending.cpp)

    void sendMsg_initGame();
    void sendMsg_initGameEnd();
    /// Repeats the set-up message until it is answered.
    void checkinitGameAckMessage(float);
    void checkMultiEvent(bool periodic) override;
    void sendMsg_TurnEnd(bool reliable, int sequence, int kind);
    void sendMsg_TurnEnd_ACk() { sendSignal(PeerCommand::BoardAck); }
    void checkStageEvent() override;
    void sendMsg_GameEnd(int result);
    void sendMsg_GameEnd_Wait(int result);
    void sendGiveup() { sendSignal(PeerCommand::GiveUp); }
    void sendRetry() { sendSignal(PeerCommand::Rematch); }
    void sendMsg_TimeOver() { sendSignal(PeerCommand::TimeOver); }
    void sendMsg_Pause() { sendSignal(PeerCommand::Pause); }
    void sendMsg_Resume() { sendSignal(PeerCommand::Resume); }

    // --- Versus: watching the link (versus/Ping.cpp)

    void pingTick(float);
    /// After too many unanswered pings it asks the player whether to go on waiting.
    void sendPingMessage();
    void sendPingAckMessage() { sendSignal(PeerCommand::PingAck); }
    void checkPingAckMessage();
    void onPingErrorEndYesClicked();
    void onPingErrorEndNoClicked() { leaveToMenu(); }

    static constexpr int kBestLinkLevel = 4;
    /// Down to 0, by the last ping's round trip.
    int m_linkLevel = kBestLinkLevel;

    // --- Versus: what is received (versus/Receiving.cpp)

    void onMessage(const std::string& text) override;
    void onSetData(const std::string& text) override;
    void onInvited() override;
    void onError(const std::string& text) override;
    void onErrorEndClicked();

    // --- Versus: rounds and rematches (versus/Match.cpp)

    /// This player's wish for a rematch, and the opponent's. The next round starts when they meet.
    void mulit_result_goRetry();
    void setOppRetry(bool wish);
    void setOppRetryCheckTimer(float);
    void multi_result_goMenu() { leaveToMenu(); }

    /// This player, or the opponent, has left the match.
    bool m_bMyLeft = false;
    bool m_bOppLeft = false;

    // --- Versus: the opponent's board in the mini-map (versus/OpponentBoard.cpp)

    void initOppBoard();
    void checkOppBoard(int track, int number, int color, int position) override;
    void checkEndOppBoard(int count) override;
    void addOppBlock(int color, Vec2 position);
    void removeOppAllBlock();

    /// Sprite n shows the opponent's ball n. They are children of m_pOppBoard.
    std::vector<TiledSprite*> m_oppBallList;

private:
    struct Item;

    static bool isVersus() { return m_gamemode == GAME_MODE_MULTI; }
    ClickCallback click(ClickHandler PlayScene::*handler) { return {this, handler}; }

    // PlayScene.cpp
    void setUpGame();
    void restartGame();
    void countAbandonedRound();

    // layout/
    void buildLayout();
    void buildBoardLayers();
    Node* addOverlay();
    void buildMessageStrip();
    void buildContinueOffer();
    void buildIntro();
    Node* addSpinnerOverlay();
    void buildResults();
    Node* addResultFrame(Node* group, float y, ClickHandler PlayScene::*onClose);
    void buildClearPanel();
    void buildVersusPanel();
    void buildArcadePanel();
    void buildRewards();
    void buildHud();
    void buildStageTopBar();
    void buildArcadeTopBar();
    void buildVersusTopBar();
    void buildItemButtons();

    // screen/
    void setFrozen(bool frozen);
    void openPausePopup();
    void closePausePopup();
    void addBackground();
    Sprite* createTrackPicture() const;
    bool acceptsLauncherTap() const;
    void swapLauncherBall();
    void refreshStageBar();
    void refreshVersusBar();
    float shareOfSupply(int balls) const;
    bool useItemOnTap(tagCLICK_EVENT_ID phase, bool inside, const Item& item);
    void useItem(const Item& item);
    void setItemButtonsUsed(bool used);
    void showIntro(int variant);
    void showOppWaitEffect();
    void showContinueOffer();
    int continuePrice() const;
    void buyContinue();
    void showResultPanel(const Node* shown);
    void showSoloResult(bool cleared);
    void showStageResult(bool cleared);
    void showStars();
    void dropStar(int star);
    void showArcadeResult();
    void showVersusResult(int variant);
    bool closeResultOnTap(tagCLICK_EVENT_ID phase, bool inside, void (PlayScene::*next)());
    void goToNextStage();
    void playAgain(TimerFunction afterAdvertisement);
    void refreshRubyLabel();
    bool payRubies(int price, Callback<void()> onVersusRefusal);
    void onSoloBackKey();
    void onVersusBackKey();
    void loadMenu();

    // rewards/
    void showRewardIcon();
    void runRewardGauge(int from);
    static bool showFullAdIfDue();
    static void makeFullAdDue();
    void showFullAdOnLeaving() const;

    // versus/
    static void sendSignal(PeerCommand command);
    void startPinging();
    void receiveSetUp(const PeerMessage& message);
    void receiveBoard(const BoardReport& board);
    void receiveResult(int result);
    bool callRoundOff();
    void onRoomLost();
    void onOpponentLeft();
    void setUpVersusRound();
    bool loadVersusMap(int map);
    bool startRematchIfAgreed();
    void giveRoundUp();
    void announceMatchOver(const char* textKey);

    /// The mode that the screen was made for. The settings may already be the next screen's when it goes.
    const bool m_bVersus = isVersus();
    /// The stage cannot be played, and the screen leaves as soon as it has come in.
    bool m_bUnplayable = false;
    /// The round was running when the pause popup opened.
    bool m_bResumeAfterPause = false;

    RefPtr<ProgressTimerProc> m_pProgressTimer;
    /// The points that the gauge starts from.
    int m_rewardGaugeStart = 0;
    /// What the gauge has yet to show. The save is already past all of it.
    RewardTally m_rewardTally;

    int m_sendSeq = 0;
    /// Pings sent since the last answer.
    int m_pingMissCount = 0;
    std::int64_t m_pingSendTime = 0;
    /// From the board to the mini-map.
    Vec2 m_oppBoardScale;
    /// In this round a ball of the opponent's has come near its exit.
    bool m_bOppInDanger = false;
};

}  // namespace orvell
