// Where everything on the menu goes. Within a parent, later rows are drawn above earlier ones.
#include "app/AppManager.h"
#include "frontend/Widgets.h"
#include "frontend/consent/GdprManager.h"
#include "frontend/menu/MenuScene.h"
#include "frontend/menu/SidePanel.h"
#include "toolkit/ui/Popups.h"

namespace orvell {
namespace {

constexpr const char* kVersion = "1.2.4";
/// Its two middle letters follow the version on screen.
constexpr std::string_view kBuildCode = "AGGF";

/// Of the panels' columns of buttons.
constexpr float kColumnX = 245;

// Gives the button a greyed copy of its normal image, at about half opacity (128 of 255), for its
// disabled state. When no copy can be made, the button keeps whatever disabled image it has.
void dimWhenDisabled(TouchSprite& button) {
    Sprite* dimmed = button.copyOfNormalImage();
    if (!dimmed) return;
    dimmed->setOpacity(128);
    dimmed->setColor({120, 120, 120});
    button.setDisabledImage(dimmed);
}

// The callback is used as given, so callers wrap it with tapCallback themselves, and they also
// place the button. For frame pictures addButton does both.
TouchSprite* buttonFromFile(const char* file, ClickCallback callback) {
    TouchSprite* button = TouchSprite::create(file, {}, {}, std::move(callback));
    button->setSelectedImageAutoCreate();
    return button;
}

void addOptionLabels(Node& panel, Node& claimButton) {
    place(claimButton, textLabel(appManager().getUUID(), 16), {claimButton.contentSize().width / 2, 35});
    // Characters 1 and 2 of the code are "GG", so the label reads "Ver 1.2.4GG".
    const std::string version = std::string("Ver ") + kVersion + std::string(kBuildCode.substr(1, 2));
    place(panel, textLabel(version, 18), {31, 31}, kAnchorBottomLeft);
}

}  // namespace

TouchSprite* MenuScene::addButton(Node& parent, const Button& button) {
    // The row's needs, handler and sound are bound together here, so a change to when a button may
    // be used belongs in its row, not in its handler.
    TouchSprite* sprite =
        TouchSprite::createButton(button.frame, tapCallback(button.needs, button.onRelease, button.sound));
    return place(parent, sprite, button.position);
}

void MenuScene::addButtons(Node& parent, std::initializer_list<Button> buttons) {
    for (const Button& button : buttons) {
        addButton(parent, button);
    }
}

void MenuScene::addBackground() {
    Sprite* background = place(*this, pictureFromFrame("bg/main_bg.webp"), kScreenCenter);
    // Scales by the inverse of the app's factors: a factor of 1.25 gives 0.8. Neither factor may
    // be zero.
    background->setScale(1 / appManager().m_scaleFactorX, 1 / appManager().m_scaleFactorY);
}

void MenuScene::addTopBar(Node& bars) {
    using enum Needs;
    using M = MenuScene;
    // The bar is anchored by its top at y 1280; the rows below give positions within the bar, not
    // on the screen.
    Node& bar = *place(bars, pictureFromFrame("menu/main_top.webp"), {360, 1280}, kAnchorTop);
    const Size size = bar.contentSize();
    place(bar, pictureFromFrame("menu/title_logo.webp"), {size.width / 2, size.height}, kAnchorTop);

    // clang-format off
    addButtons(bar, {
        {"menu/main_top_bt_game.webp",   {55, 60},   IdleScreen, &M::onClick_Gplus},
        {"menu/main_top_bt_share.webp",  {496, 60},  IdleScreen, &M::onClick_GoShare},
        {"menu/main_top_bt_more.webp",   {579, 60},  IdleScreen, &M::onClick_More},
        {"menu/main_top_bt_option.webp", {664, 60},  IdleScreen, &M::onClick_Option},
        {"menu/exit_bt.webp",            {678, 190}, IdleScreen, &M::onClick_Back},
    });

    // The side panels offer these too, so the bar keeps them out of sight.
    Node& shortcuts = *addGroup(bar);
    // Hiding the group hides its four buttons together. Two of them have the same position as the
    // share button, {496, 60}, so they would lie over it and each other if the group were shown as
    // it stands.
    shortcuts.setVisible(false);
    addButtons(shortcuts, {
        {"menu/main_top_bt_achieve.webp",  {326, 60}, NoOptionPanel,        &M::onClick_GameAchiv},
        {"menu/main_top_bt_leader.webp",   {411, 60}, NoOptionPanelOrPopup, &M::onClick_GameLeader},
        {"menu/main_top_bt_facebook.webp", {496, 60}, IdleScreen,           &M::onClick_GoFaceUrl},
        {"menu/main_top_bt_youtube.webp",  {496, 60}, IdleScreen,           &M::onClick_GoYoutube},
    });
    // clang-format on
}

void MenuScene::addBottomBar(Node& bars) {
    using enum Needs;
    using M = MenuScene;
    Node& bar = *place(bars, pictureFromFrame("menu/main_bottom.webp"), {360, 0}, kAnchorBottom);
    // clang-format off
    addButtons(bar, {
        {"menu/main_bt_multiplay.webp", {567, 65}, NoOptionPanel, &M::onClick_MultiPlayer},
        {"menu/main_bt_classic.webp",   {280, 65}, NoOptionPanel, &M::onClick_Arcade, Sound::None},
        {"menu/main_bt_shop.webp",      {71, 65},  IdleScreen,    &M::onClick_rubyback},
    });
    // clang-format on
}

void MenuScene::addCounters(Node& bars) {
    // The whole counter is a button, with the same handler as the shop button in the bottom bar.
    TouchSprite* counter = addButton(
        bars, {"common/result_resources.webp", {145, 990}, Needs::IdleScreen, &MenuScene::onClick_rubyback});
    // Anchored at its right edge, so a longer number grows to the left and its last digit stays at
    // x 170.
    m_pRubyLabel = place(*counter, numberLabel(0, 22), {170, 33}, kAnchorRight);

    m_pRewardBtn = buttonFromFile("ext/ad_reward_main.webp",
                                  tapCallback(Needs::NoOpenPanel, &MenuScene::onClick_RewardPop));
    m_pRewardBtn->setDisabledImageAutoCreate();
    // Starts disabled and stays so until other code enables it.
    m_pRewardBtn->setEnabled(false);
    place(bars, m_pRewardBtn, {250, 1080});
}

void MenuScene::addPopupHolder() {
    m_pPopLayer = addGroup(*this);
    // The backdrop is the first child, so popups added later, such as the matching popup, are
    // drawn above it. Its tap is bound with Needs::Nothing, unlike the menu's own buttons.
    m_pPopLayer->addChild(
        createDimmedBackdrop(tapCallback(Needs::Nothing, &MenuScene::onClick_PopBlackBack, Sound::None)));
    m_pPopLayer->setVisible(false);
}

void MenuScene::addGplusPanel() {
    using enum Needs;
    using M = MenuScene;
    m_pGplusPanel = SidePanel::create(SidePanel::Side::Left, {this, &M::onClick_GplusBack});
    addChild(m_pGplusPanel);
    const auto add = [this](const char* frame, float y, Needs needs, Handler onRelease) {
        return addButton(*m_pGplusPanel, {frame, {kColumnX, y}, needs, onRelease});
    };
    addButton(*m_pGplusPanel, {"menu/side_option_game.webp", {54, 1077}, GplusPanel, &M::onClick_GplusClose});
    m_pGplusMultiBtn = add("menu/side_option_multiplayer.webp", 940, NoOptionPanel, &M::onClick_MultiPlayer);
    m_pGplusAchivBtn = add("menu/side_option_achievements.webp", 810, NoOptionPanel, &M::onClick_GameAchiv);
    m_pGplusLeaderBtn =
        add("menu/side_option_leaderboards_on.webp", 680, NoOptionPanelOrPopup, &M::onClick_GameLeader);
    // Sign-in and sign-out occupy the same place, so only one should be visible at a time; this
    // method does not choose between them.
    m_pLoginBtn = add("menu/side_option_sign_on.webp", 182, NoOptionPanel, &M::onClick_GooLogin);
    m_pLogoutBtn = add("menu/side_option_sign_out.webp", 182, GplusPanel, &M::onClick_GooLogout);

    for (TouchSprite* button : {m_pGplusMultiBtn, m_pGplusAchivBtn, m_pGplusLeaderBtn}) {
        dimWhenDisabled(*button);
    }
}

void MenuScene::addOptionPanel() {
    using enum Needs;
    using M = MenuScene;
    m_pOptionPanel = SidePanel::create(SidePanel::Side::Right, {this, &M::onClick_OptionBack});
    addChild(m_pOptionPanel);
    // The buttons of this panel share Needs::OptionPanel, so the lambda fixes that and leaves only
    // the sound open to change.
    const auto add = [this](const char* frame, Vec2 position, Handler onRelease, Sound sound = Sound::Click) {
        return addButton(*m_pOptionPanel, {frame, position, OptionPanel, onRelease, sound});
    };
    add("menu/side_option_option.webp", {432, 1077}, &M::onClick_OptionExit);
    // The on and off buttons lie on top of each other and share a handler that flips the setting.
    // They pass Sound::None because onClick_Sound plays its own click after the flip.
    m_pSoundOnBtn = add("common/pause_bt_effect_on.webp", {140, 940}, &M::onClick_Sound, Sound::None);
    m_pSoundOffBtn = add("common/pause_bt_effect_off.webp", {140, 940}, &M::onClick_Sound, Sound::None);
    m_pMusicOnBtn = add("common/pause_bt_sound_on.webp", {350, 940}, &M::OnClick_Music, Sound::None);
    m_pMusicOffBtn = add("common/pause_bt_sound_off.webp", {350, 940}, &M::OnClick_Music, Sound::None);
    Node* claim = add("menu/side_option_reward.webp", {kColumnX, 810}, &M::onClick_uuid);
    Node* social = add("menu/side_option_facebook.webp", {kColumnX, 680}, &M::onClick_OptionGoFaceUrl);
    Node* videoChannel = add("menu/side_option_youtube.webp", {kColumnX, 680}, &M::onClick_OptionGoYoutube);
    add("menu/side_option_review.webp", {kColumnX, 550}, &M::onClick_GameReview);
    add("menu/side_option_help.webp", {kColumnX, 420}, &M::onClick_GoZendesk);
    add("menu/side_option_share.webp", {kColumnX, 290}, &M::onClick_OptionGoShare);

    TouchSprite* consent =
        buttonFromFile("gdpr/bt_option_gdpr.webp", tapCallback(OptionPanel, &M::onClick_Gdpr));
    // Read once, while the panel is built: a later change to the consent flag does not by itself
    // show or hide this button.
    consent->setVisible(GdprManager::getInstance()->m_bGdprAgree);
    place(*m_pOptionPanel, consent, {kColumnX, 160});

    addOptionLabels(*m_pOptionPanel, *claim);
    // This call and the next choose which of two overlapping buttons is visible.
    // refreshSoundButtons dereferences the four sound and music members, so all of them must be
    // placed first.
    refreshSoundButtons();
    alternateLinkButton(*videoChannel, *social);
}

}  // namespace orvell
