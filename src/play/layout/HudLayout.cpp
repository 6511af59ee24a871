// The layout of what frames the board: the top bar of each mode, the item buttons and the pause button.
#include <tuple>

#include "app/AppManager.h"
#include "engine/text/SystemLabel.h"
#include "frontend/CountryFlag.h"
#include "play/PlayScene.h"
#include "play/layout/Widgets.h"

namespace orvell {

using namespace widgets;

namespace {

/// The row under the top panel.
constexpr float kStatusRowY = 1122;
// Shared by two bars: in the stage bar the frame is seen, while in versus it is transparent and
// only gives the gauge its place.
constexpr const char* kGaugeFrame = "nopolygon/ingame_top_gage00.webp";
// Measured inside the top panel. The stars are 60 apart around x 314, the same x as the picture
// that is laid under them.
constexpr std::array<Vec2, kMaxStars> kTopStarPlaces{{{254, 45}, {314, 45}, {374, 45}}};

// Applied to the opponent's name only. The player's own name is passed on at full length.
constexpr int kMaxNameBytes = 12;
constexpr float kNameFontSize = 16;
// Taken off on both sides, so the opponent's board is 30 narrower and 30 lower than the map
// picture.
constexpr float kMiniMapRim = 15;

// The position is that of the button on its parent. Both icons sit at one shared spot inside the
// button, which addItemButton fixes for either item.
struct ItemLook {
    Vec2 position;
    const char* button;
    const char* disabledButton;
    const char* icon;
    const char* usedIcon;
};

constexpr ItemLook kFireLook{{115, 50},
                             "game/ingame_bt_item_l.webp",
                             "game/ingame_bt_item_l_off.webp",
                             "game/ingame_fireball_on.webp",
                             "game/ingame_fireball_off.webp"};
constexpr ItemLook kSameColorLook{{608, 50},
                                  "game/ingame_bt_item_r.webp",
                                  "game/ingame_bt_item_r_off.webp",
                                  "game/ingame_lightningball_on.webp",
                                  "game/ingame_lightningball_off.webp"};

/// Gives the button, its icon, its count, its used icon and its price.
auto addItemButton(Node* parent, const ItemLook& look, ClickCallback onClick) {
    // The used icon covers the same spot as the icon, and the price the same spot as the count, so
    // one of each pair has to be hidden at any time.
    constexpr Vec2 kIconAt{67, 55};
    constexpr Vec2 kAmountAt{135, 55};

    // The empty second name leaves the button without a pressed picture, which the call below has
    // it make for itself.
    auto* button =
        TouchSprite::createWithSpriteFrameName(look.button, "", look.disabledButton, std::move(onClick));
    button->setSelectedImageAutoCreate();
    place(*parent, button, look.position);
    // The order must match the std::tie lists in buildItemButtons. Three of the five are sprites,
    // so swapping two of those would still compile and put the wrong picture under a member.
    return std::tuple{button, addPicture(*button, look.icon, kIconAt), addNumber(*button, 20, kAmountAt),
                      addPicture(*button, look.usedIcon, kIconAt),
                      addPicture(*button, "game/jewelry_100.webp", kAmountAt)};
}

// Anchored by its top edge to the top of the screen, so the picture hangs down from there whatever
// its height.
Node* addTopPanel(Node* bar) {
    return addPicture(*bar, "game/ingame_top_stage.webp", {kScreenCenter.x, kScreenSize.height}, kAnchorTop);
}

// The number is anchored on the right, so a longer score grows to the left and stays in its panel.
Label* addScore(Node* bar, float x) {
    Node* panel = addPicture(*bar, "game/ingame_top_score.webp", {x, kStatusRowY});
    return addNumber(*panel, 20, {145, 21}, kAnchorRight);
}

Sprite* addVersusGauge(Node* panel, float x) {
    // The panel has the groove drawn in; the frame only places the bar.
    Sprite* frame = addPicture(*panel, kGaugeFrame, {x, 57});
    // The bar is a child of the frame. Making the frame invisible would take the bar with it, so
    // it is made transparent instead.
    frame->setOpacity(0);
    return addBar(*frame, "nopolygon/multi_gage00.webp", {});
}

void addPlayer(Node* panel, float x, const std::string& country, const std::string& name) {
    Sprite* flag = createFlagSprite(country);
    // The name box hangs on the flag, so a country without a flag picture still needs a node here.
    // An empty sprite keeps the place and the name still shows.
    if (!flag) flag = Sprite::create();
    place(*panel, flag, {x, 110});
    Node* nameBox = addBox(*flag, {180, 44}, {67, flag->contentSize().height / 2}, kAnchorLeft);
    place(*nameBox, SystemLabel::create(name, kNameFontSize), {70, 22});
}

}  // namespace

// All three groups are created in every mode, so code may show or hide any of them without a null
// check. The nodes inside them exist for the current mode only.
void PlayScene::buildHud() {
    m_pUiLayer = addGroup(*this);
    m_pStageTopLayer = addGroup(*m_pUiLayer);
    m_pArcadeTopLayer = addGroup(*m_pUiLayer);
    m_pVersusTopLayer = addGroup(*m_pUiLayer);
    switch (m_gamemode) {
        case GAME_MODE_STAGE: buildStageTopBar(); break;
        case GAME_MODE_ARCADE: buildArcadeTopBar(); break;
        case GAME_MODE_MULTI: buildVersusTopBar(); break;
    }

    buildItemButtons();
    m_pPauseBtn = addButton(*m_pUiLayer, "game/ingame_bt_pause.webp", {684, kStatusRowY},
                            click(&PlayScene::OnClick_Pause));
    // In versus the button is hidden, not left out, so m_pPauseBtn is valid in every mode.
    m_pPauseBtn->setVisible(!isVersus());
}

void PlayScene::buildStageTopBar() {
    Node* panel = addTopPanel(m_pStageTopLayer);
    addPicture(*panel, "game/ingame_top_star00.webp", {314, 39});
    for (int star = 0; star < kMaxStars; ++star) {
        m_pTopStar[star] = addPicture(*panel, "game/ingame_top_star.webp", kTopStarPlaces[star]);
    }

    Sprite* gaugeFrame = addPicture(*m_pStageTopLayer, kGaugeFrame, {105, kStatusRowY});
    m_pRemainGauge = addBar(*gaugeFrame, "nopolygon/ingame_top_gage01.webp", {0, -2});
    // Added after the bar, as is the stage number, so that both are drawn over the filled part of
    // the gauge.
    addPicture(*gaugeFrame, "game/ingame_top_gage_stage_txt.webp", {45, 25});
    m_pStageLabel = addNumber(*gaugeFrame, 16, {85, 25}, kAnchorLeft);

    m_pScoreLabel = addScore(m_pStageTopLayer, 525);
}

void PlayScene::buildArcadeTopBar() {
    addTopPanel(m_pArcadeTopLayer);
    // The same member that the stage bar fills. Only one of the two builders runs for a screen,
    // and in versus neither does, so there the label stays null.
    m_pScoreLabel = addScore(m_pArcadeTopLayer, kScreenCenter.x);
}

// Both players' infos are read here, so they must be set before a versus screen is built. The
// opponent's half repeats the player's 310 further right: gauges at 105 and 415, flags at 60 and
// 370.
void PlayScene::buildVersusTopBar() {
    Node* panel = addPicture(*m_pVersusTopLayer, "game/multi_top.webp", {282, 1195});
    m_pMyGauge = addVersusGauge(panel, 105);
    m_pOppGauge = addVersusGauge(panel, 415);

    const AppManager& app = appManager();
    addPlayer(panel, 60, app.m_myInfo->m_country, app.getstringDataStr("playerme"));
    addPlayer(panel, 370, app.m_oppInfo->m_country, app.m_oppInfo->getShortName(kMaxNameBytes));

    m_pMiniMap = addPicture(*m_pVersusTopLayer, "game/muiti_map.webp", {638, 1175});
    const Size map = m_pMiniMap->contentSize();
    // Centred in the map with the rim left free: a map of 150 by 200 would give a board of 120 by
    // 170. The opponent's balls become children of this box, so their positions count from its
    // corner and not from the map's.
    m_pOppBoard =
        addBox(*m_pMiniMap, {map.width - 2 * kMiniMapRim, map.height - 2 * kMiniMapRim}, map.center());
}

void PlayScene::buildItemButtons() {
    std::tie(m_pFireItemBtn, m_pFireOnSprite, m_pFireCountLabel, m_pFireOffSprite, m_pFirePriceSprite) =
        addItemButton(m_pUiLayer, kFireLook, click(&PlayScene::OnClick_Item_Fire));
    std::tie(m_pColorItemBtn, m_pColorOnSprite, m_pColorCountLabel, m_pColorOffSprite, m_pColorPriceSprite) =
        addItemButton(m_pUiLayer, kSameColorLook, click(&PlayScene::OnClick_Item_SameColor));
    // Has to follow both assignments above, since until then the item members are null.
    restoreItemButtons();
}

}  // namespace orvell
