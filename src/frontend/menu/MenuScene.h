// The main menu: the stage map between two bars, two side panels, the gifts, the shop and the online lobby.
#pragma once

#include <initializer_list>
#include <string>

#include "app/Listeners.h"
#include "frontend/shop/ShopScene.h"
#include "toolkit/ui/QvLayer.h"

namespace Json {
class Value;
}

namespace orvell {

class BitmapLabel;
class Label;
class MatchPopup;
class PopLayer;
class SidePanel;
class StageMap;
class TouchSprite;

/// Each subject has a file of its own, named in the headings below.
///
/// Message popups are modal child layers. The daily gift and the matching popup instead share one dimmed
/// holder inside the menu, so that the menu keeps the back key while they show.
class MenuScene : public QvLayer, public QvPlayGameListener, public RewardListener, public ShopOpener {
public:
    /// Also registers the menu for the game service's events.
    static Scene* scene();

    ~MenuScene() override;
    using QvLayer::init;
    bool init() override;

    /// Shows the ruby balance.
    void refresh_ui();
    /// The daily gift or the matching popup covers the menu, from the holder inside it.
    bool isHoldingPopup() const;

    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExitTransitionDidStart() override;
    void onPause() override;
    void onResume() override;
    void onAddedLayer() override { refreshMapScrolling(); }
    void onRemovedLayer() override { refreshMapScrolling(); }
    void onKeyReleased(KeyCode key, Event* event) override;

    void closeShop() override;

    void onChangeState(bool ready) override;
    void onReward(int amount) override;

    void onLoginSuccess() override;
    void onLoginFail() override;
    void onLogoutSuccess() override { checkGoogleLogin(); }
    void onLogoutFail() override { checkGoogleLogin(); }
    void onLoginInvited() override { checkGoogleInvite(); }
    void onInvited() override { checkGoogleInvite(); }
    void onError(const std::string& text) override;
    void onMessage(const std::string& text) override;
    void onSetData(const std::string& text) override;

private:
    using Handler = void (MenuScene::*)();

    /// What a button needs, besides input being on, before it takes a touch.
    enum class Needs {
        Nothing,
        /// No message popup, and both panels away.
        IdleScreen,
        /// The same, except that the option panel may be sliding in.
        NoOpenPanel,
        /// The game-service panel may be open, but not moving.
        NoOptionPanel,
        NoOptionPanelOrPopup,
        /// That panel at rest and open, the other away, and no message popup.
        GplusPanel,
        OptionPanel,
        /// Nothing moving, and no message popup.
        PanelsAtRest,
    };
    enum class Sound { Click, None };

    /// One row of a layout table.
    struct Button {
        const char* frame;
        Vec2 position;
        Needs needs;
        Handler onRelease;
        Sound sound = Sound::Click;
    };

    /// What a sign-in was asked for.
    enum class LoginAction { None, Match, Achievements, Leaderboards };
    enum class HeldPopup { DayGift, Matching };

    // --- Life cycle, input and the back key (MenuScene.cpp)

    void countDailyLogin();
    void payPendingReward();

    bool allows(Needs needs) const;
    ClickCallback tapCallback(Needs needs, Handler onRelease, Sound sound = Sound::Click);
    /// Does nothing under a modal layer, whose removal turns input on.
    void enableInput();
    /// While the game service answers.
    void lockInputBriefly();
    void changeTouchEnable(float seconds);
    /// The map scrolls only while nothing lies over it.
    void refreshMapScrolling();

    void goBack();
    void onClick_Back();
    void addMoreGamesButton(PopLayer& quitPopup);
    void OnClick_Quit_End();
    void OnClick_Quit_Cancel();

    // --- Layout (MenuLayout.cpp)

    void addBackground();
    void addTopBar(Node& bars);
    void addBottomBar(Node& bars);
    void addCounters(Node& bars);
    void addPopupHolder();
    void addGplusPanel();
    void addOptionPanel();
    TouchSprite* addButton(Node& parent, const Button& button);
    void addButtons(Node& parent, std::initializer_list<Button> buttons);

    // --- The side panels (MenuPanels.cpp)

    void showGplus();
    void showGplusEnd();
    void hideGplus();
    void hideGplusEnd();
    void showOption();
    void showOptionEnd();
    void hideOption();
    void hideOptionEnd();
    void onPanelsChanged();

    void onClick_Gplus() { showGplus(); }
    void onClick_GplusClose() { hideGplus(); }
    void onClick_Option() { showOption(); }
    void onClick_OptionExit() { hideOption(); }
    void onClick_GplusBlackBack() { closeOpenPanel(); }
    bool onClick_GplusBack(Ref* sender, Touch* touch, tagCLICK_EVENT_ID phase, int tag, bool inside);
    bool onClick_OptionBack(Ref* sender, Touch* touch, tagCLICK_EVENT_ID phase, int tag, bool inside);
    bool swipePanel(SidePanel& panel, const Touch& touch, tagCLICK_EVENT_ID phase, bool inside);
    void closeOpenPanel();

    // --- Starting a game, and the shop (MenuStarts.cpp)

    bool OnClick_stageBack(Ref* sender, Touch* touch, tagCLICK_EVENT_ID phase, int stage, bool inside);
    void startStage(int stage);
    void onClick_Arcade();
    void onClick_rubyback();
    void purchaseBuyTimer(float seconds);

    // --- The popups that the menu opens by itself, and gifts (MenuPopups.cpp)

    /// Shows the first popup that is due, if any, and says whether it did. Closing one runs it again.
    bool checkPopUpProcess();
    bool showNextPromotion();
    void showPromotion(const std::string& pictureFile, Size pictureSize);
    void cross_ok();
    void cross_close();
    void receivedNotiGift();
    void askAboutCloudSave();
    void popClose();
    void popCloseAndGoSignIn();

    /// Shows the holder with that popup, which is built on first use.
    void showPop(HeldPopup popup);
    void hidePop();
    /// The holder's backdrop only keeps touches from what lies under it.
    void onClick_PopBlackBack() {}
    void createDayGiftPop();
    void onClick_PopDayGiftGet() { closeDaygiftPop(); }
    void closeDaygiftPop();
    void OnClick_daygift_get_fullad_timer(float seconds);

    void onClick_RewardPop();
    void grantRubies(int amount);

    // --- Options and links (MenuOptions.cpp)

    void refreshSoundButtons();
    /// The social page and the video channel share one place, and take turns from one menu to the next.
    void alternateLinkButton(Node& videoChannel, Node& social);
    void onClick_Sound();
    void OnClick_Music();
    void onClick_uuid();
    /// The end of the reward claim.
    void receivedGift();
    void onClick_GoFaceUrl();
    void onClick_GoYoutube();
    void onClick_GoShare();
    void onClick_OptionGoFaceUrl() { onClick_GoFaceUrl(); }
    void onClick_OptionGoYoutube() { onClick_GoYoutube(); }
    void onClick_OptionGoShare() { onClick_GoShare(); }
    void onClick_GameReview();
    void onClick_GoZendesk();
    void onClick_More();
    void onClick_MoreQuit() { onClick_More(); }

    void onClick_Gdpr();
    void onClick_DetailView();
    void onClick_Agree() { refreshMapScrolling(); }
    void onClick_DisAgree();
    void onClick_Gdpr_Notice_No() { refreshMapScrolling(); }
    void onClick_Gdpr_Notice_Yes();
    void onDisAgreeStart();
    void onDisAgreeEnd();

    // --- Sign-in and invitations (MenuSignIn.cpp)

    /// Sets the game-service panel up for the sign-in state.
    void checkGoogleLogin();
    /// Accepts a pending invitation, and says whether there was one.
    bool checkGoogleInvite();
    void OnClick_GooLogin_End();
    void onClick_GooLogin() { OnClick_GooLogin_End(); }
    void onClick_GooLogout();
    void onClick_MultiPlayer() { whenSignedIn(LoginAction::Match); }
    void onClick_GameAchiv() { whenSignedIn(LoginAction::Achievements); }
    void onClick_GameLeader() { whenSignedIn(LoginAction::Leaderboards); }
    void whenSignedIn(LoginAction action);
    void perform(LoginAction action);

    // --- The online lobby (MenuLobby.cpp)

    void startMatching();
    void showMultiUi();
    void createMultiUi();
    /// Shows both players, and whether the search goes on.
    void changeMultiUi(bool searching);
    void onTimer(float seconds);

    void onOpponentKnown(const std::string& name);
    void checkinitGameAckMessage(float seconds);
    void onOpponentRecord(const Json::Value& record);
    void onRecordAcknowledged();
    void startWhenRecordsExchanged();
    void goMultiGame(float seconds);
    void doMultiAi(float seconds);
    void goMultiGameAi(float seconds);

    void leaveMatch();
    void onClick_MultiPopClose();
    bool isLoadingOnlineGame() const;
    /// Back to the plain menu, without telling the game service.
    void hideMultiUi();
    void forgetMatch();
    void onRoomLost(const std::string& message);

    // --- Handlers that no button of the present layout uses (MenuSpareHandlers.cpp)

    void showRewardPop();
    void onClickReward() { onClick_RewardPop(); }
    void onClick_PopClose() { hidePop(); }
    void onClick_goldback() { onClick_rubyback(); }
    void onClick_CrossBack() { onClick_More(); }
    void onClick_GoMyApp() { onClick_GameReview(); }
    void OnClick_Review_End() { onClick_GameReview(); }
    void checkVarVersion() { checkGoogleInvite(); }
    void optionUpdateCancel() { checkGoogleInvite(); }
    void OnClick_PopEnd_hideMidAd();
    void OnClick_Help_End();
    void OnClick_stageCursor();
    void purchaseSuccess(int product);
    /// The end of typing into a text box.
    void editBoxReturn(Label& box);
    void hideObject(Node* node);
    void removeObject(Node* node);

    StageMap* m_pStageMap = nullptr;
    BitmapLabel* m_pRubyLabel = nullptr;
    TouchSprite* m_pRewardBtn = nullptr;
    /// Made when it is first opened.
    RefPtr<ShopScene> m_pShopLayer;

    /// The holder, and its two popups. Those are null until first shown.
    Node* m_pPopLayer = nullptr;
    Node* m_pDayGiftLayer = nullptr;
    MatchPopup* m_pMultiLayer = nullptr;
    TouchSprite* m_pDayGiftOkBtn = nullptr;

    TouchSprite* m_pSideBack = nullptr;
    SidePanel* m_pGplusPanel = nullptr;
    TouchSprite* m_pGplusMultiBtn = nullptr;
    TouchSprite* m_pGplusAchivBtn = nullptr;
    TouchSprite* m_pGplusLeaderBtn = nullptr;
    TouchSprite* m_pLoginBtn = nullptr;
    TouchSprite* m_pLogoutBtn = nullptr;

    SidePanel* m_pOptionPanel = nullptr;
    TouchSprite* m_pSoundOnBtn = nullptr;
    TouchSprite* m_pSoundOffBtn = nullptr;
    TouchSprite* m_pMusicOnBtn = nullptr;
    TouchSprite* m_pMusicOffBtn = nullptr;

    /// A gift, the cloud-save question or the reward claim's result is showing.
    bool m_bPopOpen = false;
    bool m_bQuitPopOpen = false;
    bool m_bDayGiftDue = false;

    LoginAction m_loginAction = LoginAction::None;
    /// The handshake: the opponent's record has arrived, ours was acknowledged, the start is scheduled.
    bool m_bOppDataRecv = false;
    bool m_bMyDataAcked = false;
    bool m_bGameStarted = false;
};

}  // namespace orvell
